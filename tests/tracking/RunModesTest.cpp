// A run once started: stop and resume, closing the orbit window (by its
// button or its frame) and starting again, the interval and mode options,
// the step keys on the map and what every tick does.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include "TrackingFixture.h"

namespace velmora {
namespace {

// Drives a running tracking program through its own controls and checks the timer, the date label,
// the windows and the shared state after each step. Satellites are ticked and the mode is chosen
// before startTracking, which makes one update itself; runTicks then adds further updates without
// waiting for the timer. Tests that repeat a whole run for several cases make a fresh application
// each time, so that no choice carries over.
class RunModesTest : public testing::TrackingFixture {
protected:
    // Looked up at each call, so that after freshApplication the tests read the current panel's
    // timer.
    QTimer& timer() { return *panel().tmrTrace; }
    bool viewBoxesEnabled() { return panel().chkView->isEnabled() && panel().chkSView->isEnabled(); }
};

TEST_F(RunModesTest, StopFreezesTheRunAndResumeGoesOnFromThere) {
    tickItem(kIssRow);
    chooseSimulation();
    startTracking();
    // The start's own update already shows 4:1:0 in simulation, so two more ticks of a minute give
    // 4:3:0.
    runTicks(2);
    click(trace().cmdStop);
    EXPECT_FALSE(timer().isActive());
    EXPECT_EQ(trace().cmdStop->text(), "resume");
    EXPECT_FALSE(viewBoxesEnabled());
    EXPECT_FALSE(panel().cmdStart->isEnabled());
    EXPECT_EQ(dateLabel(), "2026/8/21 4:3:0");

    // The same button resumes; its caption names what the next click will do.
    click(trace().cmdStop);
    EXPECT_TRUE(timer().isActive());
    EXPECT_EQ(trace().cmdStop->text(), "stop");
    EXPECT_TRUE(viewBoxesEnabled());
    runTicks(1);
    EXPECT_EQ(dateLabel(), "2026/8/21 4:4:0") << "simulated time stood still while stopped";
}

// Closing by the button and by the window frame do the same. The first run
// is a stopped simulation of two satellites with both views open; the next
// one starts in real mode with one satellite.
TEST_F(RunModesTest, CloseEndsTheRunAndTheNextStartBeginsFromTheLayout) {
    // Each way of closing takes the window as an argument, because freshApplication replaces the
    // application for every case and a window captured here would be gone.
    const struct {
        const char* name;
        std::function<void(FrmTrace&)> close;
    } cases[] = {
        {"close button", [this](FrmTrace& window) { click(window.cmdClose); }},
        {"window frame", [](FrmTrace& window) { window.onFrameClose(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshApplication();
        tickItem(kIssRow);
        tickItem(kHimawari8Row);
        // Thirty seconds differs from the default of 5000 ms, so the interval found after closing
        // can only come from this option.
        click(panel().optInterval[2]);
        panel().chkView->setChecked(true);
        panel().chkSView->setChecked(true);
        chooseSimulation();
        startTracking();
        runTicks(3);
        // Closing from the stopped state also checks that the stop does not leak: the next run
        // must start ticking with the caption back at "stop".
        click(trace().cmdStop);

        c.close(trace());
        EXPECT_FALSE(timer().isActive());
        EXPECT_EQ(timer().interval(), 30000) << "the interval option counts again";
        for (QWidget* control : std::initializer_list<QWidget*>{panel().lstSatellite, panel().fraMode, panel().chkView,
                                                                panel().chkSView, panel().cmdStart}) {
            EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
        }
        // The windows are hidden, not destroyed, so they can still be asked after the close.
        for (QWidget* window : std::initializer_list<QWidget*>{&trace(), &app_->frm3DZoom(), &app_->frmView(),
                                                               &app_->frmSatView(), &app_->frmOrbitE()}) {
            EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
        }
        EXPECT_FALSE(app_->frmView().tmrView->isActive()) << "no sky timer drawing into a closed window";
        // Closing the orbit window ends the run but not the program.
        EXPECT_TRUE(panel().isVisible());
        EXPECT_FALSE(app_->hasEnded());

        // The ticks outlive the run; without this Himawari 8 would be tracked again and the check
        // on the second map mark would fail.
        untickAll();
        tickItem(kIssRow);
        click(panel().optMode[0]);
        panel().chkView->setChecked(false);
        panel().chkSView->setChecked(false);
        startTracking();
        EXPECT_TRUE(timer().isActive());
        EXPECT_EQ(timer().interval(), 30000);
        EXPECT_EQ(trace().cmdStop->text(), "stop");
        // isVisibleTo asks about the label's own hidden state within the window, whether or not
        // the window itself is on screen.
        EXPECT_FALSE(trace().lblSIT->isVisibleTo(&trace()));
        EXPECT_TRUE(trace().shaMap[1]->isVisible());
        EXPECT_FALSE(trace().shaMap[2]->isVisible()) << "the last run's second satellite is gone";
        // A real run shows the clock's time as it is. The simulation before it had reached 4:4:0,
        // so 4:0:0 shows that nothing of its time is left.
        EXPECT_EQ(dateLabel(), "2026/8/21 4:0:0");
    }
}

TEST_F(RunModesTest, IntervalOptionsPaceARealRunAtOnceAndAStoppedOneLater) {
    tickItem(kIssRow);
    startTracking();
    ASSERT_EQ(timer().interval(), 5000);

    click(panel().optInterval[1]);
    EXPECT_EQ(timer().interval(), 10000);
    EXPECT_TRUE(timer().isActive());
    // Of the old 5000 ms countdown at most 5000 could remain, so more than 9000 proves a restart
    // with the new interval.
    EXPECT_GT(timer().remainingTime(), 9000) << "the countdown starts again";

    click(trace().cmdStop);
    click(panel().optInterval[2]);
    EXPECT_EQ(timer().interval(), 30000);
    EXPECT_FALSE(timer().isActive()) << "choosing an interval does not resume";

    // Resuming takes up the interval that was chosen while the run was stopped.
    click(trace().cmdStop);
    EXPECT_TRUE(timer().isActive());
    EXPECT_EQ(timer().interval(), 30000);
}

TEST_F(RunModesTest, TheModeOptionsLockTheIntervalAndShadingInSimulation) {
    chooseSimulation();
    EXPECT_FALSE(panel().fraInterval->isEnabled());
    EXPECT_FALSE(panel().chkSunshine->isEnabled());
    click(panel().optMode[0]);
    EXPECT_TRUE(panel().fraInterval->isEnabled());
    EXPECT_TRUE(panel().chkSunshine->isEnabled());
}

// Each key press on the map changes SimStep by one within 1..30 and the
// label shows the result, whatever the key.
TEST_F(RunModesTest, StepKeysOnTheMapKeepSimStepWithinItsBounds) {
    const struct {
        const char* name;
        int from;
        const char* keys;
        int simStep;
    } cases[] = {
        {"three up", 1, "+++", 4},
        {"down at the bottom", 1, "-", 1},
        {"up at the top", 30, "+", 30},
        {"down from the top", 30, "-", 29},
        {"many up", 1, "++++++++++++++++++++++++++++++++++++++++", 30},
        {"other keys change nothing", 7, "a5", 7},
    };
    tickItem(kIssRow);
    chooseSimulation();
    startTracking();
    // One run serves all cases, since each sets its own starting step.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state().SimStep = static_cast<int16_t>(c.from);
        // Emptied so that the text found below must come from this case's keys, even where the
        // step stays the same, as with "-" at 1.
        trace().lblSIT->clear();
        QTest::keyClicks(trace().picMap, QString::fromLatin1(c.keys));
        EXPECT_EQ(state().SimStep, c.simStep);
        EXPECT_EQ(trace().lblSIT->text(), QString::number(c.simStep));
    }
}

// One simulated day: 1440 ticks of a minute, or 48 of half an hour, bring
// the date on by one day to the same second.
TEST_F(RunModesTest, ASimulatedDayPassesInItsNumberOfTicks) {
    const struct {
        const char* name;
        int plusKeys;
        int ticks;
    } cases[] = {{"one minute a tick", 0, 1440}, {"thirty minutes a tick", 29, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshApplication();
        tickItem(kIssRow);
        chooseSimulation();
        startTracking();
        // 29 presses raise the step from 1 to 30 minutes, and 48 ticks of 30 minutes make the same
        // 1440 minutes as the first case.
        for (int i = 0; i < c.plusKeys; ++i) QTest::keyClick(trace().picMap, Qt::Key_Plus);
        const std::string first = dateLabel();
        // The key presses alone do not move the date; it still shows the start's own update of one
        // minute.
        ASSERT_EQ(first, "2026/8/21 4:1:0");
        runTicks(c.ticks);
        EXPECT_EQ(dateLabel(), "2026/8/22 4:1:0");
        EXPECT_TRUE(probe_.messages().empty());
    }
}

TEST_F(RunModesTest, RealTicksBeepAndSimulatedOnesDoNot) {
    const struct {
        const char* name;
        bool simulation;
        int beeps;
    } cases[] = {{"real", false, 3}, {"simulation", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshApplication();
        // Zeroed for each case, so the three beeps of the real run cannot count towards the
        // simulation.
        beeps_ = 0;
        tickItem(kIssRow);
        if (c.simulation) chooseSimulation();
        startTracking();
        EXPECT_EQ(beeps_, 0) << "the start's own update does not beep";
        runTicks(3);
        EXPECT_EQ(beeps_, c.beeps);
    }
}

// The tick clears the zoom view always and the 3D view only after the tilt
// has moved, then marks the tilt as seen; the shading follows the box.
TEST_F(RunModesTest, EachTickClearsTheZoomAndTheTiltedViewAndRereadsShading) {
    tickItem(kIssRow);
    startTracking();
    Surface& view3d = trace().pic3D->surface();
    Surface& zoom = app_->frm3DZoom().pic3DZoom->surface();
    // A marker colour: if the pixel still has it after a tick, the surface was not cleared.
    const QRgb ink = qRgb(0x12, 0x34, 0x56);
    auto inked = [ink](Surface& s) { return s.render().pixel(5, 5) == ink; };
    auto ink3dAndZoom = [&] {
        view3d.setPixel(5, 5, QColor(ink));
        zoom.setPixel(5, 5, QColor(ink));
    };

    ink3dAndZoom();
    panel().chkSunshine->setChecked(true);
    runTicks(1);
    EXPECT_TRUE(inked(view3d)) << "the 3D view keeps its traces while the tilt stands";
    EXPECT_FALSE(inked(zoom));
    EXPECT_EQ(state().SunShading, 1);

    // The last tick wiped the mark from the zoom view, so both are marked again.
    ink3dAndZoom();
    // Moving the bar only raises the flag; the clearing waits for the next tick. The value must
    // differ from the present one, since a scroll bar reports changes only.
    panel().scrAV->setValue(60);
    ASSERT_EQ(state().TiltChanged, 1);
    panel().chkSunshine->setChecked(false);
    runTicks(1);
    EXPECT_FALSE(inked(view3d));
    EXPECT_EQ(state().TiltChanged, 0);
    EXPECT_EQ(state().SunShading, 0);
}

}  // namespace
}  // namespace velmora
