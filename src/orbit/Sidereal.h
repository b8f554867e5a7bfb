// The Earth's orientation for SGP4's output: Greenwich sidereal time and the
// turn from TEME to the Earth-fixed frame.
//
// Sidereal time is the IAU 1982 expression (Aoki et al. 1982) as ERFA
// computes it; the apparent time adds the IAU 1994 equation of the equinoxes.
// UT1 is taken as UTC (the clock's time): the difference stays below 0.9 s,
// 0.004 deg of turn. Polar motion (a few metres at the surface) is left out,
// so "Earth-fixed" is the pseudo-Earth-fixed frame of the 2006 SGP4 paper.
#pragma once

#include "orbit/Sgp4.h"

namespace velmora {

// Greenwich mean sidereal time (rad, 0..2 pi) at the UT Julian date
// jd1 + jd2 (split it for full precision, or pass jd2 = 0).
double greenwichMeanSidereal(double jd1, double jd2 = 0);

// Greenwich apparent sidereal time (rad, 0..2 pi): the mean time plus the
// equation of the equinoxes (nutation in right ascension).
double greenwichApparentSidereal(double jd1, double jd2 = 0);

// Earth's rotation rate, rad/s (the value the 2006 paper uses for TEME).
inline constexpr double kEarthRotationRadPerSec = 7.292115e-5;

// A TEME state turned into the Earth-fixed frame at a UT Julian date: the
// position turned about the pole by -GMST, the velocity also relieved of the
// frame's rotation. Classical axes (z to the pole, x to longitude 0).
struct EarthFixedState {
    TemeVector position;  // km
    TemeVector velocity;  // km/s, relative to the rotating Earth
};
EarthFixedState temeToEarthFixed(const TemeVector& position, const TemeVector& velocity,
                                 double jdUt);

}  // namespace velmora
