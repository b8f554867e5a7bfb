/*
 * Finds the pointer text for the two 3D pictures by handing markerToolTip the picture's own
 * markers and its standing hint.
 */
#include "view3d/View3DReadout.h"

#include "map/MapMarkers.h"

namespace velmora {

QString pic3DToolTip(const ProgramState& state, const View3DMarkers& sha3D, double x, double y) {
    return markerToolTip(state, sha3D, x, y, kPic3DHint, true);
}

QString zoomToolTip(const ProgramState& state, const View3DMarkers& sha3Z, double x, double y) {
    return markerToolTip(state, sha3Z, x, y, kZoomHint, true);
}

}  // namespace velmora
