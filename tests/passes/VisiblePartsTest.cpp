// The visible parts of passes as a notice tells them: where the satellite
// appears and how high it climbs while it can be seen.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/TleRecord.h"
#include "orbit/AccurateModel.h"
#include "passes/VisibleParts.h"
#include "timecal/JulianDate.h"

namespace velmora {
namespace {

constexpr double kJd = 2461274.0;  // 2026/08/21 21:00:00 JST
constexpr double kMinute = 1.0 / 1440;

double minutesOf(double jd) { return (jd - kJd) / kMinute; }

Pass passAt(double riseMinute, double culminationElevation, std::optional<std::pair<double, double>> visibleMinutes) {
    Pass p;
    p.rise.jd = kJd + riseMinute * kMinute;
    p.culmination.jd = kJd + (riseMinute + 5) * kMinute;
    p.culmination.elevation = culminationElevation;
    p.set.jd = kJd + (riseMinute + 10) * kMinute;
    if (visibleMinutes) {
        p.visible = Pass::Span{kJd + visibleMinutes->first * kMinute, kJd + visibleMinutes->second * kMinute};
    }
    return p;
}

TEST(visibleParts, StartAzimuthAndTheHighestPointWithinTheVisiblePart) {
    // Every pass rises at a whole hundred minutes and culminates 5 minutes
    // later at 60 deg; the azimuth is the minute, so each part shows which
    // moment it was taken from. Nothing can be placed from minute 400 on.
    const LookAt look = [](double jd) -> std::optional<LookAngles> {
        const double m = minutesOf(jd);
        if (m >= 400) return std::nullopt;
        const double fromCulmination = m - (std::floor(m / 100 + 0.01) * 100 + 5);
        return LookAngles{60 - 5 * std::fabs(fromCulmination), m};
    };
    SatellitePasses searched;
    searched.name = "TEST SAT";
    searched.result.passes = {
        passAt(0, 60, std::pair{0.0, 10.0}),     // seen whole: the culmination is the top
        passAt(100, 60, std::pair{107.0, 110.0}),  // comes out of the shadow after culminating
        passAt(200, 60, std::pair{201.0, 204.0}),  // dark sky ends before the culmination
        passAt(300, 60, std::nullopt),             // never seen
        passAt(400, 60, std::pair{402.0, 405.0}),  // cannot be placed
    };
    const std::vector<VisiblePart> parts = visibleParts(searched, look);

    struct Expected { double fromMinute, toMinute, azimuth, highest; };
    const Expected expected[] = {
        {0, 10, 0, 60},
        {107, 110, 107, 50},
        {201, 204, 201, 55},
    };
    ASSERT_EQ(parts.size(), std::size(expected));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts[i].satellite, "TEST SAT");
        // Julian dates hold the minutes to about 1e-6.
        EXPECT_NEAR(minutesOf(parts[i].fromJd), expected[i].fromMinute, 1e-5);
        EXPECT_NEAR(minutesOf(parts[i].toJd), expected[i].toMinute, 1e-5);
        EXPECT_NEAR(parts[i].azimuth, expected[i].azimuth, 1e-5);
        EXPECT_NEAR(parts[i].highestElevation, expected[i].highest, 1e-4);
    }
}

// ISS over Tokyo, elements of data/TLE.txt (August 2026), as in
// fixtures/reference_passes.txt.
//                          1         2         3         4         5         6
//                 123456789012345678901234567890123456789012345678901234567890123456789
const char* const kIssLine1 = "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995";
const char* const kIssLine2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884";
constexpr double kTokyoLat = 35.6895, kTokyoLon = 139.6917;

Sgp4Elements issElements() {
    ElementSet set;
    readTleLine1(kIssLine1, set);
    readTleLine2(kIssLine2, set);
    return sgp4ElementsOf(set);
}

double jdOfJst(int day, int hour, int minute, int second) {
    return GD2JD2(2026, 8, static_cast<int16_t>(day), static_cast<int16_t>(hour), static_cast<int16_t>(minute),
                  static_cast<int16_t>(second), 1);
}

double azimuthDifference(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

TEST(sgp4LookAt, AgreesWithAnIndependentPropagationAndWithThePassSearch) {
    // Generated with python3-skyfield 1.45 (its own SGP4, built-in time scale):
    //   (EarthSatellite(line1, line2) - wgs84.latlon(35.6895, 139.6917)).at(ts.utc(...)).altaz()
    struct Row { int day, hour, minute, second; double azimuth, elevation; };
    const Row skyfield[] = {
        {22, 2, 39, 23, 320.751, 56.445}, {22, 2, 41, 12, 32.086, 23.283}, {22, 4, 14, 8, 298.697, 5.376},
        {23, 1, 55, 8, 50.974, 7.636},    {23, 3, 28, 4, 323.559, 14.221}, {24, 2, 41, 57, 6.295, 15.478},
        {24, 4, 14, 52, 307.332, 1.025},
    };
    const LookAt look = sgp4LookAt(issElements(), LandmarkHorizon(kTokyoLat, kTokyoLon));
    for (const Row& r : skyfield) {
        SCOPED_TRACE(std::to_string(r.day) + " " + std::to_string(r.hour) + ":" + std::to_string(r.minute));
        const std::optional<LookAngles> got = look(jdOfJst(r.day, r.hour, r.minute, r.second));
        ASSERT_TRUE(got);
        EXPECT_LE(azimuthDifference(got->azimuth, r.azimuth), 0.05);
        EXPECT_NEAR(got->elevation, r.elevation, 0.05);
    }

    // The very frame the search places rise, culmination and set in.
    const SatellitePasses found =
        searchPasses("ISS (ZARYA)", issElements(), {kTokyoLat, kTokyoLon, jdOfJst(21, 18, 0, 0), 1, 0});
    ASSERT_FALSE(found.result.passes.empty());
    for (const Pass& p : found.result.passes) {
        for (const PassPoint& point : {p.rise, p.culmination, p.set}) {
            const std::optional<LookAngles> got = look(point.jd);
            ASSERT_TRUE(got);
            EXPECT_NEAR(got->azimuth, point.azimuth, 1e-9);
            EXPECT_NEAR(got->elevation, point.elevation, 1e-9);
        }
    }
}

TEST(sgp4LookAt, PlacesNothingForElementsSgp4Refuses) {
    Sgp4Elements hyperbolic = issElements();
    hyperbolic.eccentricity = 1.2;
    const LookAt look = sgp4LookAt(hyperbolic, LandmarkHorizon(kTokyoLat, kTokyoLon));
    EXPECT_FALSE(look(jdOfJst(22, 0, 0, 0)));
}

TEST(comingVisibleParts, AppearsWhereTheVisiblePartBeginsNotWhereThePassRises) {
    const double from = jdOfJst(21, 18, 0, 0);
    const std::vector<VisiblePart> parts =
        comingVisibleParts("ISS (ZARYA)                 ", issElements(), {kTokyoLat, kTokyoLon, from, 3, 0});
    // Six of the passes in the reference are visible.
    ASSERT_EQ(parts.size(), 6u);
    // The 02:34 pass rises in the south-west (236 deg) in the Earth's shadow
    // and comes into sunlight at 02:41:12 in the north-east, 23.3 deg up,
    // after its 56 deg culmination: that is where and how high it is seen.
    const VisiblePart& first = parts.front();
    EXPECT_EQ(first.satellite, "ISS (ZARYA)");
    EXPECT_NEAR((first.fromJd - jdOfJst(22, 2, 41, 12)) * 86400, 0, 2);
    EXPECT_NEAR((first.toJd - jdOfJst(22, 2, 44, 47)) * 86400, 0, 2);
    EXPECT_LE(azimuthDifference(first.azimuth, 32.086), 0.1);
    EXPECT_NEAR(first.highestElevation, 23.283, 0.05);
    for (std::size_t i = 1; i < parts.size(); ++i) EXPECT_GT(parts[i].fromJd, parts[i - 1].toJd) << i;
}

}  // namespace
}  // namespace velmora
