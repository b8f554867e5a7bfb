// Reading and writing numbers the way the program's files and windows expect:
// the lenient reader used for element files, the numeric-text test used for
// typed input, the shortest decimal text and the digit-pattern formatter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Lenient number: blanks anywhere are ignored; an optional sign, digits, an
// optional decimal point with digits and an optional exponent are taken;
// reading stops at the first character that cannot continue the number.
// A text without a number gives 0.
double readNumber(std::string_view text);

// True when the whole text (blanks around it allowed) is one decimal number:
// optional sign, digits with an optional decimal point, optional exponent.
// An empty or blank text is not a number.
bool isNumericText(std::string_view text);

// The shortest decimal text that reads back as the same double, without
// exponent for ordinary magnitudes: 137.0 gives "137", -45.5 gives "-45.5".
std::string shortestDecimal(double value);

// Formats a value by a digit pattern: '0' a digit always shown, '#' a digit
// shown only when significant, '.' the decimal point, any other character
// copied. The value is rounded to the decimals the pattern shows and its sign
// stands in front of the first digit. Non-finite values give "NaN" or
// "Infinity"/"-Infinity" so a broken state is visible rather than hidden.
std::string formatPattern(double value, std::string_view pattern);

// A real stored into a 16-bit integer: rounded to the nearest whole number,
// halves to the even neighbour, clamped to the 16-bit range (NaN gives 0).
int16_t roundToInt16(double value);

}  // namespace velmora
