// The check of downloaded element data before anything is replaced. A pure
// function of the bytes received, so it can be tested and fuzzed alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ElementText.h"

namespace velmora::download {

// A calendar date in Japan time.
struct JstDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const JstDate&) const = default;
};

struct ElementCheck {
    bool ok = false;
    std::string problem;       // why the data was rejected, when !ok
    std::vector<TleSet> sets;  // the sets that passed, in the order received
    int dropped = 0;           // sets that failed a line, checksum or orbit test
};

// At most this share of the sets may fail before the whole download counts
// as damaged: one in a hundred.
inline constexpr int kMaxFailingPercent = 1;

// True when the accurate model can use the two lines as the program reads
// them: an epoch that is a day of its year, an eccentricity below 1, a mean
// motion whose orbit lies above the Earth's surface (a semi-major axis over
// its radius) and within the Earth's hold (under 1.5 million km, the radius
// of its Hill sphere), and SGP4 starting from the elements.
bool orbitIsUsable(std::string_view line1, std::string_view line2);

// Reads three-line element text (name, line 1, line 2; LF, CR LF or CR line
// ends). Each set must pass the program's own line tests (length 69, line
// number), have matching checksums on both lines, the same catalogue number
// on both and an orbit that orbitIsUsable; a set that fails is dropped and
// counted. The whole data is rejected when it holds no set (an HTML page, an
// empty body), when it ends inside a set or with a set whose lines fail (cut
// off), or when more than kMaxFailingPercent of the sets fail. Names pass
// through loaderSafeName; control characters in the lines (a NUL in the
// designator, say) become blanks.
ElementCheck checkElementData(std::string_view bytes);

// The Japan-time date of the newest epoch among the sets; nothing for none.
std::optional<JstDate> newestEpochDate(const std::vector<TleSet>& sets);

}  // namespace velmora::download
