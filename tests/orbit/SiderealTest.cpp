// Sidereal time and the turn from TEME to the Earth-fixed frame.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "orbit/Sidereal.h"

namespace velmora {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

// Worked examples of the IAU 1982 expression: Meeus, Astronomical
// Algorithms (2nd ed.), examples 12.a and 12.b, and Vallado, Fundamentals
// of Astrodynamics (4th ed.), example 3-5.
TEST(Sidereal, WorkedExamples) {
    struct Case {
        const char* name;
        double jd;
        double meanDeg;
    };
    const Case cases[] = {
        {"1987-04-10 0h UT", 2446895.5, (13 + 10 / 60.0 + 46.3668 / 3600) * 15},
        {"1987-04-10 19:21 UT", 2446896.30625, (8 + 34 / 60.0 + 57.0896 / 3600) * 15},
        {"1992-08-20 12:14 UT1", 2448855.009722222, 152.578787886},
    };
    for (const auto& c : cases) {
        // 1e-4 s of time is 4e-7 deg; the examples give 0.1 ms.
        EXPECT_NEAR(greenwichMeanSidereal(c.jd) / kDeg, c.meanDeg, 2e-6) << c.name;
    }
    // The apparent time of the first example adds the nutation in right
    // ascension: 13h 10m 46.1351s.
    EXPECT_NEAR(greenwichApparentSidereal(2446895.5) / kDeg,
                (13 + 10 / 60.0 + 46.1351 / 3600) * 15, 2e-5);
}

TEST(Sidereal, SplitDateKeepsPrecision) {
    // The same instant split two ways: whole days apart from the fraction.
    // One double of a Julian date resolves about 1.5e-9 rad of turn.
    const double fraction = 0.123456789012;
    EXPECT_NEAR(greenwichMeanSidereal(2460000.5, fraction),
                greenwichMeanSidereal(2460000.5 + fraction), 1e-8);
}

// A geostationary satellite above longitude lon: in TEME it turns with the
// Earth; in the Earth-fixed frame it stands still at its longitude.
TEST(Sidereal, GeostationaryStandsStillInTheEarthFixedFrame) {
    const double jd = 2461000.25;
    const double r = 42164.17;
    const double omega = kEarthRotationRadPerSec;
    for (double lonDeg : {0.0, 140.7, -75.0, 180.0}) {
        const double angle = greenwichMeanSidereal(jd) + lonDeg * kDeg;
        const TemeVector position{r * std::cos(angle), r * std::sin(angle), 0};
        const TemeVector velocity{-omega * position.y, omega * position.x, 0};
        const EarthFixedState fixed = temeToEarthFixed(position, velocity, jd);
        EXPECT_NEAR(fixed.position.x, r * std::cos(lonDeg * kDeg), 1e-6) << lonDeg;
        EXPECT_NEAR(fixed.position.y, r * std::sin(lonDeg * kDeg), 1e-6) << lonDeg;
        EXPECT_NEAR(fixed.position.z, 0, 1e-9) << lonDeg;
        EXPECT_NEAR(fixed.velocity.x, 0, 1e-12) << lonDeg;
        EXPECT_NEAR(fixed.velocity.y, 0, 1e-12) << lonDeg;
    }
}

// The TEME example of the 2006 SGP4 paper: 2004-04-06 07:51:28.386009 UTC,
// UT1 - UTC = -0.4399619 s; its pseudo-Earth-fixed position (the velocity's
// turn is checked by the geostationary case above).
TEST(Sidereal, TemeToEarthFixedPaperExample) {
    const double jdUt1 = 2453101.5 + (7 * 3600 + 51 * 60 + 28.386009 - 0.4399619) / 86400;
    const EarthFixedState fixed = temeToEarthFixed({5094.18016210, 6127.64465950, 6380.34453270},
                                                   {-4.746131487, 0.785818041, 5.531931288}, jdUt1);
    EXPECT_NEAR(fixed.position.x, -1033.47503130, 1e-4);
    EXPECT_NEAR(fixed.position.y, 7901.30558560, 1e-4);
    EXPECT_NEAR(fixed.position.z, 6380.34453270, 1e-9);
    EXPECT_NEAR(fixed.velocity.z, 5.531931288, 1e-9);
}

}  // namespace
}  // namespace velmora
