/*
 * Paints the range shell of each tracked satellite pixel by pixel; the loop is bounded by
 * kMaxTracked too, so a larger TrackedCount cannot run past the slots.
 */
#include "view3d/Range3D.h"

#include "ui/Palette.h"
#include "view3d/PlotGeometry.h"

namespace velmora {

void Range3D(const ProgramState& state, Surface& pic3DZoom) {
    for (int k = 1; k <= state.TrackedCount && k <= kMaxTracked; ++k) {
        const QColor colour = Palette::color(state.SlotColor[static_cast<std::size_t>(k)]);
        for (const PicturePoint& dot : rangeShellDots(state, k)) pic3DZoom.setPixel(dot.x, dot.y, colour);
    }
}

}  // namespace velmora
