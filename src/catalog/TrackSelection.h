// Which ticked satellites are tracked: the first five in list order.
#pragma once

#include <span>
#include <vector>

namespace velmora {

// Catalogue entries (1-based) for the ticked list rows (0-based, any order),
// in list order, at most five. Rows outside 0..catalogCount-1 are ignored;
// ticks after the fifth are ignored without a message.
std::vector<int> selectTrackedEntries(std::span<const int> tickedRows, int catalogCount);

}  // namespace velmora
