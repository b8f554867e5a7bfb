/*
 * Draws the whole view from a satellite: the globe is painted on the cleared picture, then the
 * marker controls are moved to the places the layout gives them.
 */
#include "view3d/SatelliteViewDrawing.h"

#include "view3d/Wframe2.h"

namespace velmora {

SatelliteViewLayout drawSatelliteView(ProgramState& state, int viewpoint, Surface& picSatView,
                                      const View3DMarkers& shaSV) {
    picSatView.clear();
    // wframe2 takes the viewpoint from the state, and layOutSatelliteView sets it only afterwards.
    state.ViewpointSlot = static_cast<int16_t>(viewpoint);
    wframe2(state, picSatView);
    SatelliteViewLayout layout = layOutSatelliteView(state, viewpoint);
    for (int i = 0; i < kView3DMarkerCount; ++i) {
        if (!layout.placed[i]) continue;
        Marker& marker = *shaSV[i];
        const auto& centre = layout.centres[i];
        if (!centre) {
            marker.setVisible(false);
            continue;
        }
        const bool satellite = i >= 1 && i <= kMaxTracked;
        // A satellite marker 8 pixels wide starts 4 left of its point, as does a surface marker 9
        // wide.
        const double halfWidth = satellite ? marker.width() / 2 : (marker.width() - 1) / 2;
        const double halfHeight = satellite ? marker.height() / 2 : (marker.height() - 1) / 2;
        marker.move(centre->x - halfWidth, centre->y - halfHeight);
        marker.setVisible(true);
    }
    return layout;
}

}  // namespace velmora
