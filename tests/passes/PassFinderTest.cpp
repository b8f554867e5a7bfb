// The pass search against skies whose passes are known in closed form.
//
// The landmark stands at 0 N 0 E (local east +x, north +y, up +z, on the
// equator of the WGS-84 ellipsoid, R = 6378.137 km). A satellite on a circular
// equatorial orbit of radius r crossing the meridian at t0 with the angular
// rate w relative to the Earth reaches elevation e at t0 -+ theta/w, where
// theta = acos(R cos e / r) - e. With the Sun fixed at elevation s in the
// east, a satellite at longitude lon is in sunlight when
// lon > asin(R / r) - 90 - s (the line to the Sun then misses the Earth).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "passes/PassFinder.h"

namespace velmora {
namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr double kR = 6378.137;
constexpr double kStartJd = 2461274.0;
constexpr double kAU = 1.496e8;
constexpr double kSecondJd = 1.0 / 86400;

double secondsOf(double jd) { return (jd - kStartJd) * 86400; }

// Longitude angle (deg) from the meridian at which the orbit of radius r
// stands at elevation e (deg) seen from the equator.
double reachAngle(double r, double e) { return std::acos(kR * std::cos(e * kDeg) / r) / kDeg - e; }

struct EquatorialOrbit {
    double radius = 6778;
    double rateDegPerSec = 0.06;  // one pass every 6000 s
    double overheadSec = 1000;    // first meridian crossing after the start

    Vec3 at(double jd) const {
        const double lon = rateDegPerSec * (secondsOf(jd) - overheadSec) * kDeg;
        return {radius * std::sin(lon), 0, radius * std::cos(lon)};
    }
    double timeAtAngle(double lonDeg, int pass = 0) const {
        return overheadSec + pass * 360 / rateDegPerSec + lonDeg / rateDegPerSec;
    }
};

Vec3 sunAtElevation(double elevationDeg) {
    return {kAU * std::cos(elevationDeg * kDeg), 0, kAU * std::sin(elevationDeg * kDeg)};
}

PassSky skyOf(const EquatorialOrbit& orbit, double sunElevation = 60) {
    return {[orbit](double jd) { return std::optional<Vec3>(orbit.at(jd)); },
            [sunElevation](double) { return sunAtElevation(sunElevation); }};
}

PassSearch searchOf(double days, double minElevation = 0, double stepSec = 240) {
    PassSearch s;
    s.startJd = kStartJd;
    s.days = days;
    s.minElevation = minElevation;
    s.stepSec = stepSec;
    return s;
}

const LandmarkHorizon kEquator(0, 0);

TEST(PassFinder, FindsEveryPassWithItsRiseCulminationAndSet) {
    struct Case { const char* name; double radius, rate, minElevation, step; };
    const Case cases[] = {
        {"low orbit, horizon", 6778, 0.06, 0, 240},
        {"low orbit, 10 deg", 6778, 0.06, 10, 240},
        {"low orbit, 45 deg, coarse step", 6778, 0.06, 45, 1500},
        {"medium orbit, horizon", 12000, 0.02, 0, 600},
    };
    for (const Case& c : cases) {
        const double theta = reachAngle(c.radius, c.minElevation);
        // The first pass rises 300 s after the start.
        const EquatorialOrbit orbit{c.radius, c.rate, theta / c.rate + 300};
        const PassSearchResult found = findPasses(skyOf(orbit), kEquator, searchOf(1, c.minElevation, c.step));
        const double periodSec = 360 / c.rate;
        const int expected = static_cast<int>(std::floor((86400 - 300) / periodSec)) + 1;
        ASSERT_EQ(static_cast<int>(found.passes.size()), expected) << c.name;
        EXPECT_FALSE(found.alwaysAbove) << c.name;
        EXPECT_FALSE(found.failedJd) << c.name;
        for (int k = 0; k < expected; ++k) {
            const Pass& p = found.passes[static_cast<std::size_t>(k)];
            EXPECT_NEAR(secondsOf(p.rise.jd), orbit.timeAtAngle(-theta, k), 0.5) << c.name << " pass " << k;
            EXPECT_NEAR(secondsOf(p.set.jd), orbit.timeAtAngle(theta, k), 0.5) << c.name << " pass " << k;
            EXPECT_NEAR(secondsOf(p.culmination.jd), orbit.timeAtAngle(0, k), 1) << c.name << " pass " << k;
            EXPECT_NEAR(p.culmination.elevation, 90, 0.01) << c.name << " pass " << k;
            EXPECT_NEAR(p.rise.elevation, c.minElevation, 0.01) << c.name << " pass " << k;
            EXPECT_NEAR(p.set.elevation, c.minElevation, 0.01) << c.name << " pass " << k;
            EXPECT_NEAR(p.rise.azimuth, 270, 1e-6) << c.name << " rises in the west";
            EXPECT_NEAR(p.set.azimuth, 90, 1e-6) << c.name << " sets in the east";
            EXPECT_FALSE(p.underWayAtStart) << c.name;
        }
    }
}

TEST(PassFinder, PassesAtTheEdgesOfTheSpan) {
    const double theta = reachAngle(6778, 0);  // 19.76 deg: 329 s before and after the meridian
    {
        SCOPED_TRACE("under way at the start, before its culmination");
        const EquatorialOrbit orbit{6778, 0.06, 100};
        const PassSearchResult r = findPasses(skyOf(orbit), kEquator, searchOf(0.1));
        ASSERT_FALSE(r.passes.empty());
        const Pass& p = r.passes.front();
        EXPECT_TRUE(p.underWayAtStart);
        EXPECT_EQ(p.rise.jd, kStartJd);
        // 6 deg of longitude from the landmark.
        const double lon = 6 * kDeg;
        EXPECT_NEAR(p.rise.elevation, std::atan2(std::cos(lon) - kR / 6778, std::sin(lon)) / kDeg, 1e-6);
        EXPECT_NEAR(secondsOf(p.culmination.jd), 100, 1);
        EXPECT_NEAR(secondsOf(p.set.jd), orbit.timeAtAngle(theta), 0.5);
    }
    {
        SCOPED_TRACE("under way at the start, past its culmination");
        const EquatorialOrbit orbit{6778, 0.06, -100};
        const PassSearchResult r = findPasses(skyOf(orbit), kEquator, searchOf(0.1));
        ASSERT_FALSE(r.passes.empty());
        const Pass& p = r.passes.front();
        EXPECT_TRUE(p.underWayAtStart);
        EXPECT_EQ(p.culmination.jd, kStartJd);
        EXPECT_NEAR(secondsOf(p.set.jd), orbit.timeAtAngle(theta), 0.5);
    }
    {
        SCOPED_TRACE("rising before the end, followed to its set");
        const EquatorialOrbit orbit{6778, 0.06, 1000};
        const double end = orbit.timeAtAngle(0, 2);  // the third pass culminates at the end
        const PassSearchResult r = findPasses(skyOf(orbit), kEquator, searchOf(end / 86400));
        ASSERT_EQ(r.passes.size(), 3u);
        EXPECT_NEAR(secondsOf(r.passes[2].set.jd), orbit.timeAtAngle(theta, 2), 0.5);
    }
    {
        SCOPED_TRACE("rising just after the end: not in the span");
        const EquatorialOrbit orbit{6778, 0.06, 1000};
        const double end = orbit.timeAtAngle(-theta - 1, 2);
        const PassSearchResult r = findPasses(skyOf(orbit), kEquator, searchOf(end / 86400));
        EXPECT_EQ(r.passes.size(), 2u);
    }
}

TEST(PassFinder, StandingSatellitesAreAlwaysAboveOrNeverRise) {
    struct Case { const char* name; Vec3 position; double minElevation; bool above; };
    const Case cases[] = {
        {"overhead", {0, 0, 42164}, 0, true},
        {"low in the west", {-42164 * std::sin(70 * kDeg), 0, 42164 * std::cos(70 * kDeg)}, 0, true},
        {"low in the west, above 10 deg only", {-42164 * std::sin(78 * kDeg), 0, 42164 * std::cos(78 * kDeg)}, 10, false},
        {"over the far side", {0, 0, -42164}, 0, false},
    };
    for (const Case& c : cases) {
        const PassSky sky{[c](double) { return std::optional<Vec3>(c.position); },
                          [](double) { return sunAtElevation(-30); }};
        const PassSearchResult r = findPasses(sky, kEquator, searchOf(3, c.minElevation, 600));
        EXPECT_TRUE(r.passes.empty()) << c.name;
        EXPECT_EQ(r.alwaysAbove.has_value(), c.above) << c.name;
        if (c.above) {
            EXPECT_EQ(r.alwaysAbove->jd, kStartJd) << c.name;
            EXPECT_NEAR(r.alwaysAbove->elevation, LandmarkHorizon(0, 0).look(c.position).elevation, 1e-12)
                << c.name;
        }
    }
}

TEST(PassFinder, GrazingPassShorterThanTheStepIsFound) {
    // An elevation that only just clears the horizon, for 255 s between
    // samples 1080 s apart: e(t) = -45 + 45.5 cos(2 pi (t - 5000) / 5400).
    const double peak = 5000, period = 5400, step = 1080;
    auto elevationAt = [&](double t) { return -45 + 45.5 * std::cos(2 * std::numbers::pi * (t - peak) / period); };
    const PassSky sky{[&](double jd) {
                          const double e = elevationAt(secondsOf(jd)) * kDeg;
                          // 2000 km away toward the north, at elevation e.
                          return std::optional<Vec3>(Vec3{0, 2000 * std::cos(e), kR + 2000 * std::sin(e)});
                      },
                      [](double) { return sunAtElevation(30); }};
    const PassSearchResult r = findPasses(sky, kEquator, searchOf(7000.0 / 86400, 0, step));
    ASSERT_EQ(r.passes.size(), 1u);
    const double half = std::acos(45 / 45.5) / (2 * std::numbers::pi) * period;  // 127.5 s
    EXPECT_NEAR(secondsOf(r.passes[0].rise.jd), peak - half, 0.5);
    EXPECT_NEAR(secondsOf(r.passes[0].set.jd), peak + half, 0.5);
    EXPECT_NEAR(r.passes[0].culmination.elevation, 0.5, 1e-4);
    EXPECT_NEAR(r.passes[0].culmination.azimuth, 0, 1e-9);
}

TEST(PassFinder, TwoHumpedPassIsOnePassCulminatingAtTheHigherHump) {
    // Two bumps on a background 30 deg below the horizon: humps of about 21
    // deg at 1500 s and 36 deg at 2500 s with a dip to 12 deg between them;
    // the answer by brute force.
    auto elevationAt = [](double t) {
        auto bump = [t](double centre, double height) {
            return height * std::exp(-std::pow((t - centre) / 500, 2));
        };
        return -30 + bump(1500, 50) + bump(2500, 65);
    };
    const PassSky sky{[&](double jd) {
                          const double e = elevationAt(secondsOf(jd)) * kDeg;
                          return std::optional<Vec3>(Vec3{3000 * std::cos(e), 0, kR + 3000 * std::sin(e)});
                      },
                      [](double) { return sunAtElevation(30); }};
    const PassSearchResult r = findPasses(sky, kEquator, searchOf(0.05, 0, 200));
    // The brute-force answer, every 10 ms.
    double rise = -1, set = -1, top = 0, topElevation = -90;
    for (double t = 0; t < 0.05 * 86400; t += 0.01) {
        const double e = elevationAt(t);
        if (e >= 0 && rise < 0) rise = t;
        if (e >= 0) set = t;
        if (e > topElevation) topElevation = e, top = t;
    }
    ASSERT_EQ(r.passes.size(), 1u);
    EXPECT_NEAR(secondsOf(r.passes[0].rise.jd), rise, 0.5);
    EXPECT_NEAR(secondsOf(r.passes[0].set.jd), set, 0.5);
    EXPECT_NEAR(secondsOf(r.passes[0].culmination.jd), top, 1);
    EXPECT_NEAR(r.passes[0].culmination.elevation, topElevation, 1e-4);
    EXPECT_NEAR(r.passes[0].culmination.azimuth, 90, 1e-9);
}

TEST(PassFinder, VisibleWhileSunlitUnderADarkSky) {
    struct Case { const char* name; double radius, sunElevation; std::optional<double> fromAngle; };
    const double r500 = kR + 500, r300 = kR + 300;
    const Case cases[] = {
        {"night, leaves the shadow before culmination", r500, -20,
         std::asin(kR / r500) / kDeg - 90 + 20},
        {"night, leaves the shadow after culmination", r300, -20,
         std::asin(kR / r300) / kDeg - 90 + 20},
        {"deep night, in the shadow throughout", r500, -60, std::nullopt},
        {"twilight, sky too bright", r500, -3, std::nullopt},
        {"day", r500, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        const EquatorialOrbit orbit{c.radius, 0.06, 1000};
        const PassSearchResult r = findPasses(skyOf(orbit, c.sunElevation), kEquator, searchOf(0.05));
        ASSERT_EQ(r.passes.size(), 1u) << c.name;
        const Pass& p = r.passes[0];
        ASSERT_EQ(p.visible.has_value(), c.fromAngle.has_value()) << c.name;
        if (!c.fromAngle) continue;
        EXPECT_NEAR(secondsOf(p.visible->fromJd), orbit.timeAtAngle(*c.fromAngle), 0.5) << c.name;
        EXPECT_EQ(p.visible->toJd, p.set.jd) << c.name;
    }
}

TEST(PassFinder, VisibleFromTheEndOfTwilight) {
    // A high satellite, sunlit throughout, crossing the sky while the Sun
    // sinks 0.005 deg/s from 10 deg at the rise: the sky is dark from 3200 s
    // after the rise on.
    const EquatorialOrbit orbit{42164, 0.01, 9000};
    const double rise = orbit.timeAtAngle(-reachAngle(42164, 0));
    const PassSky sky{[orbit](double jd) { return std::optional<Vec3>(orbit.at(jd)); },
                      [rise](double jd) { return sunAtElevation(10 - 0.005 * (secondsOf(jd) - rise)); }};
    const PassSearchResult r = findPasses(sky, kEquator, searchOf(0.4, 0, 600));
    ASSERT_EQ(r.passes.size(), 1u);
    ASSERT_TRUE(r.passes[0].visible);
    EXPECT_NEAR(secondsOf(r.passes[0].visible->fromJd), rise + 3200, 0.5);
    EXPECT_EQ(r.passes[0].visible->toJd, r.passes[0].set.jd);
}

TEST(PassFinder, StopsWhereThePropagatorFails) {
    const EquatorialOrbit orbit{6778, 0.06, 1000};
    const double failsAt = orbit.timeAtAngle(0, 3);  // during the fourth pass
    const PassSky sky{[orbit, failsAt](double jd) {
                          return secondsOf(jd) < failsAt ? std::optional<Vec3>(orbit.at(jd)) : std::nullopt;
                      },
                      [](double) { return sunAtElevation(30); }};
    const PassSearchResult r = findPasses(sky, kEquator, searchOf(1));
    ASSERT_TRUE(r.failedJd);
    EXPECT_GE(secondsOf(*r.failedJd), failsAt - 1e-3);
    EXPECT_LT(secondsOf(*r.failedJd), failsAt + 240);
    ASSERT_GE(r.passes.size(), 3u);
    EXPECT_NEAR(secondsOf(r.passes[2].set.jd), orbit.timeAtAngle(reachAngle(6778, 0), 2), 0.5);

    const PassSky never{[](double) { return std::optional<Vec3>(); }, [](double) { return Vec3{}; }};
    const PassSearchResult none = findPasses(never, kEquator, searchOf(1));
    EXPECT_TRUE(none.passes.empty());
    EXPECT_FALSE(none.alwaysAbove);
    ASSERT_TRUE(none.failedJd);
    EXPECT_EQ(*none.failedJd, kStartJd);
}

}  // namespace
}  // namespace velmora
