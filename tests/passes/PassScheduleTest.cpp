// The merged list of several satellites' passes and its JST times. JD
// 2461274.0 is 2026/08/21 12:00:00 UT, 21:00:00 JST.
#include <gtest/gtest.h>

#include "passes/PassSchedule.h"

namespace velmora {
namespace {

constexpr double kJd = 2461274.0;
// One second as a fraction of a day. Near 2461274 neighbouring doubles are about 40 microseconds
// apart, so Julian dates built from it are slightly inexact.
constexpr double kSecond = 1.0 / 86400;

// Only the times matter here: culmination follows the rise by 5 minutes and the set by 10.
Pass risingAt(double seconds) {
    Pass p;
    p.rise.jd = kJd + seconds * kSecond;
    p.culmination.jd = p.rise.jd + 300 * kSecond;
    p.set.jd = p.rise.jd + 600 * kSecond;
    return p;
}

// Pass pointers are compared by address, so the entries must point into `searches` itself, which
// has to outlive the list. Both satellites 0 and 2 rise at 9000 s, and the lower index comes
// first.
TEST(timeOrdered, StandingSatellitesFirstThenPassesByRiseTiesInSatelliteOrder) {
    std::vector<SatellitePasses> searches(4);
    searches[0].result.passes = {risingAt(100), risingAt(9000)};
    searches[1].result.alwaysAbove = PassPoint{kJd, 180, 45};
    searches[2].result.passes = {risingAt(50), risingAt(9000)};
    searches[3].result.alwaysAbove = PassPoint{kJd, 170, 30};
    const std::vector<ScheduleEntry> list = timeOrdered(searches);
    struct Expected { std::size_t satellite; const Pass* pass; };
    const Expected expected[] = {
        {1, nullptr},
        {3, nullptr},
        {2, &searches[2].result.passes[0]},
        {0, &searches[0].result.passes[0]},
        {0, &searches[0].result.passes[1]},
        {2, &searches[2].result.passes[1]},
    };
    ASSERT_EQ(list.size(), std::size(expected));
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].satellite, expected[i].satellite) << i;
        EXPECT_EQ(list[i].pass, expected[i].pass) << i;
    }
    EXPECT_TRUE(timeOrdered({}).empty());
}

// The cases use 0.49 and 0.51 instead of exactly half a second, because a Julian date in a double
// could fall on either side of the half.
TEST(jstText, RoundsToTheSecondInJapanStandardTime) {
    struct Case { double seconds; const char* text; };
    const Case cases[] = {
        {0, "2026/08/21 21:00:00"},
        {0.49, "2026/08/21 21:00:00"},
        {0.51, "2026/08/21 21:00:01"},
        {3 * 3600 - 0.4, "2026/08/22 00:00:00"},  // a rounded second carries into the next day
        {-12 * 3600, "2026/08/21 09:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(jstText(kJd + c.seconds * kSecond), c.text) << c.seconds;
}

}  // namespace
}  // namespace velmora
