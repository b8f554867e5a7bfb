// The value-or-failure type every computing and parsing layer returns.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Result.h"

namespace velmora {
namespace {

enum class Why { TooBig, TooSmall };

// Accepts 0 to 100. The plain int and the failed() wrapper both convert to the Result, so 10
// returns 5 and 101 returns TooBig.
Result<int, Why> halve(int n) {
    if (n > 100) return failed(Why::TooBig);
    if (n < 0) return failed(Why::TooSmall);
    return n / 2;
}

TEST(Result, CarriesTheValueOrTheFailure) {
    struct Case {
        int input;
        bool ok;
        int value;
        Why failure;
    };
    // The empty failure of the first case is a filler: the loop compares failures only when ok is
    // false.
    const Case cases[] = {{10, true, 5, {}}, {101, false, 0, Why::TooBig}, {-1, false, 0, Why::TooSmall}};
    for (const Case& c : cases) {
        Result<int, Why> r = halve(c.input);
        // Must stop the test on a mismatch, because the lines below read the side that c.ok
        // promises.
        ASSERT_EQ(r.ok(), c.ok) << c.input;
        EXPECT_EQ(static_cast<bool>(r), c.ok) << c.input;
        if (c.ok) EXPECT_EQ(r.value(), c.value);
        else EXPECT_EQ(r.failure(), c.failure);
    }
}

// With one type on both sides, only the failed() wrapper tells a failure from a value.
TEST(Result, ValueAndFailureOfTheSameTypeStayApart) {
    Result<std::string, std::string> good = std::string("orbit");
    Result<std::string, std::string> bad = failed(std::string("decayed"));
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.value(), "orbit");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.failure(), "decayed");
}

TEST(Result, MovesAValueOut) {
    Result<std::unique_ptr<int>, Why> r = std::make_unique<int>(7);
    // A unique_ptr cannot be copied, so value() has to hand it over from the moved Result.
    std::unique_ptr<int> taken = std::move(r).value();
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, 7);
}

TEST(Result, VoidResultIsOkUnlessFailed) {
    Result<void, Why> done;
    Result<void, Why> refused = failed(Why::TooBig);
    EXPECT_TRUE(done.ok());
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure(), Why::TooBig);
}

}  // namespace
}  // namespace velmora
