// The passes of one satellite over the landmark in a span of time.
//
// The search takes the satellite's and the Sun's positions from functions the
// caller supplies, so any propagator serves. It samples the elevation at a
// coarse step, brackets every maximum between three samples and every
// crossing of the minimum elevation between two, and refines each to well
// under a second; it never steps second by second.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "orbit/Vec3.h"
#include "passes/LandmarkHorizon.h"

namespace velmora {

// Positions at a moment given as a Julian date (UT); Earth-fixed, km, the
// axes of LandmarkHorizon.
struct PassSky {
    // Nothing where the propagator cannot place the satellite (decayed,
    // elements out of range); the search then stops there.
    std::function<std::optional<Vec3>(double jd)> satelliteAt;
    std::function<Vec3(double jd)> sunAt;
};

struct PassSearch {
    double startJd = 0;
    double days = 3;
    double minElevation = 0;  // deg
    // Sampling step. It must leave at least three samples between two
    // minima of the elevation, that is a small part of the orbital period.
    double stepSec = 60;
};

// A moment of a pass and where the satellite stands then.
struct PassPoint {
    double jd = 0;
    double azimuth = 0;    // deg from north through east
    double elevation = 0;  // deg
};

struct Pass {
    PassPoint rise;
    PassPoint culmination;
    PassPoint set;
    // Already above the minimum elevation when the search began; the rise
    // is then the start of the search.
    bool underWayAtStart = false;
    // First and last moment of the pass with the satellite in sunlight and
    // the Sun at least 6 deg below the landmark's horizon, when there is one.
    struct Span {
        double fromJd = 0;
        double toJd = 0;
    };
    std::optional<Span> visible;
    // The estimated magnitude at the brightest moment of the visible part,
    // to 0.1 (PassBrightness.h); set by searches that know the satellite's
    // standard magnitude, never by findPasses.
    std::optional<double> magnitude{};
};

struct PassSearchResult {
    // Passes rising before the end of the span, in time order; one still up
    // at the end is followed to its set, for at most one more day.
    std::vector<Pass> passes;
    // Set instead of passes when the satellite never drops below the minimum
    // elevation in the span (a geostationary one): where it stands at the start.
    std::optional<PassPoint> alwaysAbove;
    // The first moment the propagator failed at, when it did; the passes
    // before it stand.
    std::optional<double> failedJd;
};

// Angle (deg) below the landmark's horizon the Sun must be for a sunlit
// satellite to be seen against a dark sky (civil twilight's end).
inline constexpr double kDarkSkySunElevation = -6;

PassSearchResult findPasses(const PassSky& sky, const LandmarkHorizon& landmark,
                            const PassSearch& search);

}  // namespace velmora
