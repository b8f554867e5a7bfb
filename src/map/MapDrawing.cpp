/*
 * Draws one cycle's changing parts of the world map from the slot positions and the subsolar
 * point. Track lines and the dotted circles exclude each other through the range tick, while
 * satellite markers move in both modes. Each track step starts at the point remembered in
 * TrackPrevious by the previous call for that slot.
 */
#include "map/MapDrawing.h"

#include "map/GroundTrack.h"
#include "map/MapProjection.h"
#include "map/SurfaceCircle.h"
#include "orbit/Constants.h"
#include "orbit/SunEarth.h"
#include "ui/Palette.h"

namespace velmora {

namespace {

constexpr int kDayBoundaryColour = 12;    // red
constexpr int kNightBoundaryColour = 9;   // blue
constexpr int kBoundaryDotEvery = 3;      // degrees of the circle between dots
constexpr double kBoundaryDotRadius = 1;  // pixels

bool isSatelliteSlot(int k) { return k >= 1 && k <= kMaxTracked; }

}  // namespace

void drawSlotOnMap(ProgramState& state, int k, bool rangeTicked, Surface& picMap,
                   const MapMarkers& shaMap) {
    if (!isSatelliteSlot(k)) return;
    const TrackedBody& body = state.TrackSlot[k];
    const GeoPoint now{body.latitude, body.longitude};
    GeoPoint& previous = state.TrackPrevious[k];
    // On the first cycle TrackPrevious holds no point of this run, so no line may start from it.
    if (state.FirstDrawDone != 0 && !rangeTicked && trackSegmentDrawn(previous, now)) {
        const MapPoint from = mapPoint(state, previous);
        const MapPoint to = mapPoint(state, now);
        picMap.line(from.x, from.y, to.x, to.y, Palette::color(state.SlotColor[k]));
    }
    // Stored after the line is drawn, because `previous` refers to the state itself. It is also
    // stored when no line was drawn, so a later step does not start from an outdated point.
    previous = now;
    placeMarker(*shaMap[k], mapPoint(state, now));
}

void drawVisibilityCircle(const ProgramState& state, int k, bool rangeTicked, Surface& picMap) {
    if (!rangeTicked || !isSatelliteSlot(k)) return;
    const TrackedBody& body = state.TrackSlot[k];
    const SurfaceCircle circle =
        surfaceCircle(body.latitude, body.longitude,
                      horizonAngle(kEarthRadius, body.radius), kEarthRadius);
    const QColor colour = Palette::color(state.SlotColor[k]);
    for (const GeoPoint& point : circle) {
        const MapPoint at = mapPoint(state, point);
        picMap.setPixel(at.x, at.y, colour);
    }
}

void drawDayNightBoundary(const ProgramState& state, bool rangeTicked, Surface& picMap) {
    if (!rangeTicked) return;
    const SurfaceCircle circle =
        surfaceCircle(state.SubsolarLat, -state.SubsolarLon,
                      horizonAngle(kEarthRadius, kSunDistanceKm), kEarthRadius);
    const QColor colour = Palette::color(state.LandmarkDaylight == 1 ? kDayBoundaryColour
                                                                     : kNightBoundaryColour);
    // Steps of 3 over indices 0 to 360 end exactly on 360, which coincides with dot 0.
    for (int j = 0; j < kSurfaceCirclePoints; j += kBoundaryDotEvery) {
        const MapPoint at = mapPoint(state, circle[j]);
        picMap.circle(at.x, at.y, kBoundaryDotRadius, colour);
    }
}

}  // namespace velmora
