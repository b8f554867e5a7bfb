/*
 * Puts the points worked out in PlotGeometry onto the two 3D pictures. Markers and radius lines
 * are controls that are moved, shown or hidden at each call, while trace pixels and surface dots
 * are painted into the pictures themselves.
 */
#include "view3d/OrbitPlot.h"

#include "ui/Palette.h"

namespace velmora {

namespace {

constexpr int kSurfaceDotColour = 0;  // black
constexpr double kSurfaceDotRadius = 2;

}  // namespace

void centreMarker(Marker& marker, const PicturePoint& at) {
    // A marker 7 pixels wide at x = 100 gets its left edge at 97, so it covers 97 to 103 with its
    // middle pixel on the point.
    marker.move(at.x - (marker.width() - 1) / 2, at.y - (marker.height() - 1) / 2);
    marker.setVisible(true);
}

void plotSlot3D(const ProgramState& state, int k, const View3DPictures& pictures) {
    // Checked before any array is touched: numbers outside this range belong to reference markers
    // or to nothing at all.
    if (k < 1 || k > kMaxTracked) return;
    const std::size_t i = static_cast<std::size_t>(k);
    const SlotPlot plot = slotPlot(state, k);
    // Returning here leaves the trace already painted on pic3D as it is; the orbit just gains no
    // pixel while the satellite is behind the globe.
    if (plot.hidden) {
        pictures.sha3D[i]->setVisible(false);
        pictures.linR3D[i]->setVisible(false);
        pictures.sha3Z[i]->setVisible(false);
        pictures.linRZoom[i]->setVisible(false);
        return;
    }
    centreMarker(*pictures.sha3D[i], plot.on3D);
    centreMarker(*pictures.sha3Z[i], plot.onZoom);
    pictures.pic3D.setPixel(plot.on3D.x, plot.on3D.y, Palette::color(state.SlotColor[i]));

    const double c3D = state.Globe3DCenter;
    pictures.linR3D[i]->setPoints(c3D, c3D, plot.on3D.x, plot.on3D.y);
    pictures.linR3D[i]->setVisible(true);
    const double cZoom = state.ZoomCenter;
    pictures.linRZoom[i]->setPoints(cZoom, cZoom, plot.onZoom.x, plot.onZoom.y);
    pictures.linRZoom[i]->setVisible(true);

    // Set only on the near side, so a satellite beside the globe but beyond its centre has markers
    // and lines and no dot.
    if (plot.zoomDot) {
        const QColor black = Palette::color(kSurfaceDotColour);
        pictures.pic3DZoom.setFillColor(black);
        pictures.pic3DZoom.circle(plot.zoomDot->x, plot.zoomDot->y, kSurfaceDotRadius, black);
    }
}

void placeReferenceMarkers3D(const ProgramState& state, const ReferencePoints& points,
                             const View3DPictures& pictures) {
    for (const ReferencePlot& plot : referencePlots(state, points)) {
        const std::size_t m = static_cast<std::size_t>(plot.marker);
        if (plot.hidden) {
            pictures.sha3D[m]->setVisible(false);
            pictures.linR3D[m]->setVisible(false);
            pictures.sha3Z[m]->setVisible(false);
        } else {
            centreMarker(*pictures.sha3D[m], plot.on3D);
            centreMarker(*pictures.sha3Z[m], plot.onZoom);
            // The lines share the markers' numbering, so those of the reference markers exist and
            // have to be kept hidden in both branches.
            pictures.linR3D[m]->setVisible(false);
        }
        pictures.linRZoom[m]->setVisible(false);
    }
}

}  // namespace velmora
