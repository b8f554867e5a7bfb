/*
 * Turns finished pass searches into text: fixed-width tables, JSON arrays with one object a line,
 * and short notes on satellites or sets that gave no result. The functions keep no state and print
 * nothing; they return strings for the caller to write. Passes of chosen satellites are first put
 * in order by timeOrdered, whose entries point back into the searches by index, while the passes
 * of a TonightResult are taken in the order they come and point into the element sets the same
 * way. So the searches, ages and sets handed in must be the ones those indexes were made for.
 */
#include "PassReport.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "JsonText.h"
#include "catalog/Utf8Columns.h"
#include "orbit/ElementAge.h"

namespace velmora::calc {

namespace {

constexpr std::size_t kNameColumns = 24;  // the longest name an element file holds

// Pads by characters, not bytes, so a name with multi-byte characters still lines up. "satellite"
// has 9 and gets 15 spaces. The comparison comes before the subtraction because the unsigned
// difference would wrap for a name over 24, which is returned unpadded.
std::string padded(const std::string& name) {
    const std::size_t count = characterCount(name);
    return name + std::string(count < kNameColumns ? kNameColumns - count : 0, ' ');
}

// `format` must take exactly one double. It may also carry the gap before a column, as "  %5.1f"
// does; text beyond 31 characters is cut off.
std::string fixed(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A value right-aligned under the caption 明るさ (six columns wide).
std::string rightAligned(const std::string& value) {
    // Bytes equal columns here because the values are plain ASCII: "-2.7" gets two spaces, "?"
    // five.
    return std::string(value.size() < 6 ? 6 - value.size() : 0, ' ') + value;
}

// Degrees to a hundredth: finer than the search's own accuracy.
std::string degrees(double value) { return fixed("%.2f", value); }

// A visible pass's brightness in the tables, right-aligned under 明るさ (six
// columns wide): "-2.7", or "?" when the satellite's standard magnitude is
// unknown. A pass that is not visible has none.
std::string magnitudeCell(const std::optional<double>& magnitude) {
    // Adding 0.0 turns a negative zero into plain zero, which prints without a sign.
    return rightAligned(magnitude ? fixed("%.1f", *magnitude + 0.0) : "?");
}

// The same in JSON: null when unknown or not visible.
std::string magnitudeJson(const std::optional<double>& magnitude) {
    return magnitude ? fixed("%.1f", *magnitude + 0.0) : "null";
}

// One JSON array of objects, one a line.
std::string jsonArray(const std::vector<std::string>& objects) {
    // No objects give "[]" on one line; two give "[", the first with a comma after it, the second,
    // then "]", each on its own line.
    std::string out = "[";
    for (std::size_t i = 0; i < objects.size(); ++i) out += (i == 0 ? "\n" : ",\n") + objects[i];
    return out + (objects.empty() ? "]\n" : "\n]\n");
}

// For a name of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so the result
// is empty.
std::string trimmedName(const ElementSet& set) { return set.name.substr(0, set.name.find_last_not_of(' ') + 1); }

// The sets SGP4 refuses at their epoch, whatever its reason.
constexpr const char* kRefusedReason = "elements SGP4 cannot use";

// Returns string literals, so SkipReason can keep the bare pointer.
const char* reasonOf(Sgp4Error error) {
    switch (error) {
        case Sgp4Error::MeanEccentricity: return "mean eccentricity out of range";
        case Sgp4Error::MeanMotion: return "mean motion not above zero";
        case Sgp4Error::PerturbedEccentricity: return "eccentricity with the periodics out of range";
        case Sgp4Error::SemiLatusRectum: return "semi-latus rectum below zero";
        case Sgp4Error::Decayed: return "the orbit has decayed";
        case Sgp4Error::EpochNotADate: return "the epoch is not a real date";
        case Sgp4Error::FarFromEpoch: return "more than 50 years from the epoch";
        case Sgp4Error::None: break;
    }
    return "no error";
}

struct SkipReason {
    std::size_t sets;
    const char* reason;
};

// Refused sets come first and only when there are some; the reasons in `unplaced` follow in that
// container's own order.
std::vector<SkipReason> skipReasons(const TonightResult& tonight) {
    std::vector<SkipReason> out;
    if (tonight.refused > 0) out.push_back({tonight.refused, kRefusedReason});
    for (const auto& [error, sets] : tonight.unplaced) out.push_back({sets, reasonOf(error)});
    return out;
}

}  // namespace

// Rounds before testing for zero: -0.04 becomes -0.4 tenths and rounds to -0.0, which equals 0 and
// is replaced by 0.0. Formatting -0.04 directly would print "-0.0". Halves round away from zero,
// so 2.25 gives "2.3".
std::string ageDays(double days) {
    const double tenths = std::round(days * 10);
    return fixed("%.1f", tenths == 0 ? 0.0 : tenths / 10);
}

// Meant for a satellite whose `failure` is set; with None the reason would read "no error". A
// failedJd means positions were found up to that moment, so the note gives the time instead of
// rejecting the elements outright.
std::string failureNote(const SatellitePasses& satellite) {
    const std::string reason = reasonOf(satellite.failure);
    if (satellite.result.failedJd) {
        return satellite.name + ": no position from " + jstText(*satellite.result.failedJd) + " JST on (" + reason +
               ")";
    }
    return satellite.name + ": SGP4 cannot use these elements (" + reason + ")";
}

std::string passTable(const std::vector<SatellitePasses>& searches, double minElevation) {
    // The header takes 111 bytes in UTF-8, so a new column needs a larger buffer. The Japanese
    // caption stands last and unpadded because printf widths count bytes.
    char header[128];
    std::snprintf(header, sizeof header, "  %-19s  %5s  %-19s  %5s  %4s  %-19s  %5s  %-7s  %s\n", "rise (JST)", "az",
                  "culmination (JST)", "az", "elev", "set (JST)", "az", "visible", "明るさ");
    std::string out = padded("satellite") + header;
    for (const ScheduleEntry& entry : timeOrdered(searches)) {
        const SatellitePasses& satellite = searches[entry.satellite];
        out += padded(satellite.name);
        if (!entry.pass) {
            // An entry without a pass stands for a satellite that stays above the limit, so
            // alwaysAbove is read without a check.
            const PassPoint& at = *satellite.result.alwaysAbove;
            out += "  always above, at azimuth " + fixed("%.1f", at.azimuth) + " elevation " +
                   fixed("%.1f", at.elevation) + "\n";
            continue;
        }
        const Pass& p = *entry.pass;
        // The widths repeat those of the header. "  yes      " is 11 columns, the same as the gap,
        // the 7-column "visible" and the next gap, so the magnitude starts under its caption.
        out += "  " + jstText(p.rise.jd) + fixed("  %5.1f", p.rise.azimuth) + "  " + jstText(p.culmination.jd) +
               fixed("  %5.1f", p.culmination.azimuth) + fixed("  %4.1f", p.culmination.elevation) + "  " +
               jstText(p.set.jd) + fixed("  %5.1f", p.set.azimuth) + (p.visible ? "  yes      " + magnitudeCell(p.magnitude) : "  no") + "\n";
    }
    for (const SatellitePasses& satellite : searches) {
        // A satellite SGP4 gave up on has its note on the error output instead.
        if (satellite.result.passes.empty() && !satellite.result.alwaysAbove && satellite.failure == Sgp4Error::None) {
            // %g drops needless zeros: 10 prints as "10", 7.5 as "7.5".
            out += padded(satellite.name) + "  no pass above " + fixed("%g", minElevation) + " deg\n";
        }
    }
    return out;
}

// `elementAgeDays` needs an entry for every satellite index, as it is read without a bounds check.
// A satellite with no pass and not always above adds no object.
std::string passJson(const std::vector<SatellitePasses>& searches, const std::vector<double>& elementAgeDays) {
    std::vector<std::string> objects;
    for (const ScheduleEntry& entry : timeOrdered(searches)) {
        const SatellitePasses& satellite = searches[entry.satellite];
        ObjectWriter o;
        // ObjectWriter inserts values as they are, so text must go through quoted, while numbers,
        // true, false and null are passed bare.
        o.field("sat", quoted(satellite.name));
        // The two kinds of object have different fields; a reader tells them apart by
        // "alwaysAbove", which is present only in the second.
        if (entry.pass) {
            const Pass& p = *entry.pass;
            o.field("rise", quoted(jstText(p.rise.jd)));
            o.field("riseAz", degrees(p.rise.azimuth));
            o.field("culmination", quoted(jstText(p.culmination.jd)));
            o.field("culminationAz", degrees(p.culmination.azimuth));
            o.field("maxElevation", degrees(p.culmination.elevation));
            o.field("set", quoted(jstText(p.set.jd)));
            o.field("setAz", degrees(p.set.azimuth));
            o.field("visible", p.visible ? "true" : "false");
            o.field("magnitude", magnitudeJson(p.magnitude));
        } else {
            const PassPoint& at = *satellite.result.alwaysAbove;
            o.field("alwaysAbove", "true");
            o.field("azimuth", degrees(at.azimuth));
            o.field("elevation", degrees(at.elevation));
        }
        o.field("elementAgeDays", ageDays(elementAgeDays[entry.satellite]));
        objects.push_back(o.close());
    }
    return jsonArray(objects);
}

std::string tonightTable(const TonightResult& tonight, std::span<const ElementSet> sets) {
    char header[160];
    std::snprintf(header, sizeof header, "  %-6s  %-19s  %-19s  %4s  %-19s  %-19s  %4s  %-19s  %s\n", "number",
                  "visible from (JST)", "visible to (JST)", "elev", "rise (JST)", "culmination (JST)", "elev",
                  "set (JST)", "明るさ");
    std::string out = padded("satellite") + header;
    for (const TonightPass& found : tonight.passes) {
        const ElementSet& set = sets[found.set];
        const Pass& p = found.pass;
        // Holds the gap and up to 13 characters of the number; shorter ones are filled to 6
        // columns, so "25544" gets one space after it.
        char number[16];
        std::snprintf(number, sizeof number, "  %-6s", set.catalogNumber.c_str());
        // The first elevation is the highest within the visible part, the second that of the whole
        // pass, so they can differ.
        out += padded(trimmedName(set)) + number + "  " + jstText(found.visibleStart.jd) + "  " +
               jstText(found.visibleEnd.jd) + fixed("  %4.1f", found.visibleHighest.elevation) + "  " +
               jstText(p.rise.jd) + "  " + jstText(p.culmination.jd) + fixed("  %4.1f", p.culmination.elevation) +
               "  " + jstText(p.set.jd) + "  " + magnitudeCell(found.magnitude) + "\n";
    }
    return out;
}

std::string tonightJson(const TonightResult& tonight, std::span<const ElementSet> sets, double fromJd) {
    std::vector<std::string> objects;
    for (const TonightPass& found : tonight.passes) {
        const ElementSet& set = sets[found.set];
        const Pass& p = found.pass;
        ObjectWriter o;
        o.field("sat", quoted(trimmedName(set)));
        // Quoted as text, so leading zeros in the number survive.
        o.field("number", quoted(set.catalogNumber));
        o.field("rise", quoted(jstText(p.rise.jd)));
        o.field("culmination", quoted(jstText(p.culmination.jd)));
        o.field("set", quoted(jstText(p.set.jd)));
        o.field("maxElevation", degrees(p.culmination.elevation));
        o.field("visibleStart", quoted(jstText(found.visibleStart.jd)));
        o.field("visibleEnd", quoted(jstText(found.visibleEnd.jd)));
        o.field("visibleMaxElevation", degrees(found.visibleHighest.elevation));
        o.field("magnitude", magnitudeJson(found.magnitude));
        // The age is taken at `fromJd`, not at the pass, so all passes of one set show the same
        // age.
        o.field("elementAgeDays", ageDays(elementAge(set.epochJD, set.meanMotion, fromJd).days));
        objects.push_back(o.close());
    }
    return jsonArray(objects);
}

std::string tonightSkipNote(const TonightResult& tonight, std::size_t setCount) {
    const std::vector<SkipReason> reasons = skipReasons(tonight);
    std::string why;
    // A single reason needs no count of its own, since the total opens the note. With no reasons
    // the text falls back to kRefusedReason, so the brackets are never empty.
    if (reasons.size() <= 1) {
        why = reasons.empty() ? kRefusedReason : reasons.front().reason;
    } else {
        for (const SkipReason& r : reasons) {
            why += (why.empty() ? "" : ", ") + std::string(r.reason) + ": " + std::to_string(r.sets);
        }
    }
    return std::to_string(tonight.skipped()) + " of " + std::to_string(setCount) + " sets skipped (" + why + ")";
}

}  // namespace velmora::calc
