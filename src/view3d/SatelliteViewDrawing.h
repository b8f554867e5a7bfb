// Drawing the view from a satellite on picSatView.
#pragma once

#include "run/ProgramState.h"
#include "ui/Surface.h"
#include "view3d/OrbitPlot.h"
#include "view3d/SatelliteView.h"

namespace velmora {

// The picture for viewpoint slot `viewpoint`: cleared, the globe as the
// viewpoint sees it (wframe2), then the markers laid out by
// layOutSatelliteView. Surface markers are centred as on the map (their
// middle pixel on the point), satellite markers by half their size. Returns
// the layout, whose texts go into the labels.
SatelliteViewLayout drawSatelliteView(ProgramState& state, int viewpoint, Surface& picSatView,
                                      const View3DMarkers& shaSV);

}  // namespace velmora
