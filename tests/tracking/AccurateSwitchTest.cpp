// The accurate model on the real windows: the context-menu item of the orbit
// window, the title that shows the mode, and the switch taking effect at the
// next update of a running simulation, in both directions.
#include <gtest/gtest.h>

#include <QAction>

#include "TrackingFixture.h"
#include "orbit/Geographic.h"
#include "orbit/Kepler.h"
#include "orbit/Sidereal.h"

namespace velmora {
namespace {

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

}  // namespace
}  // namespace velmora
