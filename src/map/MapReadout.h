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

// The legend when the pointer is on no marker; a satellite's state when it is
// on the marker of a tracked slot (the lowest slot wins); the name of a fixed
// marker when it is on one, which wins over any satellite. Markers of slots
// above TrackedCount are not looked at; the fixed ones always are, shown or not.
std::string mapReadout(const ProgramState& state, const MapMarkerBoxes& boxes, double x, double y);

}  // namespace velmora
