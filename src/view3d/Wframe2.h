// The globe as the viewpoint of the view from a satellite sees it.
#pragma once

#include "run/ProgramState.h"
#include "ui/Surface.h"

namespace velmora {

// Sets SatViewScale for ViewpointSlot, then draws the mesh on picSatView
// turned by minus the viewpoint's longitude and tilted by its latitude (the
// satellite-view frame), faces judged and shaded from the subsolar point
// carried into that frame: the near hemisphere's grey outlines, its faces
// first filled white (lit) or grey (unlit) when SunShading = 1. Writes
// BodyTableB columns 6 and 7.
void wframe2(ProgramState& state, Surface& picSatView);

}  // namespace velmora
