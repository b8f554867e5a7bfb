// Calendar date-time <-> Julian date.
//
// Time-scale trap: with zone 1 the calendar fields are Japan Standard Time
// while the Julian date is UT, 0.375 day (9 h) apart. Every caller passes 1.
// The Gregorian calendar is used for every date, also before 1582.
#pragma once

#include <cstdint>

namespace velmora {

// Julian date (UT when zone is 1) of the calendar fields. Out-of-range fields
// act arithmetically: day 0 is the last day of the month before, second 60
// is the next minute.
double GD2JD2(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute,
              int16_t second, int16_t zone);

// Calendar fields (JST when zone is 1) of a Julian date. Hours and minutes are
// truncated and the seconds rounded; a second that rounds to 60 is carried
// into the minute, hour and date, so no clock time reads 1:56:60.
void JD2GD2(double jd, int16_t zone, int16_t& year, int16_t& month, int16_t& day, int16_t& hour,
            int16_t& minute, int16_t& second);

}  // namespace velmora
