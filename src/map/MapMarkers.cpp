#include "map/MapMarkers.h"

namespace velmora {

void placeMarker(Marker& marker, const MapPoint& at) {
    const MarkerBox box = markerBoxAt(at, marker.width(), marker.height());
    marker.move(box.left, box.top);
    marker.setVisible(true);
}

void placeFixedMarkers(const ProgramState& state, const MapMarkers& shaMap) {
    const struct {
        int marker;
        GeoPoint at;
    } fixed[] = {
        {kPrimeMeridianMarker, {0, 0}},
        {kLandmarkMarker, {state.LandmarkLat, state.LandmarkLon}},
        {kEquinoxMarker, {0, -state.EquinoxLongitude}},
        {kSubsolarMarker, {state.SubsolarLat, -state.SubsolarLon}},
    };
    for (const auto& f : fixed) {
        placeMarker(*shaMap[f.marker], mapPoint(state, f.at));
    }
}

namespace {

MapMarkerBoxes boxesOf(const MapMarkers& markers) {
    MapMarkerBoxes boxes{};
    for (int i = 0; i < kMapMarkerCount; ++i) {
        const Marker& m = *markers[i];
        boxes[i] = {m.left(), m.top(), m.width(), m.height()};
    }
    return boxes;
}

}  // namespace

QString mapToolTip(const ProgramState& state, const MapMarkers& shaMap, double x, double y) {
    return QString::fromStdString(mapReadout(state, boxesOf(shaMap), x, y));
}

QString markerToolTip(const ProgramState& state, const MapMarkers& markers, const std::string& hint,
                      double x, double y) {
    MarkerShown shown{};
    for (int i = 0; i < kMapMarkerCount; ++i) shown[i] = markers[i]->isVisible();
    return QString::fromStdString(markerReadout(state, boxesOf(markers), shown, hint, x, y));
}

}  // namespace velmora
