// Expected values: hand-worked examples for an observer at 35 N 137 E on a
// 6378 km sphere, and the plain geometry of view_azimuth2's own frame.
#include <gtest/gtest.h>

#include "orbit/Azimuth.h"
#include "orbit/Turns.h"

namespace velmora {
namespace {

const Vec3 kObserver = surfacePoint(35, 137, 6378);

TEST(view_azimuth, ZenithAndDirectionFromTheLandmark) {
    struct Case { const char* name; Vec3 target; double zenith; std::optional<double> azimuth; };
    const Case cases[] = {
        {"due north, 800 km up", surfacePoint(40, 137, 7178), 38.9953, 90},
        {"east along the parallel", surfacePoint(35, 142, 7178), 33.2571, 178.565},
        {"due south", surfacePoint(30, 137, 7178), 38.9953, 270},
        {"far side of the Earth", surfacePoint(-35, -43, 7178), 180, std::nullopt},
    };
    for (const auto& c : cases) {
        SightLine s = view_azimuth(kObserver, c.target);
        if (c.azimuth) {
            EXPECT_NEAR(s.angle, c.zenith, 1e-4) << c.name;
            ASSERT_TRUE(s.azimuth) << c.name;
            EXPECT_NEAR(*s.azimuth, *c.azimuth, 1e-3) << c.name;
        } else {
            EXPECT_GT(s.angle, 90) << c.name;
            EXPECT_FALSE(s.azimuth) << c.name;
        }
    }
}

TEST(view_azimuth, GeostationaryLooksSouthAndSlightlyEast) {
    // Seen from 35 N 137 E, a station over 140.7 E: elevation 49.152 deg,
    // compass bearing 173.567 (6.43 deg east of south), from the dot products
    // with the local east, north and up vectors, computed separately. Compass
    // 173.567 is 263.567 here, where 180 is east and 270 south.
    SightLine s = view_azimuth(kObserver, surfacePoint(0, 140.7, 42164));
    EXPECT_NEAR(90 - s.angle, 49.152, 1e-3);
    ASSERT_TRUE(s.azimuth);
    EXPECT_NEAR(*s.azimuth, 263.567, 1e-3);
}

TEST(view_azimuth, DegenerateInputsAreNotVisible) {
    SightLine overhead = view_azimuth(kObserver, surfacePoint(35, 137, 7000));
    EXPECT_NEAR(overhead.angle, 0, 1e-6);
    SightLine same = view_azimuth(kObserver, kObserver);
    EXPECT_EQ(same.angle, 180);
    EXPECT_FALSE(same.azimuth);
    SightLine centre = view_azimuth({0, 0, 0}, {0, 7000, 0});
    EXPECT_FALSE(centre.azimuth);
    // An observer on the polar axis still gets a direction.
    SightLine pole = view_azimuth({0, 6378, 0}, {100, 7000, 0});
    EXPECT_TRUE(pole.azimuth);
}

TEST(view_azimuth2, AngleAndDirectionInTheGivenFrame) {
    const Vec3 first{0, 0, 7000};
    struct Case { const char* name; Vec3 second; double angle; std::optional<double> azimuth; };
    const Case cases[] = {
        {"toward -x below", {100, 0, 6900}, 45, 180},
        {"toward +y below", {0, -100, 6900}, 45, 90},
        {"level, toward -y", {0, 100, 7000}, 90, 270},
        {"straight below", {0, 0, 0}, 0, 0},
        {"above the level", {0, 100, 7100}, 135, std::nullopt},
        {"the same point", {0, 0, 7000}, 180, std::nullopt},
    };
    for (const auto& c : cases) {
        SightLine s = view_azimuth2(first, c.second);
        EXPECT_NEAR(s.angle, c.angle, 1e-9) << c.name;
        ASSERT_EQ(s.azimuth.has_value(), c.azimuth.has_value()) << c.name;
        if (c.azimuth) {
            EXPECT_NEAR(*s.azimuth, *c.azimuth, 1e-9) << c.name;
        }
    }
}

}  // namespace
}  // namespace velmora
