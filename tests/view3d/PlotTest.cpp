// The satellites, reference markers and range shells of the 3D views.
// Expected values: the projection C + X S, C - Y S with C = 150.5 and
// S = 150.5 / 45000 (pic3D), C = 98.5 and S = 98.5 / 10000 (pic3DZoom); the
// horizon angle acos(6378 / r) (19.8 deg at 400 km, 27.3 deg at 800 km,
// 81.3 deg for a geostationary orbit).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "View3DFixture.h"
#include "run/TrackingSetup.h"
#include "run/UpdateCycle.h"
#include "timecal/JulianDate.h"
#include "ui/Controls.h"
#include "view3d/OrbitPlot.h"
#include "view3d/PlotGeometry.h"
#include "view3d/Range3D.h"

namespace velmora {
namespace {

using testing::countPixels;
using testing::paletteRgb;
using testing::pixelAt;

constexpr double kS3D = 150.5 / 45000;
constexpr double kSZoom = 98.5 / 10000;

void putSlot(ProgramState& state, int k, const Vec3& view) {
    TrackedBody& s = state.TrackSlot[k];
    s.view3dX = view.x;
    s.view3dY = view.y;
    s.view3dZ = view.z;
    s.radius = length(view);
    if (state.TrackedCount < k) state.TrackedCount = static_cast<int16_t>(k);
}

TEST(SlotPlot, HiddenOnlyBehindTheDiscAndDotOnlyOnTheNearSide) {
    struct Case {
        const char* name;
        Vec3 view;
        bool hidden, dot;
    };
    const Case cases[] = {
        {"straight behind the centre", {0, 0, -7000}, true, false},
        {"behind, just inside the disc", {6377.9, 0, -10}, true, false},
        {"behind, on the disc's edge", {6378, 0, -10}, false, false},
        {"behind, beside the disc", {0, 9000, -3000}, false, false},
        {"in front of the centre", {0, 0, 7000}, false, true},
        {"in the plane of the limb", {7000, 0, 0}, false, true},
    };
    for (const Case& c : cases) {
        ProgramState state = testing::loadedViewState();
        putSlot(state, 1, c.view);
        const SlotPlot plot = slotPlot(state, 1);
        EXPECT_EQ(plot.hidden, c.hidden) << c.name;
        EXPECT_EQ(plot.zoomDot.has_value(), c.dot) << c.name;
    }
}

TEST(SlotPlot, CentresAndTheSurfacePointUnderTheSatellite) {
    ProgramState state = testing::loadedViewState();
    putSlot(state, 1, {4500, -9000, 2000});
    const SlotPlot plot = slotPlot(state, 1);
    EXPECT_DOUBLE_EQ(plot.on3D.x, 150.5 + 4500 * kS3D);
    EXPECT_DOUBLE_EQ(plot.on3D.y, 150.5 + 9000 * kS3D);
    EXPECT_DOUBLE_EQ(plot.onZoom.x, 98.5 + 4500 * kSZoom);
    EXPECT_DOUBLE_EQ(plot.onZoom.y, 98.5 + 9000 * kSZoom);
    const double down = 6378 / std::sqrt(4500.0 * 4500 + 9000.0 * 9000 + 2000.0 * 2000);
    ASSERT_TRUE(plot.zoomDot);
    EXPECT_DOUBLE_EQ(plot.zoomDot->x, 98.5 + 4500 * down * kSZoom);
    EXPECT_DOUBLE_EQ(plot.zoomDot->y, 98.5 + 9000 * down * kSZoom);
}

struct Plot3DFixture : ::testing::Test {
    ProgramState state = testing::loadedViewState();
    testing::ViewPictures pics;
    View3DMarkers sha3D = addSlotMarkers(pics.pic3D, "sha3D", 5);
    View3DLines linR3D = addSlotLines(pics.pic3D, "linR");
    View3DMarkers sha3Z = addSlotMarkers(pics.pic3DZoom, "sha3Z", 7);
    View3DLines linRZoom = addSlotLines(pics.pic3DZoom, "linR");
    View3DPictures views{pics.pic3D, sha3D, linR3D, pics.pic3DZoom, sha3Z, linRZoom};
};

TEST_F(Plot3DFixture, VisibleSatelliteGetsMarkersTraceRadiusLinesAndDot) {
    putSlot(state, 2, {4500, -9000, 2000});
    plotSlot3D(state, 2, views);
    const SlotPlot plot = slotPlot(state, 2);
    EXPECT_TRUE(sha3D[2]->isVisible());
    EXPECT_DOUBLE_EQ(sha3D[2]->left(), plot.on3D.x - 2);
    EXPECT_DOUBLE_EQ(sha3D[2]->top(), plot.on3D.y - 2);
    EXPECT_TRUE(sha3Z[2]->isVisible());
    EXPECT_DOUBLE_EQ(sha3Z[2]->left(), plot.onZoom.x - 3);
    EXPECT_DOUBLE_EQ(sha3Z[2]->top(), plot.onZoom.y - 3);
    ASSERT_TRUE(linR3D[2]->isVisible());
    EXPECT_EQ(linR3D[2]->x1(), 150.5);
    EXPECT_EQ(linR3D[2]->y2(), plot.on3D.y);
    ASSERT_TRUE(linRZoom[2]->isVisible());
    EXPECT_EQ(linRZoom[2]->x1(), 98.5);
    EXPECT_EQ(linRZoom[2]->x2(), plot.onZoom.x);

    // Underneath the markers: the trace pixel (light blue, palette 9) and the
    // black dot; hide the markers and lines to see the drawing itself.
    for (Marker* m : sha3D) m->setVisible(false);
    for (Marker* m : sha3Z) m->setVisible(false);
    for (LineControl* l : linR3D) l->setVisible(false);
    for (LineControl* l : linRZoom) l->setVisible(false);
    EXPECT_EQ(pixelAt(pics.pic3D, static_cast<int>(std::nearbyint(plot.on3D.x)),
                      static_cast<int>(std::nearbyint(plot.on3D.y))),
              paletteRgb(9));
    EXPECT_EQ(pixelAt(pics.pic3DZoom, static_cast<int>(std::lround(plot.zoomDot->x)),
                      static_cast<int>(std::lround(plot.zoomDot->y))),
              0xFF000000u);
}

TEST_F(Plot3DFixture, HiddenSatelliteHidesEverythingAndDrawsNothing) {
    putSlot(state, 1, {1000, 0, 8000});
    plotSlot3D(state, 1, views);
    ASSERT_TRUE(sha3D[1]->isVisible());

    putSlot(state, 1, {1000, 0, -8000});
    plotSlot3D(state, 1, views);
    EXPECT_FALSE(sha3D[1]->isVisible());
    EXPECT_FALSE(sha3Z[1]->isVisible());
    EXPECT_FALSE(linR3D[1]->isVisible());
    EXPECT_FALSE(linRZoom[1]->isVisible());
    // The drawing layer kept what the earlier plot drew (trace and dot) and
    // got nothing new: only the controls over it went.
    for (Marker* m : sha3D) m->setVisible(false);
    EXPECT_EQ(countPixels(pics.pic3D, [](int, int, QRgb p) { return p != testing::kPic3DBack; }), 1);
}

// Tracking from a fixed start at tilt 0, one update an hour for a day, in
// the simple model: the made-up orbit has no epoch fields for SGP4, and the
// equinox stays put because the Earth turns at the display frame's rate.
TEST_F(Plot3DFixture, ReferenceMarkersAtTiltZero) {
    using namespace std::chrono;
    state.Model = OrbitModel::Classic;
    state.Catalog[1].name = "LEO";
    state.Catalog[1].meanMotion = 15.5;
    state.Catalog[1].epochJD = GD2JD2(2026, 3, 1, 0, 0, 0, 1);
    state.CatalogCount = 1;
    state.LandmarkLon = 137;
    state.LandmarkLat = 35;
    startTrackingState(state, {1}, {true, false, 0}, sys_days{year{2026} / 3 / 1});
    state.TiltAngle = 0;
    state.SimStep = 60;
    std::optional<PicturePoint> firstEquinox;
    PicturePoint firstSubsolar;
    int primeMeridianShown = 0;
    for (int hour = 1; hour <= 24; ++hour) {
        ReferencePoints points;
        struct Hooks : CycleHooks {
            ReferencePoints& out;
            explicit Hooks(ReferencePoints& p) : out(p) {}
            void afterReferencePositions(const ReferencePoints& p) override { out = p; }
        } hooks(points);
        ASSERT_FALSE(computeCycle(state, RunMode::Simulation, {}, hooks));
        placeReferenceMarkers3D(state, points, views);
        for (const ReferencePlot& plot : referencePlots(state, points)) {
            const std::size_t m = static_cast<std::size_t>(plot.marker);
            EXPECT_EQ(sha3D[m]->isVisible(), !plot.hidden) << hour;
            EXPECT_EQ(sha3Z[m]->isVisible(), !plot.hidden) << hour;
            EXPECT_FALSE(linR3D[m]->isVisible());
            EXPECT_FALSE(linRZoom[m]->isVisible());
            switch (plot.marker) {
            case kPrimeMeridian3D:
                // On the equator, which at tilt 0 is the centre line.
                EXPECT_NEAR(plot.on3D.y, 150.5, 1e-9) << hour;
                EXPECT_NEAR(plot.onZoom.y, 98.5, 1e-9) << hour;
                primeMeridianShown += plot.hidden ? 0 : 1;
                break;
            case kEquinox3D:
                if (!firstEquinox) firstEquinox = plot.on3D;
                EXPECT_NEAR(plot.on3D.x, firstEquinox->x, 1e-6) << "stays put, hour " << hour;
                EXPECT_NEAR(plot.on3D.y, 150.5, 1e-9);
                break;
            case kSubsolar3D:
                if (hour == 1) firstSubsolar = plot.on3D;
                // A day moves the Sun about one degree along its yearly path.
                EXPECT_NEAR(plot.on3D.x, firstSubsolar.x, 0.5) << hour;
                EXPECT_NEAR(plot.on3D.y, firstSubsolar.y, 0.5) << hour;
                break;
            default:
                break;
            }
        }
        EXPECT_NEAR(std::hypot(state.SunDirection[1], state.SunDirection[2], state.SunDirection[3]), 6378, 1e-9);
    }
    // The prime meridian turns once a day: on the near side about half the time.
    EXPECT_GE(primeMeridianShown, 10);
    EXPECT_LE(primeMeridianShown, 14);
}

TEST(RangeShell, HorizonCircleAroundTheSatellite) {
    struct Case {
        const char* name;
        double radius;
        double rhoDeg;
    };
    const Case cases[] = {{"400 km", 6778, 19.8}, {"800 km", 7178, 27.3}, {"geostationary", 42164, 81.3}};
    for (const Case& c : cases) {
        ProgramState state = testing::loadedViewState();
        putSlot(state, 1, {0, 0, c.radius});  // straight in front of the globe
        const std::vector<PicturePoint> dots = rangeShellDots(state, 1);
        ASSERT_EQ(dots.size(), 361u) << c.name;
        const double ringPx = 6378 * std::sin(c.rhoDeg * M_PI / 180) * kSZoom;
        for (std::size_t k = 0; k < dots.size(); ++k) {
            EXPECT_NEAR(std::hypot(dots[k].x - 98.5, dots[k].y - 98.5), ringPx, 0.05) << c.name << " " << k;
        }
        // Counted from +x, turning toward +y of the view (up the picture).
        EXPECT_NEAR(dots[0].x, 98.5 + ringPx, 0.05) << c.name;
        EXPECT_NEAR(dots[90].y, 98.5 - ringPx, 0.05) << c.name;
        EXPECT_DOUBLE_EQ(dots[360].x, dots[0].x);
    }
}

TEST(RangeShell, OnlyTheFrontHemisphere) {
    struct Case {
        const char* name;
        Vec3 view;
        std::size_t minDots, maxDots;
    };
    const Case cases[] = {
        {"crossing the limb: the front half", {6778, 0, 0}, 179, 183},
        {"wholly behind the globe", {0, 0, -6778}, 0, 0},
        {"over the north pole at tilt 90", {0, 6778, 0}, 179, 183},
        {"at the surface: all on the point under it", {0, 0, 6378}, 361, 361},
    };
    for (const Case& c : cases) {
        ProgramState state = testing::loadedViewState();
        putSlot(state, 1, c.view);
        const std::vector<PicturePoint> dots = rangeShellDots(state, 1);
        EXPECT_GE(dots.size(), c.minDots) << c.name;
        EXPECT_LE(dots.size(), c.maxDots) << c.name;
        for (const PicturePoint& p : dots) {
            EXPECT_LE(std::hypot(p.x - 98.5, p.y - 98.5), 62.83 + 1e-6) << c.name << ": on the disc";
        }
    }
}

TEST(RangeShell, Range3DSetsTheDotsInTheSlotColours) {
    ProgramState state = testing::loadedViewState();
    testing::ViewPictures pics;
    putSlot(state, 1, {0, 0, 6778});
    putSlot(state, 2, {0, 0, -6778});  // behind: nothing
    putSlot(state, 3, {6778, 0, 0});
    Range3D(state, pics.pic3DZoom);
    const auto colourCount = [&](int palette) {
        return countPixels(pics.pic3DZoom, [&](int, int, QRgb p) { return p == paletteRgb(palette); });
    };
    EXPECT_GT(colourCount(12), 100);  // slot 1, light red
    EXPECT_EQ(colourCount(9), 0);     // slot 2, light blue
    EXPECT_GT(colourCount(13), 20);   // slot 3, light magenta
    for (const PicturePoint& p : rangeShellDots(state, 3)) {
        EXPECT_EQ(pixelAt(pics.pic3DZoom, static_cast<int>(std::nearbyint(p.x)), static_cast<int>(std::nearbyint(p.y))),
                  paletteRgb(13));
    }
}

}  // namespace
}  // namespace velmora
