// Passes computed with the accurate model whatever model the views use:
// SGP4 for the satellite, the IAU 1982 sidereal time for the Earth's turn and
// the apparent Sun.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orbit/OrbitState.h"
#include "passes/PassSchedule.h"

namespace velmora {

struct PassRequest {
    double landmarkLat = 0;   // deg, geodetic
    double landmarkLon = 0;   // deg east
    double startJd = 0;       // UT
    double days = 3;
    double minElevation = 0;  // deg
};

// The search's sampling step (s) for an orbit: a 25th of the period, shorter
// for an eccentric orbit as it sweeps past perigee, between 10 s and 600 s.
double searchStepSec(double meanMotionRevPerDay, double eccentricity);

// The apparent Sun in the Earth-fixed frame the pass search uses (km).
Vec3 earthFixedSun(double jd);

// The passes of one element set; `name` is the name line, shown without the
// blanks that pad it. With a standard magnitude, each visible pass carries
// its estimated brightness.
SatellitePasses searchPasses(const std::string& name, const Sgp4Elements& elements, const PassRequest& request,
                             std::optional<double> standardMagnitude = std::nullopt);

// The tracked satellites (slots 1..TrackedCount, in slot order) over the
// landmark from NowJD on, above the horizon, with the brightness of the
// visible passes of those whose standard magnitude is known.
std::vector<SatellitePasses> trackedPasses(const OrbitState& state, double days);

}  // namespace velmora
