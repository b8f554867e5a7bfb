// The range shells of the zoom view.
#pragma once

#include "run/ProgramState.h"
#include "ui/Surface.h"

namespace velmora {

// For every tracked slot in order, the dots of its range shell
// (rangeShellDots) as single pixels on pic3DZoom in SlotColor. Runs after the
// cycle's other drawing, whether or not chkRange is ticked.
void Range3D(const ProgramState& state, Surface& pic3DZoom);

}  // namespace velmora
