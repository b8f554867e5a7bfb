// The map's nine markers: placing them on map points, and the tooltip read
// from their boxes.
#pragma once

#include <QString>

#include <array>
#include <string>

#include "map/MapProjection.h"
#include "map/MapReadout.h"
#include "run/ProgramState.h"
#include "ui/Surface.h"

namespace velmora {

// shaMap(0..8), indexed as in MapReadout.h. The orbit window makes them on
// its map surface and owns them; the map code only moves and shows them.
// Every function taking MapMarkers needs all nine.
using MapMarkers = std::array<Marker*, kMapMarkerCount>;

// Centres the marker on `at` by its current size and shows it.
void placeMarker(Marker& marker, const MapPoint& at);

// The fixed markers, in this order: the equator at the prime meridian, the
// landmark, the vernal-equinox direction and the subsolar point.
void placeFixedMarkers(const ProgramState& state, const MapMarkers& shaMap);

// The tooltip of a picture with nine markers laid out as the map's (1..5
// satellites, 0 and 6..8 fixed points) for the pointer at (x, y) in its
// pixels (markerReadout). With `onlyShown`, hidden markers never hit.
QString markerToolTip(const ProgramState& state, const MapMarkers& markers, double x, double y,
                      const std::string& hint, bool onlyShown);

// The map's tooltip for the pointer at (x, y) in map pixels.
QString mapToolTip(const ProgramState& state, const MapMarkers& shaMap, double x, double y);

}  // namespace velmora
