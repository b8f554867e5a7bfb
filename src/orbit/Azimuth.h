// Where an observer sees a target: the angle off the observer's vertical and
// a direction around it.
#pragma once

#include <optional>

#include "orbit/Vec3.h"

namespace velmora {

// The angle off the vertical (deg, 0..180) and, when it is at most 90, the
// direction (deg, 0..360). An observer or line of sight of length zero has
// no direction to look along: the target counts as not visible (angle 180).
struct SightLine {
    double angle = 0;
    std::optional<double> azimuth;
};

// Observer on the Earth, both vectors from the Earth's centre in the display
// frame. angle = zenith angle (0 overhead, 90 on the horizon); azimuth in the
// observer's horizon: 0 west, 90 north, 180 east, 270 south.
SightLine view_azimuth(const Vec3& observer, const Vec3& target);

// A frame already turned so that `first` is the vertical: angle between first
// and first - second (0 when second lies straight below first); azimuth of
// first - second in the x-y plane: 0 toward +x, 90 toward +y.
SightLine view_azimuth2(const Vec3& first, const Vec3& second);

}  // namespace velmora
