// The standard visual magnitudes of satellites by catalogue number: the list
// visual observers keep (stdmag.txt, one object a line in fixed columns).
//
// A standard magnitude is how bright the object looks at a range of 1,000 km
// at full phase (the Sun behind the observer). Columns, 1-based:
//   1-5    catalogue number (digits; Alpha-5 is read too)
//   34-38  standard magnitude, blank when nobody has estimated it
// Everything else on the line (flag, designator, name, sizes, comments) is
// not read. Lines may end in CR LF, LF or CR.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Result.h"

namespace velmora {

class StandardMagnitudes {
public:
    // Reads the lines of a list. A line with no magnitude in its columns,
    // a caption and a line that is no entry are skipped and counted; a later
    // line for the same number replaces an earlier one, so a user may add
    // corrections at the end.
    static StandardMagnitudes parse(std::string_view text);

    // The magnitude of a catalogue number as an element file writes it
    // (line 1, columns 3-7: digits, leading blanks or zeros, or Alpha-5).
    std::optional<double> of(std::string_view catalogNumber) const;
    // The brightest (smallest) magnitude listed: the best any unlisted object
    // could be. Nothing when the list is empty.
    std::optional<double> brightest() const { return brightest_; }

    std::size_t size() const { return byNumber_.size(); }
    std::size_t blankLines() const { return blank_; }      // an entry with no magnitude
    std::size_t skippedLines() const { return skipped_; }  // captions and malformed lines

private:
    std::unordered_map<long, double> byNumber_;
    std::optional<double> brightest_;
    std::size_t blank_ = 0;
    std::size_t skipped_ = 0;
};

// The value of a catalogue number field: up to 99999 in digits, 100000 and
// up in Alpha-5 (a letter A..Z without I and O for the ten-thousands, A = 10).
// Nothing for any other text.
std::optional<long> catalogNumberValue(std::string_view field);

enum class StandardMagnitudeFileProblem { Missing, Unreadable };

// Reads the list from a file. A file that is missing or cannot be read is a
// failure the caller notes once; every set's magnitude is then unknown.
Result<StandardMagnitudes, StandardMagnitudeFileProblem> readStandardMagnitudes(const std::string& path);

}  // namespace velmora
