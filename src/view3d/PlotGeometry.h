// Where the satellites, the reference points and the range shells fall on
// the two pictures of the 3D views (pic3D and pic3DZoom), as picture points
// before any rounding. The drawing (OrbitPlot.h, Range3D.h) and the
// calculator's view report both take their points from here.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "orbit/ReferenceMarkers.h"
#include "run/ProgramState.h"
#include "view3d/ViewProjection.h"

namespace velmora {

// Marker numbers of the 3D views' arrays: 1..5 the satellites of slots 1..5.
inline constexpr int kView3DMarkerCount = 9;
inline constexpr int kPrimeMeridian3D = 0;
inline constexpr int kLandmark3D = 6;
inline constexpr int kEquinox3D = 7;
inline constexpr int kSubsolar3D = 8;

// Slot k's place in both pictures, from its view3dX/Y/Z.
struct SlotPlot {
    bool hidden = false;            // behind the globe's disc: nothing shows
    PicturePoint on3D;              // marker centre, trace pixel, radius line end
    PicturePoint onZoom;            // marker centre, radius line end
    // The point of the globe's surface under the satellite, when the
    // satellite is on the near side (Z >= 0) and not hidden.
    std::optional<PicturePoint> zoomDot;
};
SlotPlot slotPlot(const ProgramState& state, int k);

// One reference marker: the same point in both pictures, or hidden.
struct ReferencePlot {
    int marker = 0;
    bool hidden = false;
    PicturePoint on3D;
    PicturePoint onZoom;
};
// The four reference markers in the order they are placed: the prime
// meridian on the equator (0), the vernal equinox (7), the subsolar point (8)
// and the landmark (6).
std::array<ReferencePlot, 4> referencePlots(const ProgramState& state,
                                            const ReferencePoints& points);

// Slot k's range shell on pic3DZoom: the circle of the satellite's horizon on
// the globe (angular radius Acos(EarthRadius / radius) around the point under
// it, both taken in the 3D view frame), 361 points one degree apart, of which
// those on the front hemisphere (Z >= 0), in order.
std::vector<PicturePoint> rangeShellDots(const ProgramState& state, int k);

}  // namespace velmora
