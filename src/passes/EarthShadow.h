// Whether a satellite is in sunlight.
#pragma once

#include "orbit/Vec3.h"

namespace velmora {

// How far (km) the line from the satellite to the Sun's centre passes outside
// the Earth (a sphere of the equatorial radius): positive in sunlight,
// negative in the Earth's shadow. Both vectors from the Earth's centre in one
// frame, km. This is the shadow of a point Sun: the edge of the real umbra
// lies within the Sun's apparent radius (0.27 deg) of it.
double sunlightMargin(const Vec3& satellite, const Vec3& sun);

}  // namespace velmora
