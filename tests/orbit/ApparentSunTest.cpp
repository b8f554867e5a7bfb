// The low-precision apparent Sun against a worked example and against ERFA's
// full theory (VSOP87-based Earth ephemeris, aberration, IAU 1976/1980
// precession and nutation) over the years the program meets.
#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "orbit/ApparentSun.h"

namespace velmora {
namespace {

// The Sun's true-of-date right ascension and declination and the subsolar
// longitude (east, deg) from ERFA; terrestrial time taken as UT + 69 s.
struct ErfaSun {
    double ra, dec, subsolarLon;
};

ErfaSun erfaSun(double jdUt) {
    const double jdTt = jdUt + 69.0 / 86400;
    double pvh[2][3], pvb[2][3];
    eraEpv00(jdTt, 0, pvh, pvb);
    const double distance = eraPm(pvh[0]);
    double toSun[3], velocity[3];
    for (int k = 0; k < 3; ++k) {
        toSun[k] = -pvh[0][k] / distance;
        velocity[k] = pvb[1][k] * ERFA_AULT / ERFA_DAYSEC;  // in units of c
    }
    const double v = eraPm(velocity);
    double apparent[3], trueOfDate[3], npb[3][3];
    eraAb(toSun, velocity, distance, std::sqrt(1 - v * v), apparent);
    eraPnm80(jdTt, 0, npb);
    eraRxp(npb, apparent, trueOfDate);
    double ra, dec;
    eraC2s(trueOfDate, &ra, &dec);
    double lon = eraAnpm(ra - eraGst94(jdUt, 0));
    return {eraAnp(ra) * ERFA_DR2D, dec * ERFA_DR2D, lon * ERFA_DR2D};
}

double angleDifference(double a, double b) { return std::remainder(a - b, 360.0); }

// Meeus, Astronomical Algorithms (2nd ed.), examples 25.a/25.b: 1992 October
// 13.0 TD, apparent right ascension 198.3781 deg, declination -7.7839 deg.
TEST(ApparentSun, WorkedExample) {
    const SunPosition sun = apparentSun(2448908.5);
    EXPECT_NEAR(sun.rightAscension, 198.3781, 0.01);
    EXPECT_NEAR(sun.declination, -7.7839, 0.01);
    EXPECT_NEAR(sun.distanceAu, 0.99766, 1e-4);
}

TEST(ApparentSun, WithinOneHundredthOfADegreeOfErfa) {
    struct Case {
        const char* name;
        double jdUt;
    };
    const Case cases[] = {
        {"1990 January 1 0h", 2447892.5},
        {"2000 March 20 7:35 (equinox)", 2451623.816},
        {"2014 March 20 16:57 (equinox)", 2456737.206},
        {"2024 June 20 20:51 (solstice)", 2460482.369},
        {"2026 August 21 12:47", 2461274.033},
        {"2026 December 21 20:50 (solstice)", 2461396.368},
        {"2035 September 23 1:39", 2464593.569},
        {"2045 February 1 6:00", 2468002.75},
    };
    for (const auto& c : cases) {
        const SunPosition sun = apparentSun(c.jdUt);
        const ErfaSun ref = erfaSun(c.jdUt);
        EXPECT_NEAR(angleDifference(sun.rightAscension, ref.ra), 0, 0.01) << c.name;
        EXPECT_NEAR(sun.declination, ref.dec, 0.01) << c.name;
        const GeoPoint below = subsolarPoint(c.jdUt);
        EXPECT_NEAR(below.lat, ref.dec, 0.01) << c.name;
        EXPECT_NEAR(angleDifference(below.lon, ref.subsolarLon), 0, 0.01) << c.name;
        EXPECT_GE(below.lon, -180) << c.name;
        EXPECT_LE(below.lon, 180) << c.name;
    }
}

// Near noon UT the Sun stands near longitude 0; near the June solstice it
// stands near 23.44 N.
TEST(ApparentSun, SubsolarPointAtNoonAndSolstice) {
    const GeoPoint solsticeNoon = subsolarPoint(2460482.0);  // 2024 June 20 12:00 UT
    EXPECT_NEAR(solsticeNoon.lat, 23.44, 0.01);
    // The equation of time that day is about -1.6 min: 0.4 deg.
    EXPECT_NEAR(solsticeNoon.lon, 0.4, 0.15);
}

}  // namespace
}  // namespace velmora
