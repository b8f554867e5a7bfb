// What the map's tooltip says about the point under the pointer.
#pragma once

#include <array>
#include <string>

#include "map/MapProjection.h"
#include "platform/TranslationMark.h"
#include "run/ProgramState.h"

namespace velmora {

// The map's markers shaMap(0..8): 1..5 the satellites of slots 1..5, and the
// fixed points below.
inline constexpr int kMapMarkerCount = 9;
inline constexpr int kPrimeMeridianMarker = 0;  // equator at longitude 0
inline constexpr int kLandmarkMarker = 6;
inline constexpr int kEquinoxMarker = 7;        // under the vernal-equinox direction
inline constexpr int kSubsolarMarker = 8;

using MapMarkerBoxes = std::array<MarkerBox, kMapMarkerCount>;

// What a pointer readout says about a satellite: its name, latitude,
// longitude, altitude and speed with their number patterns.
std::string satelliteReadout(const TrackedBody& body);
inline constexpr const char* kSatelliteReadoutTemplate =
    QT_TRANSLATE_NOOP("Messages", "%1 (緯度: %2 経度: %3 高度: %4km 速度: %5km/s)");

// A picture's nine markers as its readout sees them: the box, and whether
// the marker may be hit at all.
struct ReadoutMarker {
    MarkerBox box;
    bool hittable = true;
};
using ReadoutMarkers = std::array<ReadoutMarker, kMapMarkerCount>;

// The readout of a picture with the nine markers: `hint` when the pointer is
// on no marker; a satellite's state when it is on the marker of a tracked
// slot (the lowest slot wins); the name of a fixed marker when it is on one,
// which wins over any satellite. Markers of slots above TrackedCount and
// markers that are not hittable are not looked at.
std::string markerReadout(const ProgramState& state, const ReadoutMarkers& markers, double x,
                          double y, const std::string& hint);

// The map's readout: the legend of its dotted drawings as the hint, and every
// marker hittable, shown or not.
std::string mapReadout(const ProgramState& state, const MapMarkerBoxes& boxes, double x, double y);

}  // namespace velmora
