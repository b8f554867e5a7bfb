// Expected values: the 2014 March equinox reference (rotation phase
// -0.79375 rev at 2014-03-20 16:57 UT) worked by hand, and the Sun's
// declination at the June solstice, 23.44 deg (Astronomical Almanac; the model
// uses an obliquity of 23.45).
#include <gtest/gtest.h>

#include "OrbitFixture.h"
#include "orbit/Constants.h"
#include "orbit/Geographic.h"
#include "orbit/Kepler.h"
#include "orbit/ReferenceMarkers.h"
#include "orbit/SunEarth.h"
#include "orbit/Turns.h"
#include "run/RunTexts.h"

namespace velmora {
namespace {

TEST(EarthOrbit, ValuesAtTrackingStart) {
    ProgramState state = testing::trackingState();
    EXPECT_DOUBLE_EQ(state.EarthOrbitArgPerihelion, 288.124);
    EXPECT_NEAR(state.EarthOrbitSemiMinorAxis, 0.99986055, 1e-8);
    EXPECT_NEAR(state.EarthOrbitMeanAnomaly0, 75.03, 0.01);
    EXPECT_EQ(state.TrackSlot[0].meanMotion, 86400.0 / 86164.0);
}

TEST(EarthAndSun, AtTheReferenceEquinox) {
    ProgramState state = testing::trackingState();
    state.NowJD = kEquinoxJD;
    SunGeometry sun = earthAndSun(state);
    EXPECT_DOUBLE_EQ(state.EarthRotationAngle, -285.75);
    EXPECT_DOUBLE_EQ(state.EquinoxLongitude, 74.25);
    EXPECT_NEAR(state.SubsolarLat, -0.055, 0.001);
    EXPECT_NEAR(-state.SubsolarLon, -74.38, 0.01);
    EXPECT_NEAR(sun.earth.r, 0.996, 0.001);  // AU, the Earth-Sun distance in late March
    EXPECT_NEAR(length(sun.sunUnit), 1, 1e-15);

    std::array<std::string, 3> texts = informationTexts(state);
    EXPECT_EQ(texts[0], "春分点経度 ： -74.2500 °");
    EXPECT_EQ(texts[1].substr(0, texts[1].find("-74.")), "南(北)中点経度 ： ");
    EXPECT_EQ(texts[2].rfind("南(北)中点緯度 ： -0.05", 0), 0u);
}

TEST(EarthAndSun, SubsolarLatitudeThroughTheYear) {
    struct Case { const char* name; double daysAfterEquinox, lat, tolDeg; };
    const Case cases[] = {
        {"June solstice", 93.6, 23.447, 0.002},
        // True equinox 2014-09-23 02:29 UT; the fixed-orbit model is a few
        // hours off there, as at the March equinox (-0.055).
        {"September equinox", 186.4, 0, 0.06},
        {"December solstice", 276.25, -23.447, 0.003},
        {"next March equinox", 365.24219, -0.055, 0.002},
    };
    for (const auto& c : cases) {
        ProgramState state = testing::trackingState();
        state.NowJD = kEquinoxJD + c.daysAfterEquinox;
        earthAndSun(state);
        EXPECT_NEAR(state.SubsolarLat, c.lat, c.tolDeg) << c.name;
    }
}

TEST(EquinoxLongitude, BroughtIntoHalfTurn) {
    struct Case { double theta, want; };
    const Case cases[] = {{-200, 160}, {200, -160}, {180, 180}, {-180, -180},
                          {-285.75, 74.25}, {359.9, -0.1}, {10, 10}};
    for (const auto& c : cases) EXPECT_NEAR(equinoxLongitudeOf(c.theta), c.want, 1e-12) << c.theta;
}

TEST(LandmarkDaylight, HorizonLimitForTheSun) {
    // The landmark on the 3D-view z axis; the Sun's direction at a given angle
    // from it. The limit is acos(6378 / 1.5e8) = 89.99756 deg.
    struct Case { const char* name; double zenithDeg; int16_t daylight; };
    const Case cases[] = {
        {"overhead", 0, 1},
        {"low sun", 89.99, 1},
        {"just inside the limit", 89.9975, 1},
        {"ninety degrees away is dark", 90, 0},
        {"below", 120, 0},
    };
    for (const auto& c : cases) {
        ProgramState state = testing::trackingState();
        state.LandmarkPosition[3][2] = kEarthRadius;
        Vec3 sun = turnAboutX({0, 0, kEarthRadius}, c.zenithDeg);
        state.SunDirection = {0, sun.x, sun.y, sun.z};
        setLandmarkDaylight(state);
        EXPECT_EQ(state.LandmarkDaylight, c.daylight) << c.name;
    }
}

TEST(ReferencePositions, SunAndLandmarkVectors) {
    ProgramState state = testing::trackingState();
    state.NowJD = kEquinoxJD + 93.6;
    state.TrackSlot[0].meanAnomalyNow = 40;
    earthAndSun(state);
    ReferencePoints p = setReferencePositions(state);

    Vec3 sunDir{state.SunDirection[1], state.SunDirection[2], state.SunDirection[3]};
    EXPECT_NEAR(length(sunDir), kEarthRadius, 1e-9);
    // Undoing the tilt and the display turn gives the subsolar point back.
    GeoPoint sub = LAT_LON_3D(turnAboutY(turnAboutX(sunDir, -30), -40));
    EXPECT_NEAR(sub.lat, state.SubsolarLat, 1e-9);
    EXPECT_NEAR(sub.lon, -state.SubsolarLon, 1e-9);

    const auto& lp = state.LandmarkPosition;
    Vec3 display{lp[1][1], lp[2][1], lp[3][1]};
    GeoPoint land = LAT_LON_3D(display);
    EXPECT_NEAR(land.lat, 35, 1e-9);
    EXPECT_NEAR(land.lon, 137 + 40, 1e-9);
    EXPECT_EQ(lp[3][2], p.landmark.z);
    EXPECT_NEAR(lp[1][0], 0, 1e-12);

    // The vernal-equinox marker does not move as the Earth turns: the display
    // turn and the rotation angle grow together.
    Vec3 before = p.vernalEquinox;
    state.NowJD += 0.25;
    earthAndSun(state);
    state.TrackSlot[0].meanAnomalyNow += 0.25 * 360 * state.TrackSlot[0].meanMotion;
    Vec3 after = setReferencePositions(state).vernalEquinox;
    EXPECT_NEAR(length(after - before), 0, 1e-6);
}

}  // namespace
}  // namespace velmora
