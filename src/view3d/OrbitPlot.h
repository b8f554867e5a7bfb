// The satellites and the reference points in the 3D view (pic3D) and the
// zoom view (pic3DZoom): markers, radius lines, the orbit traces that build
// up on pic3D and the black dot under each satellite on the zoom globe.
#pragma once

#include <array>

#include "orbit/ReferenceMarkers.h"
#include "run/ProgramState.h"
#include "ui/Surface.h"
#include "view3d/PlotGeometry.h"

namespace velmora {

using View3DMarkers = std::array<Marker*, kView3DMarkerCount>;
using View3DLines = std::array<LineControl*, kView3DMarkerCount>;

// The two pictures with their markers (sha3D, sha3Z) and line controls (linR
// of each picture). The windows own them; the plots only draw, move and show.
struct View3DPictures {
    Surface& pic3D;
    const View3DMarkers& sha3D;
    const View3DLines& linR3D;
    Surface& pic3DZoom;
    const View3DMarkers& sha3Z;
    const View3DLines& linRZoom;
};

// Centres the marker on `at` by its current size ((w - 1) / 2 left of it,
// (h - 1) / 2 above it) and shows it.
void centreMarker(Marker& marker, const PicturePoint& at);

// Satellite slot k (1..5) after its propagation. Hidden behind the globe: its
// markers and radius lines are hidden and nothing is drawn. Otherwise: both
// markers placed, the trace pixel on pic3D in SlotColor(k), both radius lines
// from the picture's centre to the satellite, and on the near side a black
// dot of radius 2 on the zoom globe under it.
void plotSlot3D(const ProgramState& state, int k, const View3DPictures& pictures);

// The reference markers 0, 7, 8, 6 (PlotGeometry.h) placed on both pictures
// or hidden behind the globe; their radius lines always stay hidden.
void placeReferenceMarkers3D(const ProgramState& state, const ReferencePoints& points,
                             const View3DPictures& pictures);

}  // namespace velmora
