/*
 * Converts degrees to map pixels and tests marker boxes.
 */
#include "map/MapProjection.h"

namespace velmora {

double MapX(const ProgramState& state, double lonDeg) {
    return state.MapCenterX + state.MapCenterX / 180 * lonDeg;
}

double MapY(const ProgramState& state, double latDeg) {
    // With MapCenterY 150, latitude 45 gives 150 - 75 - 2 = 73.
    return state.MapCenterY - state.MapCenterY / 90 * latDeg - 2;
}

MapPoint mapPoint(const ProgramState& state, const GeoPoint& geo) {
    return {MapX(state, geo.lon), MapY(state, geo.lat)};
}

MarkerBox markerBoxAt(const MapPoint& at, double width, double height) {
    // A width of 7 at x = 100 gives left 97, so the pixels run from 97 to 103.
    return {at.x - (width - 1) / 2, at.y - (height - 1) / 2, width, height};
}

bool boxHit(const MarkerBox& box, double x, double y) {
    const double dx = x - box.left;
    const double dy = y - box.top;
    return dx >= 0 && box.width >= dx && dy >= 0 && box.height >= dy;
}

}  // namespace velmora
