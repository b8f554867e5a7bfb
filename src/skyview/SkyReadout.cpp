/*
 * Finds the satellite marker under the pointer and returns its readout text.
 */
#include "skyview/SkyReadout.h"

#include <algorithm>

#include "map/MapReadout.h"

namespace velmora {

std::string skyReadout(const ProgramState& state, const std::array<MarkerBox, kMaxTracked + 1>& boxes,
                       const std::array<bool, kMaxTracked + 1>& legendShown, double x, double y) {
    const int tracked = std::clamp<int>(state.TrackedCount, 0, kMaxTracked);
    // Ascending order with an immediate return is what lets the lowest slot win an overlap.
    for (int i = 1; i <= tracked; ++i) {
        if (legendShown[i] && boxHit(boxes[i], x, y)) return satelliteReadout(state.TrackSlot[i]);
    }
    return {};
}

}  // namespace velmora
