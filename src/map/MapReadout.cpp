#include "map/MapReadout.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace velmora {

namespace {

std::string satelliteState(const TrackedBody& body) {
    return body.name + " (緯度: " + formatPattern(body.latitude, "#0.0") +
           " 経度: " + formatPattern(body.longitude, "##0.0") +
           " 高度: " + formatPattern(body.altitude, "#####0.0km") +
           " 速度: " + formatPattern(body.speed, "#0.0km/s)");
}

}  // namespace

std::string mapReadout(const ProgramState& state, const MapMarkerBoxes& boxes, double x, double y) {
    std::string text = "点線領域は視認・電波受信範囲、赤(青)点線は太陽光の日照境界";
    const int tracked = std::min<int>(state.TrackedCount, kMaxTracked);
    for (int k = 1; k <= tracked; ++k) {
        if (boxHit(boxes[k], x, y)) {
            text = satelliteState(state.TrackSlot[k]);
            break;
        }
    }
    static constexpr struct {
        int marker;
        const char* name;
    } kFixed[] = {
        {kPrimeMeridianMarker, "赤道と子午線の交点"},
        {kLandmarkMarker, "ランドマーク"},
        {kEquinoxMarker, "春分点"},
        {kSubsolarMarker, "南(北)中点"},
    };
    for (const auto& fixed : kFixed) {
        if (boxHit(boxes[fixed.marker], x, y)) return fixed.name;
    }
    return text;
}

}  // namespace velmora
