// The Earth seen from a tracked satellite, the viewpoint: where its markers
// go and what its labels say. Plain C++, so the calculator reports what the
// window draws.
//
// Satellite-view frame, in mesh units (100 = the Earth's radius): the Earth
// turned about its axis by minus the viewpoint's longitude, then tilted about
// x by its latitude, so the point under the viewpoint is (0, 0, 100); X points
// east and Y north at the centre, Z from the Earth's centre to the viewpoint.
// The picture is an orthographic image of the Earth whose limb lies
// SatViewScale pixels from the centre (SatViewCenter, SatViewCenter).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "orbit/Vec3.h"
#include "platform/TranslationMark.h"
#include "run/ProgramState.h"
#include "view3d/PlotGeometry.h"
#include "view3d/ViewProjection.h"

namespace velmora {

// The drawing area of picSatView, square; SatViewCenter is half of it.
inline constexpr double kSatViewPictureSize = 197;

// The surface point at latitude lat and east longitude lon in the
// satellite-view frame of ViewpointSlot (mesh units).
Vec3 PositSetSV(const ProgramState& state, double latDeg, double lonDeg);

// SatViewGlobeRadius x SatViewCenter / the viewpoint's radius: the Earth's
// radius on the picture in pixels.
double satViewScaleOf(const ProgramState& state, int viewpoint);

// The picture of satellite-view frame points (mesh units) with the current
// SatViewScale: (SatViewCenter + X/100 SatViewScale, SatViewCenter - Y/100
// SatViewScale).
ViewProjection satViewMeshProjection(const ProgramState& state);

// The markers shaSV(0..8) are numbered as those of the 3D views.
struct SatelliteViewLayout {
    // The centre of each marker that is placed, or nothing where it is
    // hidden. Markers of satellites above TrackedCount are not touched and
    // have no entry (placed[i] false).
    std::array<std::optional<PicturePoint>, kView3DMarkerCount> centres{};
    std::array<bool, kView3DMarkerCount> placed{};
    std::string latLon;    // lblSatLL
    std::string altSpeed;  // lblSatAV
};

// Makes slot `viewpoint` (1..TrackedCount) the viewpoint: sets ViewpointSlot
// and SatViewScale and lays out the markers. A surface point is hidden on the
// far side of the Earth (behind the disc); the viewpoint itself sits at the
// centre; another satellite is placed by the direction the viewpoint sees it
// in, and hidden above the viewpoint's horizontal plane or behind the Earth's
// disc (beyond the plane through the centre facing the viewpoint). Two slots
// at the same position have no direction between them: the other is hidden.
SatelliteViewLayout layOutSatelliteView(ProgramState& state, int viewpoint);
inline constexpr const char* kSatViewLatLonTemplate = QT_TRANSLATE_NOOP("Messages", "緯度：%1度 経度：%2度");
inline constexpr const char* kSatViewAltSpeedTemplate = QT_TRANSLATE_NOOP("Messages", "高度：%1km 速度：%2km/s");

}  // namespace velmora
