/*
 * Evaluates a short series in the days since J2000.0 for the Sun's ecliptic longitude, then turns
 * it into equatorial angles. Trigonometry runs in radians, while results leave in degrees. The
 * subsolar point reuses that result: declination becomes latitude, and right ascension less the
 * sidereal angle of the same instant becomes longitude.
 */
#include "orbit/ApparentSun.h"

#include <cmath>

#include "orbit/Kepler.h"
#include "orbit/Sidereal.h"

namespace velmora {

namespace {

// An angle in degrees brought into 0..360.
double wrap360(double deg) {
    double w = std::fmod(deg, 360.0);
    return w < 0 ? w + 360 : w;
}

}  // namespace

SunPosition apparentSun(double jdUt) {
    const double n = jdUt - 2451545.0;  // days from J2000.0
    const double meanLongitude = 280.460 + 0.9856474 * n;  // aberration included
    const double g = wrap360(357.528 + 0.9856003 * n) * kDegToRad;  // mean anomaly
    const double lambda =
        (meanLongitude + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * kDegToRad;
    const double epsilon = (23.439 - 0.0000004 * n) * kDegToRad;

    SunPosition sun;
    sun.eclipticLongitude = wrap360(lambda * kRadToDeg);
    // Two arguments keep the right ascension in lambda's quadrant; a plain arctangent of the ratio
    // would lose it.
    sun.rightAscension =
        wrap360(std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda)) * kRadToDeg);
    sun.declination = std::asin(std::sin(epsilon) * std::sin(lambda)) * kRadToDeg;
    sun.distanceAu = 1.00014 - 0.01671 * std::cos(g) - 0.00014 * std::cos(2 * g);
    return sun;
}

GeoPoint subsolarPoint(double jdUt) {
    const SunPosition sun = apparentSun(jdUt);
    double lon = wrap360(sun.rightAscension - greenwichMeanSidereal(jdUt) * kRadToDeg);
    // Right ascension 10 less sidereal angle 100 wraps to 270, which becomes -90; exactly 180
    // stays.
    if (lon > 180) lon -= 360;
    return {sun.declination, lon};
}

}  // namespace velmora
