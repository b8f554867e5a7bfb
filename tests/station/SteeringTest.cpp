// The steering's decisions over a scripted pass: waiting at the rise,
// following by the tolerance, parking after the set, and retuning the radio.
#include <gtest/gtest.h>

#include <vector>

#include "station/Steering.h"

namespace velmora {
namespace {

constexpr double kMinute = 1.0 / 1440;
constexpr double kRiseJd = 2461274.0;

// nextRiseMinutes counts from kRiseJd, not from this sky's own time: skyAt(81, ..., 90, 250) is
// nine minutes before a rise at azimuth 250. std::nullopt leaves nextRise unset.
SteeringSky skyAt(double minutesFromRise, double azimuth, double elevation, double rate = 0,
                  std::optional<double> nextRiseMinutes = 0, double riseAzimuth = 200) {
    SteeringSky sky;
    sky.jd = kRiseJd + minutesFromRise * kMinute;
    sky.look.azimuth = azimuth;
    sky.look.elevation = elevation;
    sky.look.rangeRateKmPerSec = rate;
    if (nextRiseMinutes) sky.nextRise = SteeringSky::Rise{kRiseJd + *nextRiseMinutes * kMinute, riseAzimuth};
    return sky;
}

struct Expect {
    const char* what;
    SteeringSky sky;
    std::optional<RotatorOrder> order;
};

// The rows share one Steering and run in order, because what a step orders depends on the orders
// before it. Inserting or moving a row can change what later rows should expect.
void run(Steering& steering, const std::vector<Expect>& script) {
    for (const Expect& e : script) {
        SCOPED_TRACE(e.what);
        const std::optional<RotatorOrder> got = steering.step(e.sky).rotator;
        // A failed ASSERT_EQ returns from run only; the calling test carries on after it.
        ASSERT_EQ(got.has_value(), e.order.has_value());
        if (!got) continue;
        EXPECT_EQ(got->park, e.order->park);
        EXPECT_NEAR(got->azimuth, e.order->azimuth, 1e-9);
        EXPECT_NEAR(got->elevation, e.order->elevation, 1e-9);
    }
}

TEST(steering, WaitsAtTheRiseFollowsByTheToleranceAndStaysAfterTheSet) {
    Steering steering(SteeringSettings{});
    // The tolerance counts from the last order, not the last sky: after the order to 201.05,
    // azimuth 202 is 0.95 deg off and gives nothing. From 359.5 to 0.3 counts as 0.8 deg, the
    // short way round. A fresh steering turns to a rise 60 minutes ahead, while after a set the
    // same 60 minutes give no order.
    run(steering, {
        {"an hour before the rise: turn to wait there", skyAt(-60, 10, -40), RotatorOrder{false, 200, 0}},
        {"still waiting: nothing new", skyAt(-59, 11, -39), std::nullopt},
        {"risen where it waits", skyAt(0, 200.2, 0.1), std::nullopt},
        {"0.9 deg from there", skyAt(0.1, 200.9, 0.9), std::nullopt},
        {"1.05 deg in azimuth", skyAt(0.2, 201.05, 0.6), RotatorOrder{false, 201.05, 0.6}},
        {"0.95 deg in both", skyAt(0.25, 202, 1.55), std::nullopt},
        {"1.05 deg in elevation", skyAt(0.3, 201.3, 1.65), RotatorOrder{false, 201.3, 1.65}},
        {"across north", skyAt(5, 359.5, 40), RotatorOrder{false, 359.5, 40}},
        {"0.8 deg on across north", skyAt(5.1, 0.3, 40), std::nullopt},
        {"set: stays", skyAt(10, 20, -0.1, 0, 90, 250), std::nullopt},
        {"hours before the next rise: stays", skyAt(30, 25, -20, 0, 90, 250), std::nullopt},
        {"nine minutes before it: turns there", skyAt(81, 30, -8, 0, 90, 250), RotatorOrder{false, 250, 0}},
    });
}

TEST(steering, ParkChoicesMinimumElevationAndAzimuthRange) {
    SteeringSettings park;
    park.park = ParkChoice::RotatorPark;
    park.minElevation = 10;
    Steering parking(park);
    // The rotator's pass starts and ends at minElevation: 10 is followed, 9.9 parks. A park order
    // carries zeros as its position, and run compares those too.
    run(parking, {
        {"before the rise: waits at the lowest elevation it follows", skyAt(-5, 0, -5),
         RotatorOrder{false, 200, 10}},
        {"above the horizon, below 10 deg: waits", skyAt(1, 205, 5), std::nullopt},
        {"at 10 deg", skyAt(2, 210, 10), RotatorOrder{false, 210, 10}},
        {"below 10 deg again: parks", skyAt(9, 20, 9.9, 0, 95), RotatorOrder{true, 0, 0}},
    });

    SteeringSettings given;
    given.park = ParkChoice::Position;
    given.parkAzimuth = 180;
    given.parkElevation = 90;
    given.azimuthRange = AzimuthRange::FromMinus180To180;
    Steering west(given);
    // Azimuths beyond 180 are ordered less 360, so 290 becomes -70 while 10 stays 10. Parking at a
    // given position is an ordinary move, with park false.
    run(west, {
        {"rise in the west-north-west", skyAt(-1, 0, -1, 0, 0, 290), RotatorOrder{false, -70, 0}},
        {"up", skyAt(0, 290, 1), RotatorOrder{false, -70, 1}},
        {"east of north", skyAt(3, 10, 30), RotatorOrder{false, 10, 30}},
        {"set: to the given park position", skyAt(9, 100, -0.5, 0, 95), RotatorOrder{false, 180, 90}},
    });
}

TEST(steering, RadioRetunedAboveTheHorizonOnlyForTenHertzOrMore) {
    SteeringSettings settings;
    settings.downlinkHz = 437.8e6;
    settings.uplinkHz = 145.99e6;
    settings.minElevation = 5;
    Steering steering(settings);
    // 437.8 MHz: 10 Hz is 6.85 m/s of range rate; 145.99 MHz: 20.5 m/s.
    EXPECT_FALSE(steering.step(skyAt(-1, 0, -0.5, -7)).downlinkHz) << "below the horizon";
    // The step below the horizon sent nothing, so this is the first one to give both frequencies.
    // The rotator's minimum of 5 deg does not hold the radio back.
    SteeringOrders first = steering.step(skyAt(0, 0, 0.5, -7));
    ASSERT_TRUE(first.downlinkHz && first.uplinkHz) << "above the horizon, below the rotator's minimum";
    EXPECT_EQ(*first.downlinkHz, downlinkHz(437.8e6, -7));
    EXPECT_EQ(*first.uplinkHz, uplinkHz(145.99e6, -7));
    SteeringOrders small = steering.step(skyAt(0.1, 0, 0.6, -7 + 0.0060));
    EXPECT_FALSE(small.downlinkHz) << "8.8 Hz";
    EXPECT_FALSE(small.uplinkHz);
    // The change counts from the rate of -7 last sent: 7.2 m/s makes 10.5 Hz. Counted from the
    // step before, it would be 1.2 m/s, under 2 Hz, and nothing would be sent.
    SteeringOrders more = steering.step(skyAt(0.2, 0, 0.7, -7 + 0.0072));
    ASSERT_TRUE(more.downlinkHz) << "10.5 Hz from the last one sent";
    EXPECT_FALSE(more.uplinkHz) << "3.5 Hz on the uplink";
    steering.forgetRadio();
    // The range rate is the same as in the step before, so only forgetRadio can bring the uplink
    // out again.
    EXPECT_TRUE(steering.step(skyAt(0.3, 0, 0.8, -7 + 0.0072)).uplinkHz) << "a new connection hears it again";
}

}  // namespace
}  // namespace velmora
