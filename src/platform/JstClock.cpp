/*
 * Converts between instants and JST calendar fields by moving the time nine hours and working in
 * UTC, so the machine's zone setting has no effect.
 */
#include "platform/JstClock.h"

#include <ctime>

namespace velmora {

CalendarFields jstFields(std::chrono::system_clock::time_point when) {
    std::time_t jst = std::chrono::system_clock::to_time_t(when) + kJstOffsetHours * 3600;
    std::tm tm {};
    gmtime_r(&jst, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::chrono::system_clock::time_point jstInstant(const CalendarFields& fields) {
    using namespace std::chrono;
    const sys_days date{year{fields.year} / month{static_cast<unsigned>(fields.month)} /
                        day{static_cast<unsigned>(fields.day)}};
    // Hours may go below zero: 03:00 gives -6, which ends at 21:00 UTC on the day before.
    return date + hours{fields.hour - kJstOffsetHours} + minutes{fields.minute} + seconds{fields.second};
}

CalendarFields jstNow() { return jstFields(std::chrono::system_clock::now()); }

}  // namespace velmora
