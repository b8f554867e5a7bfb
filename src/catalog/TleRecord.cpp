#include "catalog/TleRecord.h"

#include <cmath>
#include <string>

#include "catalog/Utf8Columns.h"
#include "platform/JstClock.h"
#include "platform/Numbers.h"
#include "timecal/JulianDate.h"

namespace velmora {

namespace {

// Columns first..last of a line already known to be kTleLineLength characters
// long; plain ASCII lines (the usual case) are sliced directly.
std::string_view columns(std::string_view line, std::size_t first, std::size_t last) {
    if (line.size() == kTleLineLength) return line.substr(first - 1, last - first + 1);
    return characterColumns(line, first, last);
}

double number(std::string_view line, std::size_t first, std::size_t last) {
    return readNumber(columns(line, first, last));
}

}  // namespace

LineCheck checkTleLine(std::string_view line, char lineNumber) {
    if (characterCount(line) != kTleLineLength) return LineCheck::BadLength;
    if (line.front() != lineNumber) return LineCheck::BadLineNumber;
    return LineCheck::Ok;
}

int16_t epochYear(double epochDay, std::string_view twoDigitYear) {
    std::string year = epochDay >= 57001 ? "19" : "20";
    year += twoDigitYear;
    return roundToInt16(readNumber(year));
}

double epochJulianDate(int16_t year, double dayOfYear) {
    // 09:00 JST on 1 January is 00:00 UT, so the first term is the start of
    // the year in UT and day 1.0 adds nothing.
    return GD2JD2(year, 1, 1, kJstOffsetHours, 0, 0, 1) + dayOfYear - 1;
}

double readImpliedDecimal(std::string_view field) {
    if (field.size() < 8) return 0;
    std::string mantissa = field[0] == '-' ? "-0." : "0.";
    mantissa += field.substr(1, 5);
    return readNumber(mantissa) * std::pow(10.0, readNumber(field.substr(6, 2)));
}

void readTleLine1(std::string_view line, ElementSet& set) {
    set.catalogNumber = std::string(columns(line, 3, 7));
    set.epochDay = number(line, 19, 32);
    set.epochYear = epochYear(set.epochDay, columns(line, 19, 20));
    set.epochDayOfYear = number(line, 21, 32);
    set.epochJD = epochJulianDate(set.epochYear, set.epochDayOfYear);
    set.meanMotionDot = number(line, 34, 43);
    set.meanMotionDDot = readImpliedDecimal(columns(line, 45, 52));
    set.bstar = readImpliedDecimal(columns(line, 54, 61));
}

void readTleLine2(std::string_view line, ElementSet& set) {
    set.inclination = number(line, 9, 16);
    set.raan = number(line, 18, 25);
    // The decimal point is assumed before the first of the seven digits.
    set.eccentricity = number(line, 27, 33) * 1e-7;
    set.argPerigee = number(line, 35, 42);
    set.meanAnomaly = number(line, 44, 51);
    set.meanMotion = number(line, 53, 63);
}

}  // namespace velmora
