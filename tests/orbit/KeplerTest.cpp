// Expected values: Kepler's equation E - e sin E = M solved independently by
// bisection below, semi-major axes from the third law worked in seconds with
// mu = 398600.4 km^3/s^2, and exact arc cosines of simple values.
#include <gtest/gtest.h>

#include <cmath>

#include "orbit/Kepler.h"

namespace velmora {
namespace {

// E (deg) with E - e sin E = M by bisection on [0, 360]; slow but obviously
// right, so it checks the Newton solver independently.
double keplerByBisection(double Mdeg, double e) {
    double lo = 0, hi = 2 * kPi, M = Mdeg * kDegToRad;
    for (int i = 0; i < 200; ++i) {
        double mid = (lo + hi) / 2;
        if (mid - e * std::sin(mid) < M) lo = mid; else hi = mid;
    }
    return lo * kRadToDeg;
}

TEST(M2E_set, SolvesKeplersEquation) {
    struct Case { const char* name; double M, e; };
    const Case cases[] = {
        {"Earth's orbit", 197.51, 0.0167},
        {"start value boundary M = 180 from 90", 180, 0.1},
        {"just past 180 starts from 270", 180.0001, 0.1},
        {"low orbit near circular", 42.0, 0.0007673},
        {"highly eccentric, early", 5.0, 0.9},
        {"highly eccentric, late", 350.0, 0.9},
        {"Molniya-like", 100.0, 0.74},
    };
    for (const auto& c : cases) {
        double M = c.M;
        EXPECT_NEAR(M2E_set(M, c.e), keplerByBisection(c.M, c.e), 1e-9) << c.name;
        EXPECT_EQ(M, c.M) << c.name << ": a positive mean anomaly is left as it is";
    }
}

TEST(M2E_set, EdgesOfTheMeanAnomaly) {
    struct Case { const char* name; double M, e, E, Mafter; };
    const Case cases[] = {
        {"negative M gets 360 in place", -30, 0, 330, 330},
        {"zero stays zero for any e", 0, 0.95, 0, 0},
        {"full turn starts from 270", 360, 0.3, 360, 360},
        {"circular orbit: E = M", 123.456, 0, 123.456, 123.456},
        {"only one 360 is added", -359, 0, 1, 1},
    };
    for (const auto& c : cases) {
        double M = c.M;
        EXPECT_NEAR(M2E_set(M, c.e), c.E, 1e-9) << c.name;
        EXPECT_EQ(M, c.Mafter) << c.name;
    }
}

// a = (mu T^2 / 4 pi^2)^(1/3) with the period T in seconds.
double semiMajorAxisBySeconds(double revPerDay) {
    const double periodSec = 86400 / revPerDay;
    return std::cbrt(398600.4 * periodSec * periodSec / (4 * kPi * kPi));
}

TEST(SemiMajorAxisFromMeanMotion, FollowsKeplersThirdLaw) {
    struct Case { const char* name; double revPerDay, km; };
    const Case cases[] = {
        {"geosynchronous: one turn per sidereal day", 86400.0 / 86164.0, 42164.1},
        {"space station", 15.49551867, semiMajorAxisBySeconds(15.49551867)},
        {"Molniya: two turns a day", 2.00600000, semiMajorAxisBySeconds(2.006)},
        {"sun-synchronous", 14.57, semiMajorAxisBySeconds(14.57)},
        {"Moon-like, slower than a turn a day", 0.0366, semiMajorAxisBySeconds(0.0366)},
    };
    for (const auto& c : cases) {
        // 0.1 km is far below any fault (radians for revolutions, days for
        // seconds) and above the rounding of the constant to 7 digits.
        EXPECT_NEAR(semiMajorAxisFromMeanMotion(c.revPerDay), c.km, 0.1) << c.name;
    }
}

TEST(Acos, ClampsAndCoversTheHalfTurn) {
    struct Case { const char* name; double x, rad; };
    const Case cases[] = {
        {"zero", 0, kPi / 2},
        {"one", 1, 0},
        {"rounding past one", 1.0000000001, 0},
        {"far past one", 7, 0},
        {"minus one", -1, kPi},
        {"past minus one", -1.5, kPi},
        {"half", 0.5, kPi / 3},
        {"minus half", -0.5, 2 * kPi / 3},
        {"tiny negative", -1e-12, kPi / 2 + 1e-12},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Acos(c.x), c.rad, 1e-15) << c.name;
    }
}

TEST(Frac, KeepsTheSign) {
    EXPECT_DOUBLE_EQ(frac(2.25), 0.25);
    EXPECT_DOUBLE_EQ(frac(-0.79375), -0.79375);
    EXPECT_DOUBLE_EQ(frac(-3.5), -0.5);
}

}  // namespace
}  // namespace velmora
