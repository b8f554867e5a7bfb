// Expected values: the WGS-84 ellipsoid (a = 6378.137 km, 1/f = 298.257223563,
// polar radius 6356.752314 km) for the landmark's place, and plain geometry
// for the look angles and the shadow.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "passes/EarthShadow.h"
#include "passes/LandmarkHorizon.h"

namespace velmora {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

TEST(LandmarkHorizon, StandsOnTheEllipsoid) {
    struct Case { double lat, lon; Vec3 expected; };
    // Program axes: x toward 90 E, y toward the north pole, z toward 0 E.
    const Case cases[] = {
        {0, 0, {0, 0, 6378.137}},
        {45, 0, {0, 4487.348409, 4517.590879}},
        {90, 0, {0, 6356.752314, 0}},
        {35.6895, 139.6917, {3354.936933, 3700.264788, -3954.844289}},
        {-60, -75, {-3088.165890, -5500.477134, 827.471556}},
    };
    for (const Case& c : cases) {
        const Vec3 p = LandmarkHorizon(c.lat, c.lon).position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-5) << c.lat << "," << c.lon;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5) << c.lat << "," << c.lon;
        EXPECT_NEAR(p.z, c.expected.z, 1e-5) << c.lat << "," << c.lon;
    }
}

TEST(LandmarkHorizon, LooksAlongTheLocalCompass) {
    // At 0 N 0 E the local east is +x, north +y and up +z.
    const LandmarkHorizon equator(0, 0);
    const Vec3 at = equator.position();
    struct Case { const char* name; Vec3 offset; double elevation, azimuth; };
    const Case cases[] = {
        {"north on the horizon", {0, 100, 0}, 0, 0},
        {"east on the horizon", {100, 0, 0}, 0, 90},
        {"south, 45 up", {0, -100, 100}, 45, 180},
        {"west, 30 down", {-100, 0, -100 * std::tan(30 * kDeg)}, -30, 270},
        {"north-east, 60 up", {50, 50, std::hypot(50, 50) * std::tan(60 * kDeg)}, 60, 45},
    };
    for (const Case& c : cases) {
        const LookAngles look = equator.look(at + c.offset);
        EXPECT_NEAR(look.elevation, c.elevation, 1e-9) << c.name;
        EXPECT_NEAR(look.azimuth, c.azimuth, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(equator.elevation(at + c.offset), look.elevation) << c.name;
    }
    EXPECT_EQ(equator.look(at).elevation, -90);
}

TEST(LandmarkHorizon, UpIsTheEllipsoidNormalNotTheRadius) {
    // At 45 N the geodetic and geocentric verticals differ by 0.192 deg, so a
    // point far out along the radius stands that much off the zenith, toward
    // the south.
    const LandmarkHorizon mid(45, 0);
    const Vec3 far = 1e6 * unitOrZero(mid.position());
    const LookAngles look = mid.look(far);
    EXPECT_NEAR(look.elevation, 90 - 0.1924, 1e-3);
    EXPECT_NEAR(look.azimuth, 180, 1e-6);
}

TEST(EarthShadow, MarginIsTheMissDistanceOfTheSunLine) {
    // The Sun far out along -z, so the shadow is the cylinder of radius
    // 6378.137 km around +z behind the Earth.
    const Vec3 sun{0, 0, -1.496e8};
    struct Case { const char* name; Vec3 satellite; double margin; };
    const Case cases[] = {
        {"sunward side", {0, 0, -7000}, 7000 - 6378.137},
        {"behind the Earth on the axis", {0, 0, 7000}, -6378.137},
        {"behind, just outside the cylinder", {6400, 0, 3000}, 6400 - 6378.137},
        {"behind, just inside the cylinder", {0, 6300, 3000}, 6300 - 6378.137},
        {"over the terminator", {7000, 0, 0}, 7000 - 6378.137},
    };
    for (const Case& c : cases) {
        // The Sun's finite distance tilts the line by under 1e-4 rad.
        EXPECT_NEAR(sunlightMargin(c.satellite, sun), c.margin, 0.5) << c.name;
    }
}

}  // namespace
}  // namespace velmora
