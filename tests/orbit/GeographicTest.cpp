// Expected values: the axis convention (y north, z to longitude 0, x to 90 E)
// worked by hand, and the equinox reference: at 2014-03-20 16:57 UT the
// rotation phase is -0.79375 rev, so the equinox direction lies over -74.25.
#include <gtest/gtest.h>

#include "OrbitFixture.h"
#include "orbit/Constants.h"
#include "orbit/Geographic.h"
#include "orbit/Kepler.h"
#include "orbit/Turns.h"

namespace velmora {
namespace {

TEST(LAT_LON_3D, AxesAndQuadrants) {
    struct Case { const char* name; Vec3 v; double lat, lon; };
    const Case cases[] = {
        {"origin", {0, 0, 0}, 0, 0},
        {"north pole", {0, 5, 0}, 90, 0},
        {"south pole", {0, -5, 0}, -90, 0},
        {"90 E", {1, 0, 0}, 0, 90},
        {"90 W", {-1, 0, 0}, 0, -90},
        {"date line is +180", {0, 0, -1}, 0, 180},
        {"prime meridian", {0, 0, 1}, 0, 0},
        {"NE quadrant", {1, 0, 1}, 0, 45},
        {"SE quadrant", {1, 0, -1}, 0, 135},
        {"NW quadrant", {-1, 0, 1}, 0, -45},
        {"SW quadrant", {-1, 0, -1}, 0, -135},
        {"latitude 45 over 0", {0, 1, 1}, 45, 0},
        {"latitude -30 over 60 E", surfacePoint(-30, 60, 6378), -30, 60},
    };
    for (const auto& c : cases) {
        GeoPoint p = LAT_LON_3D(c.v);
        EXPECT_NEAR(p.lat, c.lat, 1e-12) << c.name;
        EXPECT_NEAR(p.lon, c.lon, 1e-12) << c.name;
    }
}

TEST(Turns, RightHandedAndEastward) {
    struct Case { const char* name; Vec3 got, want; };
    const Case cases[] = {
        {"about y moves z toward x (east)", turnAboutY({0, 0, 1}, 90), {1, 0, 0}},
        {"about z moves x toward y", turnAboutZ({1, 0, 0}, 90), {0, 1, 0}},
        {"about x moves y toward z", turnAboutX({0, 1, 0}, 90), {0, 0, 1}},
        {"tilt 30 tips the north pole toward the viewer", turnAboutX({0, 1, 0}, 30),
         {0, std::cos(kPi / 6), 0.5}},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.got.x, c.want.x, 1e-15) << c.name;
        EXPECT_NEAR(c.got.y, c.want.y, 1e-15) << c.name;
        EXPECT_NEAR(c.got.z, c.want.z, 1e-15) << c.name;
    }
}

TEST(PositSet, EquinoxDirectionAndEclipticPole) {
    ProgramState state = testing::trackingState();
    state.NowJD = kEquinoxJD;
    EXPECT_DOUBLE_EQ(earthRotationAt(state), -285.75);

    Vec3 equinox{0, 0, kEarthRadius};
    GeoPoint p = PositSet(state, equinox);
    EXPECT_NEAR(p.lat, 0, 1e-12);
    EXPECT_NEAR(p.lon, -74.25, 1e-9);
    // The vector itself is left in the Earth-fixed frame.
    EXPECT_NEAR(equinox.x, kEarthRadius * std::sin(-74.25 * kDegToRad), 1e-9);
    EXPECT_NEAR(equinox.z, kEarthRadius * std::cos(-74.25 * kDegToRad), 1e-9);

    // The ecliptic pole stands at 90 - obliquity at any time.
    for (double days : {0.0, 0.3, 100.25, 4000.7}) {
        state.NowJD = kEquinoxJD + days;
        Vec3 pole{0, 1, 0};
        EXPECT_NEAR(PositSet(state, pole).lat, 66.55, 1e-9) << days << " days";
    }
}

}  // namespace
}  // namespace velmora
