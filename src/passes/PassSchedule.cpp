/*
 * Flattens the searches in two rounds, satellites without a pass first, so that only the tail
 * needs sorting, and formats dates as text.
 */
#include "passes/PassSchedule.h"

#include <algorithm>
#include <cstdio>

#include "timecal/JulianDate.h"

namespace velmora {

std::vector<ScheduleEntry> timeOrdered(const std::vector<SatellitePasses>& searches) {
    std::vector<ScheduleEntry> entries;
    for (std::size_t i = 0; i < searches.size(); ++i) {
        if (searches[i].result.alwaysAbove) entries.push_back({i, nullptr});
    }
    // Entries before this index hold a null pass, which the comparison would dereference, so
    // sorting starts here: with two such satellites, at entries[2].
    const std::size_t standing = entries.size();
    for (std::size_t i = 0; i < searches.size(); ++i) {
        for (const Pass& pass : searches[i].result.passes) entries.push_back({i, &pass});
    }
    std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(standing), entries.end(),
                     [](const ScheduleEntry& a, const ScheduleEntry& b) { return a.pass->rise.jd < b.pass->rise.jd; });
    return entries;
}

std::string jstText(double jd) {
    int16_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    JD2GD2(jd, 1, year, month, day, hour, minute, second);
    // Six 16-bit numbers of at most 6 characters, 5 separators and the terminator need 42 bytes,
    // so nothing is cut off.
    char text[48];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

}  // namespace velmora
