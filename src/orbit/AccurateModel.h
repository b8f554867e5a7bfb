// The accurate model: SGP4 for the satellites, IAU 1982 sidereal time for the
// Earth's turn and the apparent Sun, in place of the simple Kepler model. The
// cycle's steps call in here when OrbitState::Model is OrbitModel::Sgp4.
#pragma once

#include <optional>
#include <string>

#include "orbit/OrbitState.h"
#include "orbit/Propagation.h"
#include "orbit/Sgp4.h"
#include "orbit/Vec3.h"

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

// A TEME or Earth-fixed vector of classical axes (z to the pole, x to the
// equinox or longitude 0) in the program's axes (y to the pole, z to the
// reference direction, x ninety degrees east of it).
inline Vec3 programAxes(const TemeVector& v) { return {v.y, v.z, v.x}; }

// The Earth's turn and the Sun for NowJD: EarthRotationAngle is the
// Greenwich mean sidereal time (deg, 0..360), EquinoxLongitude follows from
// it, SubsolarLat/SubsolarLon come from the apparent Sun. Returns the Sun's
// direction in the ecliptic axes of the simple model.
Vec3 earthAndSunAccurate(OrbitState& state);

// Slot k >= 1 by SGP4 at NowJD: the position turned from TEME into the
// Earth-fixed frame, and for the element table the osculating elements of
// the TEME state (node, perigee, mean motion, period, axes and distances,
// mean and eccentric anomaly), the speed and the flight-path angle. The
// element set's own fields are left as they are.
std::optional<SlotFailure> propagateSlotSgp4(OrbitState& state, int k);

}  // namespace velmora
