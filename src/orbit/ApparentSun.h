// The apparent Sun for the accurate model: the low-precision formula of the
// Astronomical Almanac (section C, "Low precision formulas for the Sun"),
// good to 0.01 deg in right ascension and declination from 1950 to 2050.
// Its right ascension is counted from the mean equinox of date, so it pairs
// with the mean sidereal time for the point below the Sun.
#pragma once

#include "orbit/OrbitState.h"

namespace velmora {

struct SunPosition {
    double eclipticLongitude = 0;  // deg, of date
    double rightAscension = 0;  // deg, 0..360
    double declination = 0;     // deg
    double distanceAu = 0;
};

// The Sun seen from the Earth's centre at a UT Julian date.
SunPosition apparentSun(double jdUt);

// The point where the Sun stands overhead: latitude and east longitude
// (-180..180), deg.
GeoPoint subsolarPoint(double jdUt);

}  // namespace velmora
