// The accurate model: SGP4 for the satellites, sidereal time for the Earth's
// turn and the apparent Sun, in place of the simple Kepler model.
#pragma once

#include "app/ProgramState.h"
#include "orbit/Sgp4.h"

namespace velmora {

// SGP4's inputs from an element set or a track slot (both keep the fields).
template <typename Elements>
Sgp4Elements sgp4ElementsOf(const Elements& set) {
    Sgp4Elements e;
    e.epochYear = set.epochYear;
    e.epochDayOfYear = set.epochDayOfYear;
    e.bstar = set.bstar;
    e.inclination = set.inclination;
    e.raan = set.raan;
    e.eccentricity = set.eccentricity;
    e.argPerigee = set.argPerigee;
    e.meanAnomaly = set.meanAnomaly;
    e.meanMotion = set.meanMotion;
    return e;
}

}  // namespace velmora
