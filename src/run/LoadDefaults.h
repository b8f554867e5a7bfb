// What a successful element load sets besides the catalogue: the display
// geometry derived from the drawing sizes and the defaults of a new run.
// The widget side (list tooltip, tilt scroll bar and label, timer interval,
// closing the choice window) uses the constants below.
#pragma once

#include "run/ProgramState.h"

namespace velmora {

// Inner drawing sizes in pixels of the surfaces the geometry is taken from.
struct DrawingSizes {
    double mapWidth = 605;    // picMap
    double mapHeight = 301;
    double view3dWidth = 301;  // pic3D, square
    double zoomWidth = 197;    // pic3DZoom, square
};

inline constexpr int kTraceIntervalAfterLoadMs = 5000;
inline constexpr double kTiltAfterLoad = 30;  // deg

// Sets MapCenterX/Y, Globe3DCenter and Globe3DScale (45000 km to the edge),
// ZoomCenter and ZoomScale (10000 km to the edge), TiltAngle, the Earth's
// radius in the satellite view, SlotColor and SunShading.
void finishCatalogLoad(ProgramState& state, const DrawingSizes& sizes = {});

}  // namespace velmora
