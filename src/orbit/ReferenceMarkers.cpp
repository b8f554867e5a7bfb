/*
 * Places the globe's markers by turning surface points about the polar axis and then tilting them
 * into the view. It reads slot 0's turn, the Earth's rotation angle and the subsolar point, so
 * those must be updated first in a cycle.
 */
#include "orbit/ReferenceMarkers.h"

#include "orbit/Constants.h"
#include "orbit/Turns.h"

namespace velmora {

ReferencePoints setReferencePositions(OrbitState& state) {
    const double R = kEarthRadius;
    const double phi0 = state.TrackSlot[0].meanAnomalyNow;
    const double tilt = state.TiltAngle;

    ReferencePoints p;
    p.primeMeridian = turnAboutX(surfacePoint(0, phi0, R), tilt);
    // EarthRotationAngle runs eastward from the equinox to the prime meridian, so the equinox lies
    // that far west of it.
    p.vernalEquinox = turnAboutX(surfacePoint(0, phi0 - state.EarthRotationAngle, R), tilt);

    // SubsolarLon is negated east longitude, hence the subtraction: 30 means 30 west and turns by
    // phi0 - 30.
    Vec3 subsolar = turnAboutY(surfacePoint(state.SubsolarLat, 0, R), phi0 - state.SubsolarLon);
    p.subsolar = turnAboutX(subsolar, tilt);
    state.SunDirection = {0, p.subsolar.x, p.subsolar.y, p.subsolar.z};

    Vec3 onMeridian = surfacePoint(state.LandmarkLat, 0, R);
    Vec3 display = turnAboutY(onMeridian, state.LandmarkLon + phi0);
    p.landmark = turnAboutX(display, tilt);
    const Vec3 columns[3] = {onMeridian, display, p.landmark};
    // Each vector fills one column, with its components in rows 1 to 3.
    for (int c = 0; c < 3; ++c) {
        state.LandmarkPosition[1][c] = columns[c].x;
        state.LandmarkPosition[2][c] = columns[c].y;
        state.LandmarkPosition[3][c] = columns[c].z;
    }
    return p;
}

}  // namespace velmora
