/*
 * Works out where things fall on pic3D and pic3DZoom without drawing anything. Positions in the 3D
 * view frame are tested against the globe's disc or the front hemisphere and then put through the
 * projection of each picture. The state is only read, so the order of calls does not matter, but
 * the slots' view positions must already be current.
 */
#include "view3d/PlotGeometry.h"

#include "map/SurfaceCircle.h"
#include "orbit/Constants.h"
#include "orbit/Geographic.h"

namespace velmora {

namespace {

Vec3 viewPosition(const TrackedBody& slot) { return {slot.view3dX, slot.view3dY, slot.view3dZ}; }

}  // namespace

SlotPlot slotPlot(const ProgramState& state, int k) {
    const TrackedBody& slot = state.TrackSlot[k];
    const Vec3 v = viewPosition(slot);
    SlotPlot plot;
    plot.hidden = hiddenBehindGlobe(v);
    // Both points are filled in even for a hidden slot, so a caller has to look at the hidden flag
    // before using them.
    plot.on3D = pic3DProjection(state).at(v);
    plot.onZoom = zoomProjection(state).at(v);
    if (!plot.hidden && v.z >= 0) {
        // Shrinks the position to the globe's surface along its own direction: at a radius of two
        // Earth radii the factor is 0.5. The slot's radius must match the length of its view
        // position.
        const double toSurface = kEarthRadius / slot.radius;
        plot.zoomDot = zoomProjection(state).at(v.x * toSurface, v.y * toSurface);
    }
    return plot;
}

std::array<ReferencePlot, 4> referencePlots(const ProgramState& state,
                                            const ReferencePoints& points) {
    // The table order is the order of the result. The positions are references into the caller's
    // points, valid for this call.
    const struct {
        int marker;
        const Vec3& at;
    } order[4] = {
        {kPrimeMeridian3D, points.primeMeridian},
        {kEquinox3D, points.vernalEquinox},
        {kSubsolar3D, points.subsolar},
        {kLandmark3D, points.landmark},
    };
    std::array<ReferencePlot, 4> plots;
    for (std::size_t i = 0; i < plots.size(); ++i) {
        plots[i].marker = order[i].marker;
        plots[i].hidden = hiddenBehindGlobe(order[i].at);
        plots[i].on3D = pic3DProjection(state).at(order[i].at);
        plots[i].onZoom = zoomProjection(state).at(order[i].at);
    }
    return plots;
}

std::vector<PicturePoint> rangeShellDots(const ProgramState& state, int k) {
    const TrackedBody& slot = state.TrackSlot[k];
    // The satellite's direction as a latitude and longitude of the view frame.
    const GeoPoint seen = LAT_LON_3D(viewPosition(slot));
    // At a radius of two Earth radii this is Acos(0.5), a circle 60 degrees around the point below
    // the satellite.
    const double rho = horizonAngle(kEarthRadius, slot.radius);
    const CirclePoints circle = surfaceCirclePoints(seen.lat, seen.lon, rho, kEarthRadius);
    const ViewProjection zoom = zoomProjection(state);
    std::vector<PicturePoint> dots;
    dots.reserve(circle.size());
    for (const Vec3& p : circle) {
        // Points on the far hemisphere are dropped, so a satellite straight behind the globe
        // yields an empty list.
        if (p.z >= 0) dots.push_back(zoom.at(p));
    }
    return dots;
}

}  // namespace velmora
