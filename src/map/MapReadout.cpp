/*
 * Finds the tooltip text by testing the pointer against marker boxes. mapReadout wraps plain boxes
 * for markerReadout, which tries satellites first, then fixed points, and takes a satellite's text
 * from satelliteReadout.
 */
#include "map/MapReadout.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace velmora {

std::string satelliteReadout(const TrackedBody& body) {
    return fillTemplate(kSatelliteReadoutTemplate,
                        {body.name, formatPattern(body.latitude, "#0.0"), formatPattern(body.longitude, "##0.0"),
                         formatPattern(body.altitude, "#####0.0"), formatPattern(body.speed, "#0.0")});
}

std::string markerReadout(const ProgramState& state, const ReadoutMarkers& markers, double x,
                          double y, const std::string& hint) {
    const auto hit = [&](int i) { return markers[i].hittable && boxHit(markers[i].box, x, y); };
    std::string text = hint;
    // The cap keeps k within TrackSlot, whose last index is kMaxTracked; a count of zero or less
    // skips the loop.
    const int tracked = std::min<int>(state.TrackedCount, kMaxTracked);
    for (int k = 1; k <= tracked; ++k) {
        if (hit(k)) {
            text = satelliteReadout(state.TrackSlot[k]);
            // Leaves the loop but not the function, so a fixed marker can still replace the text:
            // with the pointer on markers 2 and 6, the landmark's name is returned.
            break;
        }
    }
    static constexpr struct {
        int marker;
        const char* name;
    } kFixed[] = {
        {kPrimeMeridianMarker, QT_TRANSLATE_NOOP("Messages", "赤道と子午線の交点")},
        {kLandmarkMarker, QT_TRANSLATE_NOOP("Messages", "ランドマーク")},
        {kEquinoxMarker, QT_TRANSLATE_NOOP("Messages", "春分点")},
        {kSubsolarMarker, QT_TRANSLATE_NOOP("Messages", "南(北)中点")},
    };
    // Where fixed markers overlap, the table order decides: 0, then 6, 7 and 8.
    for (const auto& fixed : kFixed) {
        if (hit(fixed.marker)) return fixed.name;
    }
    return text;
}

std::string mapReadout(const ProgramState& state, const MapMarkerBoxes& boxes, double x, double y) {
    // The braces keep each marker's default hittable = true; only the boxes are filled in.
    ReadoutMarkers markers{};
    for (std::size_t i = 0; i < markers.size(); ++i) markers[i].box = boxes[i];
    return markerReadout(state, markers, x, y, QT_TRANSLATE_NOOP("Messages", "点線領域は視認・電波受信範囲、赤(青)点線は太陽光の日照境界"));
}

}  // namespace velmora
