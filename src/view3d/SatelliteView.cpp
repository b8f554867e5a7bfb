/*
 * Works out where the markers of the view from a satellite fall and what its two labels say,
 * without drawing anything. layOutSatelliteView first stores the viewpoint and its scale in
 * ProgramState, because PositSetSV and satViewMeshProjection read them back from there. Surface
 * points then go through the orthographic projection, while other satellites are placed by the
 * direction in which the viewpoint sees them.
 */
#include "view3d/SatelliteView.h"

#include <algorithm>
#include <cmath>

#include "orbit/Azimuth.h"
#include "orbit/Kepler.h"
#include "orbit/Turns.h"
#include "platform/Numbers.h"

namespace velmora {

namespace {

// A display-frame position turned and tilted like the satellite-view frame
// (the viewpoint on the +z axis), then with all three signs reversed, so that
// view_azimuth2 of two such vectors measures from the point straight below
// the first.
Vec3 reversedViewPosition(const ProgramState& state, const TrackedBody& viewpoint, const TrackedBody& body) {
    // Display-frame positions do not turn with the Earth, so its turn since tracking start (slot
    // 0's meanAnomalyNow) is taken off along with the longitude. PositSetSV works on points fixed
    // to the Earth and takes off the longitude alone.
    const double alpha = -(viewpoint.longitude + state.TrackSlot[0].meanAnomalyNow);
    const Vec3 v = turnAboutX(turnAboutY({body.posX, body.posY, body.posZ}, alpha), viewpoint.latitude);
    return {-v.x, -v.y, -v.z};
}

// The distance from the centre goes with the sine of the nadir angle: 30 degrees lies halfway to
// the picture's edge, 90 degrees on it. Azimuth 0 points right and 90 up, since picture y grows
// downward.
PicturePoint directionPoint(double centre, double nadirDeg, double azimuthDeg) {
    const double fromCentre = centre * std::sin(nadirDeg * kDegToRad);
    return {centre + fromCentre * std::cos(azimuthDeg * kDegToRad),
            centre - fromCentre * std::sin(azimuthDeg * kDegToRad)};
}

}  // namespace

Vec3 PositSetSV(const ProgramState& state, double latDeg, double lonDeg) {
    const TrackedBody& v = state.TrackSlot[state.ViewpointSlot];
    return turnAboutX(surfacePoint(latDeg, lonDeg - v.longitude, kMeshUnitsPerRadius), v.latitude);
}

double satViewScaleOf(const ProgramState& state, int viewpoint) {
    return state.SatViewGlobeRadius * state.SatViewCenter / state.TrackSlot[viewpoint].radius;
}

ViewProjection satViewMeshProjection(const ProgramState& state) {
    return {state.SatViewCenter, state.SatViewScale / kMeshUnitsPerRadius};
}

SatelliteViewLayout layOutSatelliteView(ProgramState& state, int viewpoint) {
    SatelliteViewLayout out;
    state.ViewpointSlot = static_cast<int16_t>(viewpoint);
    state.SatViewScale = satViewScaleOf(state, viewpoint);
    const double c = state.SatViewCenter;
    const ViewProjection surface = satViewMeshProjection(state);

    // PositSetSV wants east longitudes; those of the equinox and the subsolar point are kept with
    // the opposite sign and so are negated here.
    const struct {
        int marker;
        GeoPoint at;
    } surfacePoints[] = {
        {kPrimeMeridian3D, {0, 0}},
        {kLandmark3D, {state.LandmarkLat, state.LandmarkLon}},
        {kEquinox3D, {0, -state.EquinoxLongitude}},
        {kSubsolar3D, {state.SubsolarLat, -state.SubsolarLon}},
    };
    for (const auto& p : surfacePoints) {
        const Vec3 at = PositSetSV(state, p.at.lat, p.at.lon);
        out.placed[p.marker] = true;
        const bool farSide = std::sqrt(at.x * at.x + at.y * at.y) < kMeshUnitsPerRadius && at.z < 0;
        if (!farSide) out.centres[p.marker] = surface.at(at);
    }

    const TrackedBody& self = state.TrackSlot[viewpoint];
    const Vec3 observer = reversedViewPosition(state, self, self);
    // The clamp keeps j within the slots whatever TrackedCount holds.
    const int tracked = std::clamp<int>(state.TrackedCount, 0, kMaxTracked);
    for (int j = 1; j <= tracked; ++j) {
        out.placed[j] = true;
        if (j == viewpoint) {
            out.centres[j] = PicturePoint{c, c};
            continue;
        }
        const Vec3 target = reversedViewPosition(state, self, state.TrackSlot[j]);
        const SightLine sight = view_azimuth2(observer, target);
        if (!sight.azimuth) continue;  // above the viewpoint's horizontal plane
        const PicturePoint at = directionPoint(c, sight.angle, *sight.azimuth);
        // With the signs reversed, z > 0 is the far side of the Earth's centre. A satellite on the
        // near side stays visible even in front of the disc.
        const bool behindDisc = target.z > 0 && state.SatViewScale > std::hypot(at.x - c, at.y - c);
        if (!behindDisc) out.centres[j] = at;
    }

    out.latLon = fillTemplate(kSatViewLatLonTemplate,
                              {formatPattern(self.latitude, "#0.0"), formatPattern(self.longitude, "##0.0")});
    out.altSpeed = fillTemplate(kSatViewAltSpeedTemplate,
                                {formatPattern(self.altitude, "#####0.0"), formatPattern(self.speed, "#0.0")});
    return out;
}

}  // namespace velmora
