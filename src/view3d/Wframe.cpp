/*
 * Turns the mesh once and draws it on both 3D pictures, since they share one view direction and
 * differ only in centre and scale.
 */
#include "view3d/Wframe.h"

#include "orbit/Constants.h"
#include "view3d/GlobeDrawing.h"
#include "view3d/GlobeMesh.h"
#include "view3d/ViewProjection.h"

namespace velmora {

void wframe(ProgramState& state, bool timerRunning, Surface& pic3D, Surface& pic3DZoom) {
    const MeshVertices vertices =
        turnMesh(state, state.TrackSlot[0].meanAnomalyNow, state.TiltAngle);
    const Vec3 sun{state.SunDirection[1], state.SunDirection[2], state.SunDirection[3]};
    // Must come before either drawing, which reads the flags and colours written here.
    orientFaces(state, vertices, sun);
    if (!timerRunning || state.TiltChanged == 1) {
        drawFrontFaces(state, vertices, meshProjection(pic3DProjection(state), kEarthRadius),
                       false, pic3D);
    }
    drawFrontFaces(state, vertices, meshProjection(zoomProjection(state), kEarthRadius),
                   state.SunShading == 1, pic3DZoom);
}

}  // namespace velmora
