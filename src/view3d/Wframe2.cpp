/*
 * Draws the globe for the view from the satellite in ViewpointSlot, overwriting the face columns
 * that the 3D views also use.
 */
#include "view3d/Wframe2.h"

#include "view3d/GlobeDrawing.h"
#include "view3d/GlobeMesh.h"
#include "view3d/SatelliteView.h"
#include "view3d/ViewProjection.h"

namespace velmora {

void wframe2(ProgramState& state, Surface& picSatView) {
    const TrackedBody& v = state.TrackSlot[state.ViewpointSlot];
    // Stored first because satViewMeshProjection reads it below.
    state.SatViewScale = satViewScaleOf(state, state.ViewpointSlot);
    const MeshVertices vertices = turnMesh(state, -v.longitude, v.latitude);
    // The subsolar point in this view's frame serves as the sun vector; its length does not
    // matter.
    orientFaces(state, vertices, PositSetSV(state, state.SubsolarLat, -state.SubsolarLon));
    drawFrontFaces(state, vertices, satViewMeshProjection(state), state.SunShading == 1, picSatView);
}

}  // namespace velmora
