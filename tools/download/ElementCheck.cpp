#include "ElementCheck.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ByteText.h"
#include "catalog/TleRecord.h"
#include "orbit/AccurateModel.h"
#include "orbit/Sgp4.h"
#include "platform/Numbers.h"
#include "timecal/JulianDate.h"

namespace velmora::download {

namespace {

// The Earth's Hill sphere (km): beyond it the Sun, not the Earth, holds an orbit.
constexpr double kHillRadiusKm = 1.5e6;

bool isBlank(std::string_view line) { return trimmed(line).empty(); }

bool isAscii(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A TLE line is plain ASCII, so its columns are its bytes.
bool goodLine(std::string_view line, char lineNumber) {
    return isAscii(line) && checkTleLine(line, lineNumber) == LineCheck::Ok && checksumMatches(line);
}

bool goodSet(std::string_view line1, std::string_view line2) {
    return goodLine(line1, '1') && goodLine(line2, '2') && line1.substr(2, 5) == line2.substr(2, 5);
}

// The line with its control characters blanked: the checksum does not count
// them, and the loader would carry them into names and lists.
std::string printable(std::string_view line) {
    std::string out(line);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return out;
}

// A line that could start the lines of a set: "1 " or "2 ".
bool startsLine(std::string_view line, char lineNumber) {
    return line.size() >= 2 && line[0] == lineNumber && line[1] == ' ';
}

}  // namespace

bool orbitIsUsable(std::string_view line1, std::string_view line2) {
    ElementSet set;
    readTleLine1(line1, set);
    readTleLine2(line2, set);
    if (!(set.meanMotion > 0)) return false;
    const double radPerSec = set.meanMotion * 2 * std::numbers::pi / 86400;
    const double semiMajorAxisKm = std::cbrt(kWgs72Mu / (radPerSec * radPerSec));
    if (!(semiMajorAxisKm > kWgs72RadiusKm && semiMajorAxisKm < kHillRadiusKm)) return false;
    return Sgp4::create(sgp4ElementsOf(set)).propagator.has_value();
}

ElementCheck checkElementData(std::string_view bytes) {
    ElementCheck check;
    std::vector<std::string_view> lines = splitLines(bytes);
    while (!lines.empty() && isBlank(lines.back())) lines.pop_back();

    bool lastFailed = false;
    std::size_t i = 0;
    while (i < lines.size()) {
        if (isBlank(lines[i])) {
            ++i;
            continue;
        }
        if (lines.size() - i < 3) {
            // Two lines left after sets were read is a set cut short; before
            // any set they are just not element data.
            if (check.sets.empty()) break;
            check.problem = "the data ends inside an element set";
            check.sets.clear();
            return check;
        }
        const std::string_view name = lines[i], line1 = lines[i + 1], line2 = lines[i + 2];
        if (goodSet(line1, line2)) {
            // Whole lines with an orbit no model can use: dropped, not cut off.
            if (orbitIsUsable(line1, line2)) {
                check.sets.push_back({loaderSafeName(name), printable(line1), printable(line2)});
            } else {
                ++check.dropped;
            }
            lastFailed = false;
            i += 3;
            continue;
        }
        // A failing set: skip it whole when its lines are where they belong,
        // otherwise look for the next name line line by line, counting the
        // stretch once.
        if (!lastFailed || startsLine(line1, '1')) ++check.dropped;
        lastFailed = true;
        i += startsLine(line1, '1') && startsLine(line2, '2') ? 3 : 1;
    }

    if (check.sets.empty()) {
        check.problem = "the data holds no element set";
    } else if (lastFailed) {
        check.problem = "the data ends with a damaged element set (cut off?)";
    } else {
        const long total = static_cast<long>(check.sets.size()) + check.dropped;
        if (static_cast<long>(check.dropped) * 100 > total * kMaxFailingPercent) {
            check.problem = std::to_string(check.dropped) + " of " + std::to_string(total) +
                            " element sets fail their checks";
        } else {
            check.ok = true;
            return check;
        }
    }
    check.sets.clear();
    return check;
}

std::optional<JstDate> newestEpochDate(const std::vector<TleSet>& sets) {
    std::optional<double> newest;
    for (const TleSet& set : sets) {
        ElementSet elements;
        readTleLine1(set.line1, elements);
        // Only a real day of the year names a date; anything else is ignored.
        const double dayOfYear = readNumber(std::string_view(set.line1).substr(20, 12));
        if (!(dayOfYear >= 1 && dayOfYear < 367)) continue;
        if (!newest || elements.epochJD > *newest) newest = elements.epochJD;
    }
    if (!newest) return std::nullopt;
    int16_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    JD2GD2(*newest, 1, year, month, day, hour, minute, second);
    return JstDate{year, month, day};
}

}  // namespace velmora::download
