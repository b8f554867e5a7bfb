// The two view windows on a run: the check boxes with and without a run, the
// close buttons, the sky chart's timer, colours, markers, legends and
// readout, and the view from a satellite drawn at the end of every tick with
// its labels and readout. The run: ISS and HIMAWARI-8 from the preset file,
// a simulation from 2026-08-21 04:00 JST at the default landmark (137 E,
// 35 N), where the geostationary HIMAWARI-8 (over 140.7 E) is always up.
#include <gtest/gtest.h>

#include <cmath>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include "TrackingFixture.h"
#include "app/BodyTable.h"
#include "platform/Numbers.h"
#include "skyview/SkyChart.h"
#include "ui/Palette.h"

namespace velmora {
namespace {

// Runs the two view windows against one simulation and checks their markers, labels and readouts
// against the shared program state. The windows are refreshed in different ways: the sky chart by
// its own timer, which the tests replace with redrawSky(), and the satellite view by the tracking
// cycle, so it needs runTicks() before a newly chosen viewpoint shows. Both take their satellites
// from the track slots, where startTwo() puts the ISS in slot 1 and HIMAWARI-8 in slot 2. Readouts
// are asked for by handing picture coordinates to the view controllers, without moving a real
// pointer.
class ViewWindowsTest : public testing::TrackingFixture {
protected:
    FrmView& sky() { return app_->frmView(); }
    FrmSatView& satView() { return app_->frmSatView(); }

    // The start itself draws 4:01, so after n further ticks the date is 4:01 plus n minutes. A
    // failed assertion in here leaves only this helper; the calling test goes on.
    void startTwo() {
        tickItem(kIssRow);
        tickItem(kHimawari8Row);
        chooseSimulation();
        startTracking();
        ASSERT_EQ(testing::boxesOf(probe_), std::vector<testing::Box>{});
    }
    // Does the redraw at once instead of waiting for the chart's timer, whose first interval is
    // two seconds.
    void redrawSky() { tracking().landmarkView().redraw(); }
    // Centre of a marker as the chart placed it (by half its size).
    static PicturePoint centreOf(const Marker& m) { return {m.left() + m.width() / 2, m.top() + m.height() / 2}; }
    // Takes the same coordinates as the markers' left and top, so a marker's centre can be passed
    // on without adding the picture box's border.
    std::string skyTip(double x, double y) {
        tracking().landmarkView().pointerMoved(x, y);
        return sky().picView->toolTip().toStdString();
    }
    std::string satTip(double x, double y) {
        tracking().satelliteView().pointerMoved(x, y);
        return satView().picSatView->toolTip().toStdString();
    }
};

TEST_F(ViewWindowsTest, WithoutARunTheBoxesOnlyChangeTheirTick) {
    click(panel().chkView);
    click(panel().chkSView);
    EXPECT_TRUE(panel().chkView->isChecked());
    EXPECT_TRUE(panel().chkSView->isChecked());
    EXPECT_FALSE(sky().isVisible());
    EXPECT_FALSE(satView().isVisible());
    EXPECT_FALSE(sky().tmrView->isActive());

    // startTwo() touches neither box, so the windows opened here come from the ticks made before
    // the run.
    startTwo();
    EXPECT_TRUE(sky().isVisible()) << "the tick takes effect at the start";
    EXPECT_TRUE(satView().isVisible());
}

TEST_F(ViewWindowsTest, WhileRunningTickingOpensAndUntickingCloses) {
    startTwo();
    click(panel().chkView);
    click(panel().chkSView);
    EXPECT_TRUE(sky().isVisible());
    EXPECT_TRUE(sky().tmrView->isActive());
    EXPECT_EQ(sky().tmrView->interval(), 2000);
    EXPECT_TRUE(satView().isVisible());
    EXPECT_TRUE(satView().optSat[1]->isVisibleTo(&satView()));
    EXPECT_FALSE(satView().optSat[2]->isVisibleTo(&satView()));
    // No tick has run since the start, so a window opened during a run shows the date of the last
    // cycle at once rather than waiting for the next one.
    EXPECT_EQ(satView().cmdClose->toolTip(), "2026/8/21 4:1:0");

    click(panel().chkView);
    click(panel().chkSView);
    EXPECT_FALSE(sky().isVisible());
    EXPECT_FALSE(sky().tmrView->isActive()) << "no redraws into a closed window";
    EXPECT_FALSE(satView().isVisible());
}

TEST_F(ViewWindowsTest, CloseButtonsCloseTheWindowsAndLeaveTheBoxesTicked) {
    panel().chkView->setChecked(true);
    panel().chkSView->setChecked(true);
    startTwo();
    // Option 1 chooses slot 2 as the viewpoint. The click alone is not relied on to draw: the
    // picture and its markers follow with the next tick.
    click(satView().optSat[1]);
    runTicks(1);
    ASSERT_TRUE(satView().shaSV[2]->isVisible());

    click(sky().cmdClose);
    click(satView().cmdClose);
    EXPECT_FALSE(sky().isVisible());
    EXPECT_FALSE(sky().tmrView->isActive());
    EXPECT_FALSE(satView().isVisible());
    EXPECT_TRUE(panel().chkView->isChecked());
    EXPECT_TRUE(panel().chkSView->isChecked());
    EXPECT_FALSE(satView().optSat[1]->isChecked()) << "closing drops the viewpoint";

    runTicks(1);
    EXPECT_FALSE(satView().isVisible()) << "the updates do not show it again";
    EXPECT_FALSE(satView().shaSV[2]->isVisible());
    EXPECT_TRUE(satView().lblSatLL->text().isEmpty());

    // Opened again by unticking and ticking: options and no viewpoint.
    click(panel().chkSView);
    // Closing left the box ticked, so the click before this one only cleared it; this one ticks it
    // and opens the window.
    click(panel().chkSView);
    EXPECT_TRUE(satView().isVisible());
    EXPECT_FALSE(satView().optSat[1]->isChecked());
}

TEST_F(ViewWindowsTest, WhileStoppedTheBoxesAreLockedAndTheSkyKeepsRedrawing) {
    panel().chkView->setChecked(true);
    startTwo();
    click(trace().cmdStop);
    // Qt ignores clicks on a disabled box, so the ticked box must stay ticked and the clear one
    // clear; testing both states rules out a box that is simply forced to one value.
    click(panel().chkView);
    click(panel().chkSView);
    EXPECT_TRUE(panel().chkView->isChecked()) << "disabled while stopped";
    EXPECT_FALSE(panel().chkSView->isChecked());
    EXPECT_TRUE(sky().isVisible());
    EXPECT_TRUE(sky().tmrView->isActive());
    EXPECT_FALSE(satView().isVisible());
    redrawSky();
    EXPECT_TRUE(sky().shaPlanets[2]->isVisible()) << "the last positions, redrawn";
}

TEST_F(ViewWindowsTest, SkyRedrawPlacesTheSatellitesAboveTheHorizonWithTheirLegends) {
    panel().chkView->setChecked(true);
    startTwo();
    runTicks(3);
    redrawSky();
    EXPECT_EQ(sky().tmrView->interval(), 1000) << "every second after the first redraw";
    EXPECT_EQ(sky().cmdClose->toolTip(), "経度:137 緯度:35 (2026/8/21 4:4:0)");

    // The expected places come from the chart's own function for a picture of 237 by 237, so the
    // loop tests marker placement and visibility, not the astronomy. An empty entry means there is
    // no place to show that slot.
    const SkyCentres centres = skyChartCentres(state(), 237, 237);
    ASSERT_TRUE(centres[2]) << "HIMAWARI-8 stands over Japan";
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const bool up = i <= 2 && centres[i].has_value();
        EXPECT_EQ(sky().shaPlanets[i]->isVisible(), up);
        EXPECT_EQ(!sky().lblPlanets[i]->isHidden(), up);
        if (up) {
            EXPECT_NEAR(centreOf(*sky().shaPlanets[i]).x, centres[i]->x, 1e-9);
            EXPECT_NEAR(centreOf(*sky().shaPlanets[i]).y, centres[i]->y, 1e-9);
        }
    }
    // Seen from 35 N, a satellite over the equator stands in the south.
    EXPECT_GT(centres[2]->y, 118.5 + 50);
}

TEST_F(ViewWindowsTest, SkyColoursFollowDaylightAtTheLandmark) {
    const struct {
        const char* name;
        int hour;
        int sky;
        int ring;
    } cases[] = {{"04:00, before dawn", 4, 8, 15}, {"noon", 12, 15, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshApplication();
        // The application's clock callback reads clock_ when it is called, so setting it after
        // freshApplication() still counts, as long as it comes before the start.
        clock_ = testing::jst(2026, 8, 21, c.hour, 0);
        panel().chkView->setChecked(true);
        startTwo();
        // Checked before the first redraw as well, because a window opened with the wrong sky
        // would otherwise keep it until the timer fires.
        EXPECT_EQ(sky().picView->surface().backColor(), Palette::color(c.sky)) << "on opening";
        redrawSky();
        EXPECT_EQ(sky().picView->surface().backColor(), Palette::color(c.sky));
        EXPECT_EQ(sky().shaView->borderColor(), Palette::color(c.ring));
    }
}

TEST_F(ViewWindowsTest, SkyReadoutNamesAShownMarkerAndIsEmptyElsewhere) {
    panel().chkView->setChecked(true);
    startTwo();
    redrawSky();
    const PicturePoint himawari = centreOf(*sky().shaPlanets[2]);
    EXPECT_EQ(skyTip(himawari.x, himawari.y).rfind(state().TrackSlot[2].name + " (緯度: ", 0), 0u);
    EXPECT_EQ(skyTip(2, 2), "");
    // Slot 2's marker is 7 pixels wide, so a point ten pixels from its centre is well past its
    // edge.
    EXPECT_EQ(skyTip(himawari.x + 10, himawari.y), "");

    click(sky().cmdClose);
    EXPECT_EQ(skyTip(himawari.x, himawari.y), "") << "nothing while the chart's timer is off";
}

TEST_F(ViewWindowsTest, SatelliteViewDrawsFromTheChosenViewpointAtEveryTick) {
    // The fixture's folder holds no globe mesh, and the outlines counted at the end of this test
    // are drawn from this table.
    ASSERT_TRUE(readBodyTable(state(), VELMORA_DATA_DIR "/planets2.csv").ok());
    panel().chkSView->setChecked(true);
    startTwo();
    runTicks(1);
    EXPECT_FALSE(satView().shaSV[1]->isVisible()) << "no viewpoint: nothing drawn";
    EXPECT_TRUE(satView().lblSatLL->text().isEmpty());
    // The tick moved the run to 4:02, but without a viewpoint the window is not updated and its
    // date stays at 4:01. The next tick, with a viewpoint chosen, brings it to 4:03.
    EXPECT_EQ(satView().cmdClose->toolTip(), "2026/8/21 4:1:0");

    click(satView().optSat[1]);
    runTicks(1);
    EXPECT_EQ(state().ViewpointSlot, 2);
    // The scale is the Earth's radius in pixels when the orbit's radius fills half the picture,
    // 98.5. For a geostationary radius of about 42164 km that is 6378 * 98.5 / 42164, or about
    // 14.9.
    EXPECT_NEAR(state().SatViewScale, 6378 * 98.5 / state().TrackSlot[2].radius, 1e-9);
    EXPECT_NEAR(state().SatViewScale, 15, 0.5);
    EXPECT_EQ(satView().cmdClose->toolTip().toStdString(), state().TrackSlot[2].name + " 2026/8/21 4:3:0");
    const Marker& own = *satView().shaSV[2];
    EXPECT_TRUE(own.isVisible());
    EXPECT_DOUBLE_EQ(own.left(), 98.5 - 3.5);
    EXPECT_DOUBLE_EQ(own.top(), 98.5 - 3.5);
    const TrackedBody& h = state().TrackSlot[2];
    EXPECT_EQ(satView().lblSatLL->text().toStdString(),
              "緯度：" + formatPattern(h.latitude, "#0.0度") + " 経度：" + formatPattern(h.longitude, "##0.0度"));
    // The height is the orbit's radius less the Earth's, about 42164 - 6378 = 35786 km; only the
    // leading digits are compared, since the exact value varies along the orbit.
    EXPECT_EQ(satView().lblSatAV->text().toStdString().rfind("高度：357", 0), 0u);
    EXPECT_TRUE(satView().shaSV[6]->isVisible()) << "Japan faces HIMAWARI-8";
    // The globe's grey outlines fill its small disc and nothing beyond it.
    const QImage& picture = satView().picSatView->surface().render();
    const QRgb grey = Palette::color(8).rgb();
    int inside = 0, outside = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The palette colour is fully opaque, so the pixel's alpha bits are set before the two
            // are compared.
            if ((picture.pixel(x, y) | 0xFF000000u) != grey) continue;
            (std::hypot(x - 98.5, y - 98.5) <= state().SatViewScale + 1 ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(ViewWindowsTest, SatelliteViewReadoutHasNoStandingHint) {
    panel().chkSView->setChecked(true);
    startTwo();
    // Has to be checked before the first satTip() call, because any pointer move replaces the
    // layout's hint.
    EXPECT_FALSE(satView().picSatView->toolTip().isEmpty()) << "the layout's hint before any move";
    EXPECT_EQ(satTip(5, 5), "") << "gone with the first move";
    click(satView().optSat[1]);
    runTicks(1);
    // The satellite looked from is drawn at the centre of its own view, so the centre reads as
    // slot 2.
    EXPECT_EQ(satTip(98.5, 98.5).rfind(state().TrackSlot[2].name + " (緯度: ", 0), 0u);
    const Marker& landmark = *satView().shaSV[6];
    // Three pixels in from the top left corner is a point on the landmark's marker.
    EXPECT_EQ(satTip(landmark.left() + 3, landmark.top() + 3), "ランドマーク");
    EXPECT_EQ(satTip(5, 5), "");
}

}  // namespace
}  // namespace velmora
