// Element sets as text: the three lines of one set, the line checksum, and
// the bytes of an element file as the program reads it.
//
//          1         2         3         4         5         6
// 123456789012345678901234567890123456789012345678901234567890123456789
// 1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995
// 2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::download {

struct TleSet {
    std::string name;   // UTF-8, at most 24 characters
    std::string line1;  // 69 characters
    std::string line2;  // 69 characters
};

// The checksum digit of a TLE line: the sum of the digits of columns 1-68,
// each minus sign counting 1, modulo 10.
int tleChecksum(std::string_view line);
// True when column 69 holds the checksum of columns 1-68.
bool checksumMatches(std::string_view line);

// A satellite name the loader reads back whole: the characters that end a
// field for its reader (comma, double quote, carriage return, line feed) and
// every other control character (a NUL, a tab) become blanks, bytes that are
// not UTF-8 become '?', and a name longer than the loader takes loses its
// trailing blanks and then its excess.
std::string loaderSafeName(std::string_view raw);

// Columns 3-7 of line 1: the catalogue number as written (Alpha-5 included).
std::string catalogNumberOf(const TleSet& set);

// The element file the loader reads: name, line 1, line 2 per set, in the
// Japanese code page with CR LF line ends.
std::string elementFileBytes(const std::vector<TleSet>& sets);

}  // namespace velmora::download
