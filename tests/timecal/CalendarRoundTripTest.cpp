// JD2GD2 undoes GD2JD2 for every day of 1900-2100 at a time of day that walks
// through every hour, minute and second, and the Julian dates of two
// consecutive days are one day apart. Calendar rules (Gregorian, 1900 not a
// leap year, 2000 one) come from the standard library's civil calendar.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>

#include "timecal/JulianDate.h"

namespace velmora {
namespace {

using Fields = std::array<int16_t, 6>;

TEST(CalendarRoundTrip, EveryDayFrom1900To2100) {
    using namespace std::chrono;
    const sys_days first = year{1900} / January / 1;
    const sys_days last = year{2100} / December / 31;
    double previousMidnight = 0;
    int dayNumber = 0;
    for (sys_days day = first; day <= last; day += days{1}, ++dayNumber) {
        const year_month_day date{day};
        const Fields t{static_cast<int16_t>(int{date.year()}), static_cast<int16_t>(unsigned{date.month()}),
                       static_cast<int16_t>(unsigned{date.day()}), static_cast<int16_t>(dayNumber % 24),
                       static_cast<int16_t>(dayNumber * 7 % 60), static_cast<int16_t>(dayNumber * 13 % 60)};
        const double jd = GD2JD2(t[0], t[1], t[2], t[3], t[4], t[5], 1);
        Fields back{};
        JD2GD2(jd, 1, back[0], back[1], back[2], back[3], back[4], back[5]);
        ASSERT_EQ(back, t) << "day " << dayNumber << ", JD " << jd;

        const double midnight = GD2JD2(t[0], t[1], t[2], 0, 0, 0, 1);
        if (dayNumber > 0) {
            ASSERT_NEAR(midnight - previousMidnight, 1.0, 1e-9) << "day " << dayNumber;
        }
        previousMidnight = midnight;
    }
}

}  // namespace
}  // namespace velmora
