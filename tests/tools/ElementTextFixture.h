// Element text for the download tests: sets made from the ISS element set of
// the shipped preset file, each with its own catalogue number and epoch and
// with both checksums made to match.
//
//          1         2         3         4         5         6
// 123456789012345678901234567890123456789012345678901234567890123456789
// 1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995
// 2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884
#pragma once

#include <cstdio>
#include <string>

#include "ElementText.h"

namespace velmora::testing {

inline std::string withChecksum(std::string line) {
    line.resize(68);
    return line + static_cast<char>('0' + download::tleChecksum(line));
}

// One set: name, line 1 and line 2 with LF line ends, as CelesTrak sends them.
inline std::string elementSetText(const std::string& name, int catalogNumber,
                                  const std::string& epoch = "26233.53315667") {
    char number[8];
    std::snprintf(number, sizeof number, "%05d", catalogNumber);
    std::string line1 = "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995";
    std::string line2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884";
    line1.replace(2, 5, number);
    line2.replace(2, 5, number);
    line1.replace(18, 14, epoch);
    std::string padded = name;
    padded.resize(24, ' ');
    return padded + "\n" + withChecksum(line1) + "\n" + withChecksum(line2) + "\n";
}

// `count` sets numbered first, first + 1, ...; the set at `newestIndex` (if
// any) carries `newestEpoch`.
inline std::string catalogueText(int count, int first = 10000, int newestIndex = -1,
                                 const std::string& newestEpoch = "26233.53315667") {
    std::string text;
    for (int k = 0; k < count; ++k) {
        text += elementSetText("SAT " + std::to_string(first + k), first + k,
                               k == newestIndex ? newestEpoch : "26233.53315667");
    }
    return text;
}

// Where line `lineNumber` (0 the name, 1 or 2) of set `index` starts.
inline std::size_t lineStart(const std::string& text, int index, int lineNumber) {
    std::size_t pos = 0;
    for (int skip = 0; skip < index * 3 + lineNumber; ++skip) pos = text.find('\n', pos) + 1;
    return pos;
}

// Breaks the checksum of line `lineNumber` (1 or 2) of set `index`.
inline std::string withBadChecksum(std::string text, int index, int lineNumber) {
    char& digit = text[lineStart(text, index, lineNumber) + 68];
    digit = digit == '9' ? '0' : static_cast<char>(digit + 1);
    return text;
}

// Line `lineNumber` (1 or 2) of set `index` with `value` from column
// `firstColumn` on and its checksum made to match again.
inline std::string withColumns(std::string text, int index, int lineNumber, std::size_t firstColumn,
                               const std::string& value) {
    const std::size_t start = lineStart(text, index, lineNumber);
    text.replace(start + firstColumn - 1, value.size(), value);
    text.replace(start, 69, withChecksum(text.substr(start, 68)));
    return text;
}

}  // namespace velmora::testing
