/*
 * Places the map's fixed markers and words the tooltips for a pointer position. A marker's index
 * is the same in the marker list and in the box arrays passed to the readouts, so their order must
 * match.
 */
#include "map/MapMarkers.h"
#include "ui/MessageText.h"

namespace velmora {

void placeMarker(Marker& marker, const MapPoint& at) {
    const MarkerBox box = markerBoxAt(at, marker.width(), marker.height());
    marker.move(box.left, box.top);
    marker.setVisible(true);
}

void placeFixedMarkers(const ProgramState& state, const MapMarkers& shaMap) {
    // The equinox and subsolar longitudes are negated because the state holds them with the
    // opposite sign to a GeoPoint's longitude.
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

MarkerBox boxOf(const Marker& m) { return {m.left(), m.top(), m.width(), m.height()}; }

}  // namespace

QString markerToolTip(const ProgramState& state, const MapMarkers& markers, double x, double y,
                      const std::string& hint, bool onlyShown) {
    ReadoutMarkers seen{};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Without onlyShown, hidden markers count as seen too.
        seen[i] = {boxOf(*markers[i]), !onlyShown || markers[i]->isVisible()};
    }
    return messageText(markerReadout(state, seen, x, y, hint));
}

QString mapToolTip(const ProgramState& state, const MapMarkers& shaMap, double x, double y) {
    MapMarkerBoxes boxes{};
    // Boxes are passed on without regard to whether their markers are visible.
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = boxOf(*shaMap[i]);
    return QString::fromStdString(mapReadout(state, boxes, x, y));
}

}  // namespace velmora
