/*
 * Projects the directions from the landmark to the tracked satellites onto the flat sky chart.
 */
#include "skyview/SkyChart.h"

#include <algorithm>
#include <cmath>

#include "orbit/Azimuth.h"
#include "orbit/Kepler.h"

namespace velmora {

PicturePoint skyChartPoint(double width, double height, double zenithDeg, double azimuthDeg) {
    const double radius = width / 2;
    // The sine makes the projection orthographic: zenith angle 0 falls on the centre, 30 at half
    // the radius, 90 on the rim.
    const double fromCentre = radius * std::sin(zenithDeg * kDegToRad);
    return {width / 2 + fromCentre * std::cos(azimuthDeg * kDegToRad),
            height / 2 - fromCentre * std::sin(azimuthDeg * kDegToRad)};
}

SkyCentres skyChartCentres(const ProgramState& state, double width, double height) {
    SkyCentres centres{};
    const auto& lp = state.LandmarkPosition;
    const Vec3 landmark{lp[1][1], lp[2][1], lp[3][1]};
    const int tracked = std::clamp<int>(state.TrackedCount, 0, kMaxTracked);
    for (int i = 1; i <= tracked; ++i) {
        const TrackedBody& slot = state.TrackSlot[i];
        const SightLine sight = view_azimuth(landmark, {slot.posX, slot.posY, slot.posZ});
        // Without an azimuth the slot stays empty and no marker is drawn for it.
        if (sight.azimuth) centres[i] = skyChartPoint(width, height, sight.angle, *sight.azimuth);
    }
    return centres;
}

}  // namespace velmora
