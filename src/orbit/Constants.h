// The physical constants of the orbit code, fixed at compile time.
//
// The values are the program's own (a spherical Earth of 6378 km, a 2014
// equinox as the turn's zero); every double here equals, bit for bit, what the
// program used to compute at start-up, so no figure it prints changes.
#pragma once

#include "orbit/Kepler.h"

namespace velmora {

inline constexpr double kEarthRadius = 6378;           // km, equatorial
inline constexpr double kGravParam = 2.975537e15;      // km^3/day^2 (398600.4 km^3/s^2 x 86400^2)
inline constexpr double kSiderealDaySec = 86164;       // s
inline constexpr double kSolarDaySec = 86400;          // s
inline constexpr double kRotationPhase0 = 117.0 / 1440.0 - 0.875;  // revolutions at kEquinoxJD
// March equinox 2014: 01:57 JST on 21 March = 16:57 UT on 20 March. The sum is
// GD2JD2(2014, 3, 21, 1, 57, 0, 1) term by term (its floors worked out), so
// the double is the one the calendar conversion gives.
inline constexpr double kEquinoxJD =
    735598.0 + 122.0 + 21 + 1 / 24.0 + 57 / 1440.0 + 0 / 86400.0 + 1720996.5 - 0.375;
inline constexpr double kObliquity = 23.45;            // deg
inline constexpr double kAstronomicalUnit = 149597871; // km

}  // namespace velmora
