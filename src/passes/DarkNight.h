// The Sun over the landmark through a span of time, sampled once so that a
// search over the whole catalogue asks no satellite about it: when the sky is
// dark enough to see a sunlit satellite, and where the Sun stands meanwhile.
//
// Everything here bounds rather than decides: the dark spans hold every
// moment the Sun is at least 6 deg below the horizon (and a little more), and
// the Sun's direction is good to kSunDirectionErrorDeg. The pass search
// decides visibility itself with the exact Sun.
#pragma once

#include <vector>

#include "orbit/Vec3.h"
#include "passes/LandmarkHorizon.h"

namespace velmora {

struct TimeSpan {
    double fromJd = 0;
    double toJd = 0;
};

// How far (deg) sunDirection() may be from the true direction of the Sun.
inline constexpr double kSunDirectionErrorDeg = 0.13;

class DarkNight {
public:
    // The Sun from startJd to endJd (UT) over the landmark, which it keeps
    // by reference.
    DarkNight(const LandmarkHorizon& landmark, double startJd, double endJd);

    const LandmarkHorizon& landmark() const { return landmark_; }
    double startJd() const { return startJd_; }
    double endJd() const { return endJd_; }

    // The parts of the span, in time order, outside which the Sun stands
    // higher than 6 deg below the landmark's horizon.
    const std::vector<TimeSpan>& darkSpans() const { return darkSpans_; }

    // Unit vector toward the Sun, Earth-fixed (the axes of LandmarkHorizon),
    // at a moment of the span.
    Vec3 sunDirection(double jd) const;

    // An upper bound (deg) of the angle between the landmark's direction from
    // the Earth's centre and the direction away from the Sun at any moment of
    // the dark spans: 90 deg less the Sun's depth below the horizon.
    double widestAntiSunAngle() const { return widestAntiSunAngle_; }

private:
    const LandmarkHorizon& landmark_;
    double startJd_;
    double endJd_;
    std::vector<Vec3> sunSamples_;  // one a kSampleSec from startJd_
    std::vector<TimeSpan> darkSpans_;
    double widestAntiSunAngle_ = 0;
};

}  // namespace velmora
