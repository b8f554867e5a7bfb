/*
 * Converts between calendar fields and Julian dates by floor arithmetic on doubles, in two
 * functions that undo each other to the whole second for valid fields. Both let the year begin in
 * March, so that the leap day falls at its end, and both shift by 0.375 day when zone is 1. They
 * keep no state.
 */
#include "timecal/JulianDate.h"

#include <cmath>

#include "platform/JstClock.h"
#include "platform/Numbers.h"

namespace velmora {

namespace {
constexpr double kZoneShiftDays = kJstOffsetHours / 24.0;
}

// Meeus, Astronomical Algorithms, ch. 7, without the Julian-calendar switch.
double GD2JD2(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute,
              int16_t second, int16_t zone) {
    // January and February count as months 13 and 14 of the year before. For 2000/01/01 12:00 with
    // zone 0, y = 1999 and m = 13, base = 730134 - 19 + 4 = 730119, the month term is 428 and jd =
    // 2451545.0.
    int16_t y = year;
    int16_t m = month;
    if (month <= 2) {
        y = static_cast<int16_t>(year - 1);
        m = static_cast<int16_t>(month + 12);
    }
    double a = std::floor(y / 100.0);
    double base = (std::floor(365.25 * y) - a) + std::floor(a / 4.0);
    double jd = base + std::floor(30.6001 * (m + 1)) + day + hour / 24.0 + minute / 1440.0 +
                second / 86400.0 + 1720996.5;
    if (zone == 1) jd -= kZoneShiftDays;
    return jd;
}

void JD2GD2(double jd, int16_t zone, int16_t& year, int16_t& month, int16_t& day, int16_t& hour,
            int16_t& minute, int16_t& second) {
    // The half day moves the start of a day from noon to midnight, so z numbers the day and f is
    // the part of it gone by.
    double b = jd + (zone == 1 ? 0.5 + kZoneShiftDays : 0.5);
    double z = std::floor(b);
    double f = b - z;
    double hourReal = std::floor(f * 24);
    double minuteReal = std::floor((f * 24 - hourReal) * 60);
    double secondReal = std::floor(((f * 24 - hourReal) * 60 - minuteReal) * 60 + 0.5);
    if (secondReal >= 60) {
        // Carry a rounded 60th second into the minute, hour and date.
        secondReal -= 60;
        minuteReal += 1;
        if (minuteReal >= 60) {
            minuteReal -= 60;
            hourReal += 1;
            if (hourReal >= 24) {
                hourReal -= 24;
                // The day number has to change before the calendar steps below, which then also
                // carry over the end of a month or year.
                z += 1;
            }
        }
    }
    double alpha = std::floor((z - 1867216.25) / 36524.25);
    double a = std::floor(z + 1 + alpha - std::floor(alpha / 4));
    double bb = a + 1524;
    double c = std::floor((bb - 122.1) / 365.25);
    double d = std::floor(365.25 * c);
    double e = std::floor((bb - d) / 30.6001);
    double dayReal = std::floor(bb - d - std::floor(30.6001 * e));
    // e runs from 4 for March to 15 for February, so 14 gives month 1 and the later year, c -
    // 4715.
    double monthReal = e < 13.5 ? e - 1 : e - 13;
    double yearReal = monthReal > 2.5 ? c - 4716 : c - 4715;
    year = roundToInt16(yearReal);
    month = roundToInt16(monthReal);
    day = roundToInt16(dayReal);
    hour = roundToInt16(hourReal);
    minute = roundToInt16(minuteReal);
    second = roundToInt16(secondReal);
}

}  // namespace velmora
