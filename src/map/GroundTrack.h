// Which steps of a ground track become a line on the map.
#pragma once

#include "run/ProgramState.h"

namespace velmora {

// A step from `previous` to `current` is drawn when it cannot wrap around the
// map: both coordinates keep their signs, or the longitude keeps its sign and
// the step starts within 45 deg of the equator, or the latitude keeps its sign
// and the step starts within 90 deg of the prime meridian. So a step across
// the 180 deg meridian (longitude changes sign while |lon| > 90) is left out,
// as is any step in which both latitude and longitude change sign.
bool trackSegmentDrawn(const GeoPoint& previous, const GeoPoint& current);

}  // namespace velmora
