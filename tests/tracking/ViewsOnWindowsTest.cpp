// The 3D and zoom views through whole updates: every satellite's dot on a
// shaded zoom globe, the range shells whatever chkRange says, and on the real
// windows the first pictures, a tilt changed during a run and the pointer
// readouts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTimerEvent>

#include <chrono>
#include <cmath>
#include <vector>

#include "TrackingFixture.h"
#include "WindowlessPictures.h"
#include "app/BodyTable.h"
#include "run/LoadDefaults.h"
#include "run/Tick.h"
#include "run/TrackingSetup.h"
#include "timecal/JulianDate.h"
#include "tracking/OrbitDraw.h"
#include "ui/Palette.h"
#include "view3d/PlotGeometry.h"
#include "view3d/View3DReadout.h"

namespace velmora {
namespace {

using namespace std::chrono;

const QRgb kBlack = 0xFF000000u;
QRgb rgbOf(int palette) { return Palette::color(palette).rgb() | 0xFF000000u; }
QRgb pixel(Surface& s, double x, double y) {
    return s.render().pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))) | 0xFF000000u;
}

using Pictures = testing::WindowlessPictures;

// Five satellites 600 km up on polar orbits, 30..70 degrees north at the
// start, their nodes 72 degrees apart; seen from above the north pole (tilt
// 90) they all stand over the near side of the globe. Made-up orbits: the
// simple model computes them.
struct FiveOverTheNorth : ::testing::Test {
    FiveOverTheNorth() {
        state.Model = OrbitModel::Classic;
        EXPECT_TRUE(readBodyTable(state, VELMORA_DATA_DIR "/planets2.csv").ok());
        finishCatalogLoad(state);
        const system_clock::time_point start = sys_days{year{2026} / 6 / 1} + hours{3};
        for (int k = 1; k <= 5; ++k) {
            ElementSet& e = state.Catalog[k];
            e.name = "POLAR-" + std::to_string(k);
            e.epochJD = GD2JD2(2026, 6, 1, 12, 0, 0, 1);
            e.inclination = 90;
            e.raan = 72.0 * k;
            e.meanAnomaly = 20 + 10.0 * k;
            e.meanMotion = 14.9;
        }
        state.CatalogCount = 5;
        startTrackingState(state, {1, 2, 3, 4, 5}, {false, true, 0}, start);
        state.TiltAngle = 90;
        request.mode = RunMode::Real;
        request.clockNow = start + minutes(1);
        in.rangeTicked = true;
    }
    ProgramState state;
    Pictures pictures;
    TickRequest request;
    OrbitDrawInputs in;
};

// The globe is drawn once per update, before any satellite: a later globe
// would paint its faces over the dots of the earlier satellites.
TEST_F(FiveOverTheNorth, EverySatellitesDotShowsOnTheShadedZoomGlobe) {
    request.sunshineTicked = true;
    request.timerUpdate = false;
    ASSERT_FALSE(OrbitDraw(state, request, in, pictures.all).failure);
    request.timerUpdate = true;
    request.clockNow += minutes(1);
    ASSERT_FALSE(OrbitDraw(state, request, in, pictures.all).failure);
    ASSERT_EQ(state.SunShading, 1);
    for (Marker* m : pictures.sha3Z) m->setVisible(false);
    for (LineControl* l : pictures.linRZoom) l->setVisible(false);
    for (int k = 1; k <= 5; ++k) {
        const SlotPlot plot = slotPlot(state, k);
        ASSERT_TRUE(plot.zoomDot) << k;
        EXPECT_EQ(pixel(pictures.pic3DZoom, plot.zoomDot->x, plot.zoomDot->y), kBlack) << "slot " << k;
    }
    // And the globe under them is shaded: white and grey faces.
    const QImage& zoom = pictures.pic3DZoom.render();
    int white = 0;
    for (int y = 0; y < zoom.height(); ++y) {
        for (int x = 0; x < zoom.width(); ++x) white += (zoom.pixel(x, y) | kBlack) == rgbOf(15);
    }
    EXPECT_GT(white, 1000);
}

TEST_F(FiveOverTheNorth, RangeShellsWhateverTheRangeBoxSays) {
    for (bool ticked : {true, false}) {
        in.rangeTicked = ticked;
        request.timerUpdate = true;
        request.clockNow += minutes(1);
        ASSERT_FALSE(OrbitDraw(state, request, in, pictures.all).failure);
        for (int k = 1; k <= 5; ++k) {
            const std::vector<PicturePoint> dots = rangeShellDots(state, k);
            ASSERT_FALSE(dots.empty());
            const QRgb colour = rgbOf(state.SlotColor[k]);
            int found = 0;
            for (const PicturePoint& p : dots) found += pixel(pictures.pic3DZoom, p.x, p.y) == colour;
            // Markers, lines and later shells may cover a few.
            EXPECT_GT(found * 10, static_cast<int>(dots.size()) * 7) << "slot " << k << " range " << ticked;
        }
    }
}

class ViewsOnWindowsTest : public testing::TrackingFixture {
protected:
    // The fixture's folder has no globe mesh; start-up would read this one.
    void SetUp() override { ASSERT_TRUE(readBodyTable(state(), VELMORA_DATA_DIR "/planets2.csv").ok()); }
    Surface& pic3D() { return trace().pic3D->surface(); }
    Surface& zoom() { return app_->frm3DZoom().pic3DZoom->surface(); }
    // Grey globe pixels within 3 pixels of a picture's centre: the meridians
    // meet there when a pole faces the viewer.
    int greyNearCentre(Surface& s) {
        const double c = s.width() / 2.0;
        int n = 0;
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x) {
                if (std::hypot(x - (c - 0.5), y - (c - 0.5)) <= 3 && (s.render().pixel(x, y) | kBlack) == rgbOf(8)) ++n;
            }
        }
        return n;
    }
};

TEST_F(ViewsOnWindowsTest, TrackingDrawsBothGlobesAndATiltChangeRedrawsPic3D) {
    tickItem(kIssRow);
    startTracking();
    const auto greyPixels = [](Surface& s) {
        const QImage& image = s.render();
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) | kBlack) == rgbOf(8);
        }
        return n;
    };
    EXPECT_GT(greyPixels(pic3D()), 300) << "the first update draws the globe on pic3D";
    EXPECT_GT(greyPixels(zoom()), 1000);
    EXPECT_LT(greyNearCentre(zoom()), 20) << "tilt 30: no pole at the centre";

    runTicks(2);
    panel().scrAV->setValue(90);
    EXPECT_EQ(state().TiltChanged, 1);
    runTicks(1);
    EXPECT_EQ(state().TiltChanged, 0);
    EXPECT_GE(greyNearCentre(pic3D()), 20) << "pic3D cleared and redrawn at tilt 90";
    EXPECT_GE(greyNearCentre(zoom()), 20);
    runTicks(1);
    EXPECT_GE(greyNearCentre(pic3D()), 20) << "kept while the traces build up";
}

TEST_F(ViewsOnWindowsTest, PointerOverTheViewsShowsTheReadouts) {
    tickItem(kIssRow);
    startTracking();
    const struct {
        PictureBox* picture;
        Marker* satellite;
        const char* hint;
    } cases[] = {
        {trace().pic3D, trace().sha3D[1], kPic3DHint},
        {app_->frm3DZoom().pic3DZoom, app_->frm3DZoom().sha3Z[1], kZoomHint},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.satellite->isVisible()) << "the ISS is in front at the start";
        QTest::mouseMove(c.picture, QPoint(1 + PictureBox::kBorder, 1 + PictureBox::kBorder));
        EXPECT_EQ(c.picture->toolTip().toStdString(), c.hint);
        const QPoint centre(static_cast<int>(c.satellite->left() + c.satellite->width() / 2) + PictureBox::kBorder,
                            static_cast<int>(c.satellite->top() + c.satellite->height() / 2) + PictureBox::kBorder);
        QTest::mouseMove(c.picture, centre);
        const std::string tip = c.picture->toolTip().toStdString();
        EXPECT_TRUE(tip.starts_with(state().TrackSlot[1].name + " (緯度: ") || tip == "ランドマーク" ||
                    tip == "春分点" || tip == "南(北)中点" || tip == "赤道と子午線の交点")
            << tip;
    }
}

// The windows repaint only what each update changed; after many updates the
// screen must still show what painting every window afresh shows.
TEST_F(ViewsOnWindowsTest, TheScreenAfterManyUpdatesIsWhatAFreshPaintShows) {
    for (int row = 0; row < 5; ++row) tickItem(row);
    chooseSimulation();
    panel().chkView->setChecked(true);
    panel().chkSView->setChecked(true);
    startTracking();
    click(app_->frmSatView().optSat[0]);
    click(trace().cmdOrbitE);
    const std::vector<QWidget*> windows{&trace(), &app_->frm3DZoom(), &app_->frmSatView(), &app_->frmView(),
                                        &app_->frmOrbitE()};
    for (QWidget* w : windows) ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << w->objectName().toStdString();

    for (int update = 1; update <= 25; ++update) {
        tracking().tick();
        if (update % kTicksPerSkyRedraw == 0) {
            QTimerEvent skyTimer(app_->frmView().tmrView->timerId());
            QCoreApplication::sendEvent(app_->frmView().tmrView, &skyTimer);
        }
        // The windows repaint a few milliseconds after an update asks them to.
        QTest::qWait(10);
    }
    for (QWidget* w : windows) {
        // The offscreen screen's picture is the windows' backing stores; a
        // fresh paint does not take the pictures' changes, so polling is safe.
        const auto onScreen = [w] {
            return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const auto fresh = [w] { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        if (!QTest::qWaitFor([&] { return onScreen() == fresh(); }, 5000)) {
            EXPECT_EQ(onScreen(), fresh()) << w->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace velmora
