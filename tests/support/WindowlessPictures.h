// The orbit windows' pictures without any window: the map, the 3D view and
// the zoom view, sized as on the windows, with their markers and radius
// lines, for tests and benchmarks that run whole updates.
#pragma once

#include "tracking/OrbitDraw.h"
#include "ui/Controls.h"

namespace velmora::testing {

struct WindowlessPictures {
    Surface picMap{605, 301};
    MapMarkers shaMap = addSlotMarkers(picMap, "shaMap", 7);
    Surface pic3D{301, 301};
    View3DMarkers sha3D = addSlotMarkers(pic3D, "sha3D", 5);
    View3DLines linR3D = addSlotLines(pic3D, "linR");
    Surface pic3DZoom{197, 197};
    View3DMarkers sha3Z = addSlotMarkers(pic3DZoom, "sha3Z", 7);
    View3DLines linRZoom = addSlotLines(pic3DZoom, "linR");
    OrbitPictures all{picMap, shaMap, {pic3D, sha3D, linR3D, pic3DZoom, sha3Z, linRZoom}};
};

}  // namespace velmora::testing
