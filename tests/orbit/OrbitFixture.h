// A state ready for one update cycle: constants, the Earth slot, the Earth's
// orbit, tilt 30 and the landmark at 137 E 35 N, as after a tracking start,
// in the simple model: the worked examples and the made-up orbits below are
// its cases (tests of the accurate model say so).
#pragma once

#include <cmath>
#include <numbers>

#include "orbit/Constants.h"
#include "run/ProgramState.h"
#include "run/TrackingSetup.h"

namespace velmora::testing {

inline ProgramState trackingState() {
    ProgramState state;
    setEarthSlot(state);
    setEarthOrbit(state);
    state.TiltAngle = 30;
    state.LandmarkLon = 137;
    state.LandmarkLat = 35;
    state.Model = OrbitModel::Classic;
    return state;
}

// Mean motion (rev/day) of a circular orbit of radius a km, from Kepler's
// third law with the program's kGravParam (km^3/day^2).
inline double meanMotionForRadius(double a) {
    return std::sqrt(kGravParam / (a * a * a)) / (2 * std::numbers::pi);
}

}  // namespace velmora::testing
