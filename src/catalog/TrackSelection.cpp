/*
 * Turns ticked rows into entries; rows 7, 2, 2 give entries 3 and 8.
 */
#include "catalog/TrackSelection.h"

#include <algorithm>

#include "orbit/TrackedBody.h"

namespace velmora {

std::vector<int> selectTrackedEntries(std::span<const int> tickedRows, int catalogCount) {
    std::vector<int> rows;
    for (int row : tickedRows) {
        if (row >= 0 && row < catalogCount) rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    // Unique drops only neighbouring duplicates, hence the sort before it; cutting afterwards
    // keeps repeats from using up places.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.size() > static_cast<std::size_t>(kMaxTracked)) rows.resize(kMaxTracked);
    std::vector<int> entries;
    for (int row : rows) entries.push_back(row + 1);
    return entries;
}

}  // namespace velmora
