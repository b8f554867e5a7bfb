// What the sky chart's tooltip says about the point under the pointer.
#pragma once

#include <array>
#include <string>

#include "map/MapProjection.h"
#include "run/ProgramState.h"

namespace velmora {

// The satellite whose marker lies under (x, y), edges included, among slots
// 1..TrackedCount whose legend is shown; the lowest slot wins where markers
// overlap. Empty when the pointer is on no such marker: the chart has no
// standing hint. Element 0 of both arrays is unused.
std::string skyReadout(const ProgramState& state, const std::array<MarkerBox, kMaxTracked + 1>& boxes,
                       const std::array<bool, kMaxTracked + 1>& legendShown, double x, double y);

}  // namespace velmora
