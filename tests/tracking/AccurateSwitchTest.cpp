// The accurate model on the real windows: the context-menu item of the orbit
// window, the title that shows the mode, and the switch taking effect at the
// next update of a running simulation, in both directions.
#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>

#include "TrackingFixture.h"
#include "orbit/Geographic.h"
#include "orbit/Kepler.h"
#include "orbit/Sidereal.h"

namespace velmora {
namespace {

using testing::Box;
using testing::boxesOf;

class AccurateSwitchTest : public testing::TrackingFixture {
protected:
    QAction& item() { return *trace().mnuAccurate; }
    double himawariLongitude() { return state().TrackSlot[1].longitude; }
};

TEST_F(AccurateSwitchTest, ContextMenuItemAndTitle) {
    EXPECT_EQ(trace().contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_TRUE(trace().actions().contains(&item()));
    EXPECT_EQ(item().text(), "精密計算 (SGP4)");
    EXPECT_TRUE(item().isCheckable());
    EXPECT_FALSE(item().isChecked());
    EXPECT_EQ(trace().windowTitle(), "VELMORA (orbit)");

    item().trigger();
    EXPECT_TRUE(item().isChecked());
    EXPECT_EQ(trace().windowTitle(), "VELMORA (orbit) - 精密計算 (SGP4)");
    EXPECT_EQ(state().Model, OrbitModel::Sgp4);

    item().trigger();
    EXPECT_FALSE(item().isChecked());
    EXPECT_EQ(trace().windowTitle(), "VELMORA (orbit)");
    EXPECT_EQ(state().Model, OrbitModel::Classic);
}

TEST_F(AccurateSwitchTest, TakesEffectAtTheNextUpdate) {
    tickItem(kHimawari8Row);
    chooseSimulation();
    startTracking();
    runTicks(1);
    // The simple model turns the Earth 3.6 deg too far by 2026: the
    // geostationary satellite shows about 3.6 deg west of its station.
    const double classicLon = himawariLongitude();
    EXPECT_DOUBLE_EQ(state().EarthRotationAngle, earthRotationAt(state()));

    item().trigger();
    EXPECT_EQ(himawariLongitude(), classicLon) << "nothing changes before the next update";
    runTicks(1);
    EXPECT_NEAR(state().EarthRotationAngle,
                greenwichMeanSidereal(state().NowJD) * kRadToDeg, 1e-9);
    EXPECT_NEAR(himawariLongitude(), 140.6, 0.2);
    EXPECT_NEAR(himawariLongitude() - classicLon, 3.6, 0.2);

    item().trigger();
    runTicks(1);
    EXPECT_DOUBLE_EQ(state().EarthRotationAngle, earthRotationAt(state()));
    EXPECT_NEAR(himawariLongitude(), classicLon, 0.01);
    EXPECT_TRUE(probe_.messages().empty());
}

// Elements SGP4 refuses end the run as an impact does: the error box names
// the satellite and the reason, and the program ends. An epoch field the
// loader reads as day 1e300 ("261e300") used to keep the resonance
// integration of this 24 h orbit walking without end, with no window.
TEST_F(AccurateSwitchTest, AnEpochThatIsNoDateEndsTheRunNamingTheSatellite) {
    tickItem(kIssRow);
    tickItem(kHimawari8Row);
    chooseSimulation();
    state().Catalog[kHimawari8Row + 1].epochDayOfYear = 1e300;
    state().Model = OrbitModel::Sgp4;
    startTracking();
    EXPECT_EQ(boxesOf(probe_),
              (std::vector<Box>{
                  {"error", "SGP4で計算できません(元期が実在の日付でない)。衛星「HIMAWARI-8」の軌道要素が不正です。",
                   "error"}}));
    EXPECT_TRUE(app_->hasEnded());
    EXPECT_FALSE(panel().tmrTrace->isActive());
}

}  // namespace
}  // namespace velmora
