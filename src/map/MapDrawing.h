// What one update cycle draws on the world map, one function per step, in the
// order the cycle calls them:
//   clear the map when chkRange is ticked (Surface::clear);
//   for each satellite slot k = 1..TrackedCount, after its propagation:
//     drawSlotOnMap, then (after the 3D plot) drawVisibilityCircle;
//   placeFixedMarkers (MapMarkers.h);
//   switchMapPicture (MapPicture.h), after the information labels;
//   drawDayNightBoundary, the last drawing of the cycle.
// FirstDrawDone must still be 0 through all of these on a run's first cycle:
// that cycle draws no track step and always loads the map picture.
// `rangeTicked` is the state of chkRange at the time of the call.
#pragma once

#include "map/MapMarkers.h"
#include "run/ProgramState.h"
#include "ui/Surface.h"

namespace velmora {

// Slot k's ground-track step (from TrackPrevious[k] to the slot's latitude
// and longitude, in SlotColor[k]; only after the first cycle and only while
// chkRange is not ticked), then TrackPrevious[k] = the new point whatever was
// drawn, then shaMap(k) placed on it. Slots outside 1..5 are ignored.
void drawSlotOnMap(ProgramState& state, int k, bool rangeTicked, Surface& picMap,
                   const MapMarkers& shaMap);

// While chkRange is ticked: one pixel in SlotColor[k] for each of the 361
// points of the circle within which slot k stands above the horizon. Only
// points are set, so a circle around a pole never gets a line across the map.
void drawVisibilityCircle(const ProgramState& state, int k, bool rangeTicked, Surface& picMap);

// While chkRange is ticked: 121 dots of radius 1 (every third degree of the
// circle 90 deg around the subsolar point, for a Sun 1.5e8 km away), red
// while LandmarkDaylight is 1 and blue while it is 0. The dots' insides take
// the map's fill colour.
void drawDayNightBoundary(const ProgramState& state, bool rangeTicked, Surface& picMap);

}  // namespace velmora
