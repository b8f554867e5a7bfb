// The world map's equirectangular projection and the boxes of its markers.
//
// Longitude -180 is the left edge and 180 the right edge of the map; latitude
// 90 the top and -90 the bottom. Every point sits 2 pixels above the plain
// scale, so the equator is at MapCenterY - 2: the map pictures are drawn for
// that offset.
#pragma once

#include "run/ProgramState.h"

namespace velmora {

// Map pixel coordinates, origin at the top left of the drawing area.
struct MapPoint {
    double x = 0;
    double y = 0;
};

double MapX(const ProgramState& state, double lonDeg);
double MapY(const ProgramState& state, double latDeg);
MapPoint mapPoint(const ProgramState& state, const GeoPoint& geo);

// A marker's place and size in map pixels.
struct MarkerBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The box of a w x h marker centred on `at`: left X - (w - 1)/2, top
// Y - (h - 1)/2, so a 7 x 7 marker's middle pixel is the point itself.
MarkerBox markerBoxAt(const MapPoint& at, double width, double height);

// Whether the pointer (x, y) lies in the box, edges included.
bool boxHit(const MarkerBox& box, double x, double y);

}  // namespace velmora
