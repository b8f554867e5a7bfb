/*
 * Checks how DT_split takes date and time texts apart and how DT_set turns an instant into Japan
 * time. The split table gives each row a fresh, zeroed array and compares the status and the
 * elements from index 1 on, so fields left untouched are checked as well. The DT_set test changes
 * the time zone of the whole process and removes the setting at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "timecal/DateTimeText.h"

namespace velmora {
namespace {

// Status 0 means the text was split, 1 that it was refused; fields read before a failure keep
// their values.
struct SplitCase {
    const char* name;
    int16_t count;
    const char* text;
    int16_t status;
    std::vector<int16_t> fields;  // fields[1..] after the call (0 = untouched)
};

TEST(DT_split, Table) {
    const SplitCase cases[] = {
        {"date and time", 6, "2022/07/20 09:05:03", 0, {2022, 7, 20, 9, 5, 3}},
        {"date only from a date-time", 3, "2022/07/20 09:05:03", 0, {2022, 7, 20, 0, 0, 0}},
        {"dashes", 3, "2022-07-20", 0, {2022, 7, 20, 0, 0, 0}},
        {"double blank and leading blank", 6, " 2022/7/20  9:05:03", 0, {2022, 7, 20, 9, 5, 3}},
        {"two fields are too few", 3, "2022/07", 1, {2022, 7, 0, 0, 0, 0}},
        {"count 2 is refused", 2, "2022/07/20", 1, {0, 0, 0, 0, 0, 0}},
        {"count 7 is refused", 7, "2022/07/20 1:2:3 4", 1, {0, 0, 0, 0, 0, 0}},
        {"empty text", 3, "", 1, {0, 0, 0, 0, 0, 0}},
        {"points make one non-number", 3, "2022.07.20", 1, {0, 0, 0, 0, 0, 0}},
        {"half to even, down", 3, "20.5/1/1", 0, {20, 1, 1, 0, 0, 0}},
        {"half to even, up", 3, "21.5/1/1", 0, {22, 1, 1, 0, 0, 0}},
        {"stops at a bad field, earlier ones stay", 6, "2022/07/xx 1:2:3", 1, {2022, 7, 0, 0, 0, 0}},
        {"beyond 16 bits fails", 3, "99999/1/1", 1, {0, 0, 0, 0, 0, 0}},
        {"text after the last wanted field is not looked at", 3, "2022/07/20 garbage", 0, {2022, 7, 20, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Index 0 plus six fields, even for a count of 3, so that writing past the wanted fields
        // would show.
        std::vector<int16_t> fields(7, 0);
        // Neither expected value, so a call that left the status alone would fail.
        int16_t status = -1;
        DT_split(c.count, c.text, fields, status);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(std::vector<int16_t>(fields.begin() + 1, fields.end()), c.fields) << c.name;
    }
}

TEST(DT_split, ArrayTooShortFails) {
    // Six fields need index 6, but this array ends at 3.
    std::vector<int16_t> fields(4, 0);  // indices 0..3
    int16_t status = 0;
    DT_split(6, "2022/07/20 09:05:03", fields, status);
    EXPECT_EQ(status, 1);
}

TEST(DT_set, ReadsJapanTimeWhateverTheMachineZone) {
    // 2022-07-20 15:30:05 UT is 2022-07-21 00:30:05 JST.
    auto when = std::chrono::system_clock::from_time_t(1658331005);
    // In Los Angeles this instant is still the morning of 20 July, so reading the machine's zone
    // would give the wrong day.
    for (const char* zone : {"UTC", "America/Los_Angeles", "Europe/Berlin", "Asia/Tokyo"}) {
        setenv("TZ", zone, 1);
        // Makes the C library take up the changed TZ.
        tzset();
        ClockState state;
        DT_set(state, when);
        EXPECT_EQ(state.NowDate, (std::array<int16_t, 4>{0, 2022, 7, 21})) << zone;
        EXPECT_EQ(state.NowTime, (std::array<int16_t, 4>{0, 0, 30, 5})) << zone;
    }
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace velmora
