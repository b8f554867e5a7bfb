// The globe of the orbit window's 3D view (pic3D) and of the zoom view
// (pic3DZoom), drawn once per update before any satellite is plotted, so that
// nothing repaints the globe over the satellites' surface dots.
#pragma once

#include "run/ProgramState.h"
#include "ui/Surface.h"

namespace velmora {

// The mesh turned by slot 0's meanAnomalyNow (the Earth's turn since
// tracking start), tilted by TiltAngle, faces judged and shaded from
// SunDirection as the previous update left it (all zero before the first
// update: every front face lit). Writes BodyTableB columns 6 and 7.
// Draws grey outlines on pic3D only when `timerRunning` is false (the first
// update) or TiltChanged = 1, since pic3D keeps its globe while the traces
// build up; draws pic3DZoom always, filling the faces when SunShading = 1.
void wframe(ProgramState& state, bool timerRunning, Surface& pic3D, Surface& pic3DZoom);

}  // namespace velmora
