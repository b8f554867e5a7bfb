// What the map's tooltip says about the point under the pointer.
#pragma once

#include <array>
#include <string>

#include "app/ProgramState.h"
#include "map/MapProjection.h"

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

// The readout of a picture with the nine markers (the map, and the 3D
// pictures and the view from a satellite, whose markers are numbered alike):
// `hint` when the pointer is on no marker; a satellite's state when it is on
// the shown marker of a tracked slot (the lowest slot wins); the name of a
// shown fixed marker when it is on one, which wins over any satellite.
// Markers of slots above TrackedCount are not looked at. Hits include the
// box's edges.
using MarkerShown = std::array<bool, kMapMarkerCount>;
std::string markerReadout(const ProgramState& state, const MapMarkerBoxes& boxes, const MarkerShown& shown,
                          const std::string& hint, double x, double y);

// The map's readout: markerReadout with the map's legend as the hint and
// every marker looked at, shown or not.
std::string mapReadout(const ProgramState& state, const MapMarkerBoxes& boxes, double x, double y);

}  // namespace velmora
