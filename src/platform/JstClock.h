// The program's local time. Every clock reading is Japan Standard Time
// (UTC+9), whatever zone the machine is set to, because all the program's
// calendar fields are taken to be JST.
#pragma once

#include <chrono>

namespace velmora {

// Japan Standard Time is UT + 9 h: the one offset every conversion uses.
inline constexpr int kJstOffsetHours = 9;

struct CalendarFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The calendar fields of `when` in Japan Standard Time.
CalendarFields jstFields(std::chrono::system_clock::time_point when);

// The moment of calendar fields read as Japan Standard Time.
std::chrono::system_clock::time_point jstInstant(const CalendarFields& fields);

// Now, in Japan Standard Time.
CalendarFields jstNow();

}  // namespace velmora
