// Daemon addresses and frequencies as the window and the command line read them.
#include <gtest/gtest.h>

#include "station/StationInput.h"

namespace velmora {
namespace {

TEST(readHostPort, AcceptsAddressesAndRefusesTheRest) {
    struct Case {
        // A refused row's port of 0 only fills the struct, since the loop skips such a row before
        // comparing it.
        const char* text;
        const char* host;  // nullptr: refused
        uint16_t port;
    };
    const Case cases[] = {
        {"127.0.0.1:4533", "127.0.0.1", 4533},
        {"shack-pi.local:4532", "shack-pi.local", 4532},
        {"[::1]:4533", "::1", 4533},
        {"localhost:65535", "localhost", 65535},
        {"127.0.0.1", nullptr, 0},
        {"127.0.0.1:", nullptr, 0},
        {":4533", nullptr, 0},
        {"127.0.0.1:0", nullptr, 0},
        {"127.0.0.1:65536", nullptr, 0},
        {"127.0.0.1:45x", nullptr, 0},
        {"::1:4533", nullptr, 0},
        {"host name:4533", nullptr, 0},
        {"host;rm:4533", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<HostPort> got = readHostPort(c.text);
        // ASSERT_EQ ends the test at the first row where acceptance differs. Past this line a
        // value in got means c.host is not null, which comparing it with a string needs.
        ASSERT_EQ(got.has_value(), c.host != nullptr);
        if (!got) continue;
        EXPECT_EQ(got->host, c.host);
        EXPECT_EQ(got->port, c.port);
    }
}

TEST(readMegahertz, AcceptsPositiveDecimalMegahertz) {
    EXPECT_DOUBLE_EQ(*readMegahertz("437.8"), 437.8e6);
    EXPECT_DOUBLE_EQ(*readMegahertz("145.990"), 145.99e6);
    // The whole text must be one plain number: a comma, an exponent and a trailing space are each
    // refused. 300001 is refused for its size.
    for (const char* bad : {"", "0", "-145.8", "145,8", "1e3", "nan", "inf", "300001", "145.8 "}) {
        EXPECT_FALSE(readMegahertz(bad)) << bad;
    }
}

}  // namespace
}  // namespace velmora
