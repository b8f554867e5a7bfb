// One element set in the two-line element form: the checks of each line and
// the columns the program reads. Columns are 1-based character positions.
//
//          1         2         3         4         5         6
// 123456789012345678901234567890123456789012345678901234567890123456789
// 1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995
// 2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalog/Catalog.h"

namespace velmora {

inline constexpr std::size_t kMaxNameLength = 24;  // characters
inline constexpr std::size_t kTleLineLength = 69;  // characters

enum class LineCheck { Ok, BadLength, BadLineNumber };

// The length is tested before the line number: a line of the wrong length
// fails as such even when it starts with the right digit.
LineCheck checkTleLine(std::string_view line, char lineNumber);

// Year of the epoch from the epoch field's value and its first two columns:
// 57..99 are 1957..1999, 00..56 are 2000..2056.
int16_t epochYear(double epochDay, std::string_view twoDigitYear);

// Julian date (UT) of day `dayOfYear` of `year`; day 1.0 is 1 January 0:00 UT.
double epochJulianDate(int16_t year, double dayOfYear);

// A field with an assumed leading decimal point and a power of ten, as the
// second derivative and BSTAR are written: " 16558-3" is 0.16558e-3. Column
// 1 is the sign, 2-6 the digits, 7-8 the exponent; read leniently.
double readImpliedDecimal(std::string_view field);

// Stores catalogNumber, epochDay, epochJD, meanMotionDot, epochYear,
// epochDayOfYear, meanMotionDDot and bstar from a checked line 1.
void readTleLine1(std::string_view line, ElementSet& set);
// Stores inclination, raan, eccentricity, argPerigee, meanAnomaly and
// meanMotion from a checked line 2.
void readTleLine2(std::string_view line, ElementSet& set);

}  // namespace velmora
