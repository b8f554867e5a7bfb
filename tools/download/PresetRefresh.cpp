/*
 * Splits the old bytes into lines that remember their own line ends, then copies them out again,
 * exchanging a pair of element lines when its catalogue number is in a lookup table. The table
 * points into the caller's sets, so no element text is copied until a pair matches.
 */
#include "PresetRefresh.h"

#include <unordered_map>

namespace velmora::download {

namespace {

struct Line {
    std::string_view text;  // without its line end
    std::string_view end;   // "\r\n", "\n", "\r" or nothing at the end of the file
};

std::vector<Line> linesOf(std::string_view bytes) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({bytes.substr(start), {}});
            break;
        }
        // "\r\n" is one break of two bytes: "a\r\nb" gives "a" with that end and "b" with none.
        // Taken as two breaks, it would put an empty line between the two lines of a set, which
        // must be neighbours to match.
        const std::size_t breakLength = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
        lines.push_back({bytes.substr(start, end - start), bytes.substr(end, breakLength)});
        start = end + breakLength;
    }
    return lines;
}

// The catalogue number of a line that starts "1 " or "2 " and is long enough
// to hold one; empty otherwise.
std::string_view numberOf(std::string_view line, char lineNumber) {
    if (line.size() < 7 || line[0] != lineNumber || line[1] != ' ') return {};
    return line.substr(2, 5);
}

}  // namespace

PresetRefresh refreshPresetBytes(std::string_view oldBytes, const std::vector<TleSet>& fresh) {
    std::unordered_map<std::string, const TleSet*> byNumber;
    // emplace keeps the first set when a number occurs twice.
    for (const TleSet& set : fresh) byNumber.emplace(catalogNumberOf(set), &set);

    PresetRefresh refresh;
    refresh.bytes.reserve(oldBytes.size());
    const std::vector<Line> lines = linesOf(oldBytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view number = numberOf(lines[i].text, '1');
        if (!number.empty() && i + 1 < lines.size() && numberOf(lines[i + 1].text, '2') == number) {
            const auto found = byNumber.find(std::string(number));
            if (found != byNumber.end()) {
                refresh.bytes += found->second->line1;
                refresh.bytes += lines[i].end;
                refresh.bytes += found->second->line2;
                refresh.bytes += lines[i + 1].end;
                ++refresh.replaced;
                ++i;
                continue;
            }
        }
        refresh.bytes += lines[i].text;
        refresh.bytes += lines[i].end;
    }
    return refresh;
}

}  // namespace velmora::download
