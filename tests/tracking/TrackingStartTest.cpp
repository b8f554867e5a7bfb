// Starting a run from the control panel: the landmark and selection
// messages, the slots, the two run modes' settings, the views opened with
// it, and a satellite that has hit the Earth.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "TrackingFixture.h"
#include "ui/Palette.h"

namespace velmora {
namespace {

using testing::Box;
using testing::boxesOf;

// Works the control panel with real clicks and item check states, then compares three results: the
// boxes recorded by the probe, the widgets of the opened windows, and the shared program state.
// Most tests use the application made by the fixture. Tests that loop over a table on that one
// application close the orbit window after each started run, so that the next row finds the start
// button enabled again. The collision test builds a new application for each row, because every
// row of it ends the program.
class TrackingStartTest : public testing::TrackingFixture {
protected:
    bool running() { return panel().tmrTrace->isActive(); }
};

TEST_F(TrackingStartTest, LandmarkAndSelectionMessagesComeInOrderAndStartNothing) {
    const Box badLon{"error", "経度が不正です。", "error"};
    const Box badLat{"error", "緯度が不正です。", "error"};
    const Box noTarget{"error", "対象衛星がありません。", "error"};
    // Rows with more than one fault show which check comes first: "abc" with "xyz" and nothing
    // ticked gives the longitude box alone. The limits themselves are valid, so 180 and 90 start a
    // run while 180.1 and -90.5 are refused.
    const struct {
        const char* name;
        const char* lon;
        const char* lat;
        bool tickIss;
        std::vector<Box> boxes;  // empty: the run starts
    } cases[] = {
        {"letters", "abc", "35.0", true, {badLon}},
        {"longitude is looked at first", "abc", "xyz", false, {badLon}},
        {"empty longitude", "", "35.0", true, {badLon}},
        {"east beyond 180", "180.1", "35.0", true, {badLon}},
        {"south beyond -90", "137.0", "-90.5", true, {badLat}},
        {"bad latitude before the selection", "137.0", "95", false, {badLat}},
        {"nothing ticked", "137.0", "35.0", false, {noTarget}},
        {"east edge and north pole", "180", "90", true, {}},
        {"west edge and south pole", "-180", "-90", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one application and one probe, so a box left from the row before would be
        // counted against this one.
        probe_.clear();
        if (c.tickIss) tickItem(kIssRow);
        panel().txtLandmark[0]->setText(QString::fromUtf8(c.lon));
        panel().txtLandmark[1]->setText(QString::fromUtf8(c.lat));
        startTracking();
        EXPECT_EQ(boxesOf(probe_), c.boxes);
        const bool started = c.boxes.empty();
        EXPECT_EQ(running(), started);
        EXPECT_EQ(trace().isVisible(), started);
        EXPECT_EQ(panel().cmdStart->isEnabled(), !started);
        if (started) {
            EXPECT_EQ(state().LandmarkLon, std::stod(c.lon));
            EXPECT_EQ(state().LandmarkLat, std::stod(c.lat));
            click(trace().cmdClose);
        } else {
            // The refused rows stand before the starting ones, so a count of zero here does not
            // depend on a closed run resetting it.
            EXPECT_EQ(state().TrackedCount, 0) << "no slot was filled";
        }
        // The row "nothing ticked" follows rows that ticked the ISS; without this reset the
        // selection would carry over and its box would not come.
        untickAll();
    }
}

TEST_F(TrackingStartTest, SevenTickedItemsFillTheFiveSlotsInListOrder) {
    // Ticked out of order on purpose: sorted, the rows are 0, 1, 3, 7, 9, 12, 15. Row 12 is ticked
    // first yet gets no slot, and the two left over cause no message.
    for (int row : {12, 0, 3, 7, 1, 15, 9}) tickItem(row);
    startTracking();
    ASSERT_TRUE(probe_.messages().empty());
    ASSERT_EQ(state().TrackedCount, 5);
    const int firstFive[] = {0, 1, 3, 7, 9};
    for (int k = 1; k <= 5; ++k) {
        // List rows count from 0, while catalogue entries and satellite slots count from 1. Slot
        // 3, for example, takes firstFive[2] = 3, which is Catalog[4].
        EXPECT_EQ(state().TrackSlot[k].name, state().Catalog[firstFive[k - 1] + 1].name) << "slot " << k;
        EXPECT_TRUE(trace().shaMap[k]->isVisible()) << "slot " << k;
    }
    EXPECT_EQ(state().TrackSlot[0].name, "EARTH");
    EXPECT_FALSE(panel().lstSatellite->isEnabled());
    EXPECT_FALSE(panel().fraMode->isEnabled());
}

// Expected values: the clock stands at 4:00:00 JST; a simulation's first
// picture is one step (one minute) on.
TEST_F(TrackingStartTest, EachRunModeStartsWithItsTimerClockAndShading) {
    // The real run uses the chosen 30 s as its timer interval. The simulation runs on a 100 ms
    // timer instead, and the chosen option, index 1, is kept in SavedIntervalIndex.
    const struct {
        const char* name;
        bool simulation;
        int intervalOption;
        int intervalMs;
        const char* firstDate;
        bool stepLabelShown;
        int sunShading;
        int savedIntervalIndex;
    } cases[] = {
        {"real, 30 s", false, 2, 30000, "2026/8/21 4:0:0", false, 1, 0},
        {"simulation chosen with 10 s", true, 1, 100, "2026/8/21 4:1:0", true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tickItem(kIssRow);
        // Interval and sunshine are set before the mode, so the simulation row shows the mode
        // overriding choices already made: SunShading is 0 although the box is ticked.
        click(panel().optInterval[c.intervalOption]);
        panel().chkSunshine->setChecked(true);
        click(panel().optMode[c.simulation ? 1 : 0]);
        startTracking();
        ASSERT_TRUE(probe_.messages().empty());
        EXPECT_TRUE(running());
        EXPECT_EQ(panel().tmrTrace->interval(), c.intervalMs);
        EXPECT_EQ(state().SavedIntervalIndex, c.savedIntervalIndex);
        EXPECT_EQ(dateLabel(), c.firstDate);
        EXPECT_EQ(app_->frmOrbitE().lblDT[1]->text().toStdString(), c.firstDate);
        // isVisibleTo asks whether the label would show along with its window, so the result does
        // not depend on the window itself being on screen.
        EXPECT_EQ(trace().lblSIT->isVisibleTo(&trace()), c.stepLabelShown);
        EXPECT_EQ(trace().lblSIT->text(), "1");
        EXPECT_EQ(state().SunShading, c.sunShading);
        EXPECT_TRUE(trace().isVisible());
        EXPECT_TRUE(app_->frm3DZoom().isVisible());
        EXPECT_FALSE(trace().lblInformation[0]->text().isEmpty());
        click(trace().cmdClose);
    }
}

TEST_F(TrackingStartTest, TickedViewsOpenPreparedForTheTrackedSlots) {
    tickItem(kIssRow);
    tickItem(kHimawari8Row);
    // Both boxes are ticked before there is a run, so it is the start that has to open and prepare
    // the windows.
    panel().chkView->setChecked(true);
    panel().chkSView->setChecked(true);
    chooseSimulation();
    startTracking();
    ASSERT_TRUE(probe_.messages().empty());

    FrmSatView& satView = app_->frmSatView();
    EXPECT_TRUE(satView.isVisible());
    // Option i stands for slot i + 1. With two satellites tracked, options 0 and 1 are offered and
    // the other three stay hidden.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(satView.optSat[i]->isVisibleTo(&satView), i < 2) << "option " << i;
        EXPECT_FALSE(satView.optSat[i]->isChecked()) << "no viewpoint is chosen for the user";
    }
    EXPECT_EQ(satView.optSat[1]->toolTip().toStdString(), state().TrackSlot[2].name);
    EXPECT_EQ(satView.cmdClose->toolTip(), "2026/8/21 4:1:0");
    EXPECT_EQ(state().SatViewCenter, 98.5);

    // Before dawn: a grey sky inside a white horizon.
    FrmView& view = app_->frmView();
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(view.tmrView->isActive());
    // The sky chart has not been redrawn yet: the timer still has its first interval, and the
    // colours and markers checked below come from the opening alone.
    EXPECT_EQ(view.tmrView->interval(), 2000);
    EXPECT_EQ(view.cmdClose->toolTip(), "経度:137 緯度:35 (2026/8/21 4:1:0)");
    EXPECT_EQ(view.picView->surface().backColor(), Palette::color(8));
    EXPECT_EQ(view.shaView->borderColor(), Palette::color(15));
    // A satellite keeps its colour across windows, so slot 2's marker here is compared with slot
    // 2's marker on the zoom view.
    EXPECT_EQ(view.shaPlanets[2]->fillColor(), app_->frm3DZoom().sha3Z[2]->fillColor());
    EXPECT_EQ(view.shaPlanets[2]->width(), 7);
    EXPECT_EQ(view.lblPlanets[1]->toolTip().toStdString(), state().TrackSlot[1].name);
}

// A geostationary satellite given 17.5 revolutions a day would circle 110 km
// inside the Earth. Expected: its slot number in the message, the timer
// already off while the box shows, no cycle behind the box, then the end.
TEST_F(TrackingStartTest, ASatelliteBelowTheSurfaceStopsTheTimerBeforeItsMessageAndEnds) {
    const struct {
        const char* name;
        bool duringRun;
    } cases[] = {{"at tracking start", false}, {"during a run", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row ends its application, so the next one cannot reuse it.
        freshApplication();
        tickItem(kIssRow);
        tickItem(kHimawari8Row);
        // Simulation matters here: each cycle moves the date on by a minute, so a cycle run behind
        // the box would show in the label. In real mode the frozen clock would give the same date
        // and hide it.
        chooseSimulation();
        // Before the start the bad value goes into the catalogue, from which the slots are filled.
        // During a run it goes straight into slot 2, which the next cycle reads.
        if (!c.duringRun) state().Catalog[kHimawari8Row + 1].meanMotion = 17.5;
        // Starts as true so that the test fails if the callback is never called.
        bool timerOnAtMessage = true;
        std::string dateAtMessage;
        std::string dateAfterTickInBox;
        probe_.whileOpen = [&] {
            timerOnAtMessage = panel().tmrTrace->isActive();
            dateAtMessage = dateLabel();
            // Stands in for a timer event arriving while the box is open; it must return without
            // advancing the date or adding a second box.
            tracking().tick();
            dateAfterTickInBox = dateLabel();
        };
        startTracking();
        if (c.duringRun) {
            ASSERT_TRUE(panel().tmrTrace->isActive());
            runTicks(3);
            state().TrackSlot[2].meanMotion = 17.5;
            runTicks(1);
        }
        EXPECT_EQ(boxesOf(probe_),
                  (std::vector<Box>{{"error", "地球に衝突しました。対象衛星(2)の軌道要素が不正です。", "error"}}));
        EXPECT_FALSE(timerOnAtMessage);
        EXPECT_EQ(dateAfterTickInBox, dateAtMessage) << "a tick ran while the message was open";
        EXPECT_TRUE(app_->hasEnded());
        EXPECT_FALSE(panel().tmrTrace->isActive());
        EXPECT_FALSE(trace().isVisible());
        runTicks(1);
        EXPECT_EQ(boxesOf(probe_).size(), 1u) << "nothing runs once the program has ended";
        // The callback holds references to this row's local variables, so it must be gone before
        // they are.
        probe_.whileOpen = nullptr;
    }
}

}  // namespace
}  // namespace velmora
