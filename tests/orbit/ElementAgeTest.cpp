// The age of element sets against hand-worked cases: a period of 225 minutes
// is 1440 / 225 = 6.4 revolutions per day, the split between near-Earth and
// deep-space orbits; the ages are plain differences of Julian dates.
#include <gtest/gtest.h>

#include "orbit/ElementAge.h"

namespace velmora {
namespace {

// Every case is an offset from this value, so only differences matter. A double near 2.46 million
// resolves about 5e-10 day, and adding exactly 14.0 loses nothing, so the boundary rows land on
// the limit itself.
constexpr double kEpoch = 2461000.5;  // 2025-11-16 0h UT

// Both limits are inclusive: 14.0 days is still fresh, 14.01 is stale. At 6.41 rev/day the period
// is 1440 / 6.41 = 224.6 minutes, so 20 days is stale, while 6.4 gets the 60-day limit. Before the
// epoch the 14-day limit holds for deep space too.
TEST(ElementAge, StaleAfterFourteenDaysNearEarthSixtyDeepSpaceAndFourteenBeforeTheEpoch) {
    struct Case {
        const char* name;
        double meanMotion;  // rev/day
        // Signed: negative when the shown time precedes the epoch.
        double shownAfterEpochDays;
        bool stale;
    };
    const Case cases[] = {
        {"ISS-like, fresh", 15.5, 2.25, false},
        {"ISS-like, exactly 14 days", 15.5, 14.0, false},
        {"ISS-like, just past 14 days", 15.5, 14.01, true},
        {"ISS-like, 119 days", 15.5, 119.0, true},
        {"period just under 225 min", 6.41, 20.0, true},
        {"period exactly 225 min counts as deep space", 6.4, 20.0, false},
        {"geostationary, 59 days", 1.0027, 59.0, false},
        {"geostationary, 61 days", 1.0027, 61.0, true},
        {"Molniya, 30 days", 2.006, 30.0, false},
        {"no mean motion counts as deep space", 0.0, 30.0, false},
        {"epoch 10 days ahead", 15.5, -10.0, false},
        {"epoch exactly 14 days ahead", 15.5, -14.0, false},
        {"epoch 15 days ahead, near-Earth", 15.5, -15.0, true},
        {"epoch 15 days ahead, deep space", 1.0027, -15.0, true},
    };
    for (const Case& c : cases) {
        const ElementAge age = elementAge(kEpoch, c.meanMotion, kEpoch + c.shownAfterEpochDays);
        // The tolerance absorbs the rounding of sums such as kEpoch + 14.01.
        EXPECT_NEAR(age.days, c.shownAfterEpochDays, 1e-6) << c.name;
        EXPECT_EQ(age.stale, c.stale) << c.name;
    }
}

// Staleness outranks size: a stale 20 beats a fresh 40. Only between equal flags does the distance
// decide, as 119 over 30.
TEST(ElementAge, OlderAgeNamesTheStaleSetThenTheOneFarthestFromItsEpoch) {
    struct Case {
        const char* name;
        ElementAge a;
        ElementAge b;
        ElementAge older;
    };
    const Case cases[] = {
        {"both fresh", {3, false}, {9, false}, {9, false}},
        {"both fresh, first older", {9, false}, {3, false}, {9, false}},
        {"stale deep-space beats an older-looking fresh one", {40, false}, {20, true}, {20, true}},
        {"both stale", {119, true}, {30, true}, {119, true}},
        {"a stale future epoch beats a fresh past one", {10, false}, {-20, true}, {-20, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(olderAge(c.a, c.b), c.older) << c.name;
}

}  // namespace
}  // namespace velmora
