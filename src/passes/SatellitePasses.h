// Passes computed with the accurate model whatever model the views use:
// SGP4 for the satellite, the IAU 1982 sidereal time for the Earth's turn and
// the apparent Sun.
#pragma once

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

// The passes of one element set; `name` is the name line, shown without the
// blanks that pad it.
SatellitePasses searchPasses(const std::string& name, const Sgp4Elements& elements, const PassRequest& request);

// The tracked satellites (slots 1..TrackedCount, in slot order) over the
// landmark from NowJD on, above the horizon.
std::vector<SatellitePasses> trackedPasses(const OrbitState& state, double days);

}  // namespace velmora
