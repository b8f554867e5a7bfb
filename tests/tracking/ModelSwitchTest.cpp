// The two models on the real windows: the accurate one from the start, the
// orbit window's two exclusive context-menu items and the title that names
// the simple model when it is on, velmora --classic, and a switch taking
// effect at the next update of a running simulation, in both directions.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QTimer>

#include "TrackingFixture.h"
#include "orbit/Geographic.h"
#include "orbit/Kepler.h"
#include "orbit/Sidereal.h"

namespace velmora {
namespace {

using testing::Box;
using testing::boxesOf;

const char* const kPlainTitle = "VELMORA (orbit)";
const char* const kClassicTitle = "VELMORA (orbit) - 簡易モデル";

class ModelSwitchTest : public testing::TrackingFixture {
protected:
    QAction& accurateItem() { return *trace().mnuAccurate; }
    QAction& classicItem() { return *trace().mnuClassic; }
    double himawariLongitude() { return state().TrackSlot[1].longitude; }

    // What the window shows for `model`: the title, which item is ticked,
    // and the state's model.
    void expectShown(OrbitModel model) {
        const bool classic = model == OrbitModel::Classic;
        EXPECT_EQ(trace().windowTitle(), classic ? kClassicTitle : kPlainTitle);
        EXPECT_EQ(classicItem().isChecked(), classic);
        EXPECT_EQ(accurateItem().isChecked(), !classic);
        EXPECT_EQ(state().Model, model);
    }
    // The Earth's turn of the last update: the sidereal time or the simple
    // model's uniform turn.
    void expectEarthTurnOf(OrbitModel model) {
        if (model == OrbitModel::Classic) {
            EXPECT_DOUBLE_EQ(state().EarthRotationAngle, earthRotationAt(state()));
        } else {
            EXPECT_NEAR(state().EarthRotationAngle, greenwichMeanSidereal(state().NowJD) * kRadToDeg, 1e-9);
        }
    }
};

TEST_F(ModelSwitchTest, ContextMenuOffersBothModelsOneTicked) {
    EXPECT_EQ(trace().contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(trace().actions(), (QList<QAction*>{&accurateItem(), &classicItem()}));
    EXPECT_EQ(accurateItem().text(), "精密計算 (SGP4)");
    EXPECT_EQ(classicItem().text(), "簡易モデル (計算例)");
    for (QAction* item : trace().actions()) {
        EXPECT_TRUE(item->isCheckable());
        ASSERT_NE(item->actionGroup(), nullptr);
        EXPECT_EQ(item->actionGroup()->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    }
    expectShown(OrbitModel::Sgp4);

    const struct {
        const char* name;
        QAction* item;
        OrbitModel shown;
    } steps[] = {
        {"simple model", &classicItem(), OrbitModel::Classic},
        {"simple model again keeps it", &classicItem(), OrbitModel::Classic},
        {"accurate model", &accurateItem(), OrbitModel::Sgp4},
        {"accurate model again keeps it", &accurateItem(), OrbitModel::Sgp4},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.item->trigger();
        expectShown(s.shown);
    }
}

// The simple model turns the Earth 3.6 deg too far by 2026: the
// geostationary HIMAWARI-8 (140.7 E) shows about 3.6 deg west of its station.
TEST_F(ModelSwitchTest, TakesEffectAtTheNextUpdate) {
    tickItem(kHimawari8Row);
    chooseSimulation();
    startTracking();
    runTicks(1);
    expectEarthTurnOf(OrbitModel::Sgp4);
    const double accurateLon = himawariLongitude();
    EXPECT_NEAR(accurateLon, 140.6, 0.2);

    classicItem().trigger();
    EXPECT_EQ(himawariLongitude(), accurateLon) << "nothing changes before the next update";
    runTicks(1);
    expectEarthTurnOf(OrbitModel::Classic);
    EXPECT_NEAR(accurateLon - himawariLongitude(), 3.6, 0.2);

    accurateItem().trigger();
    runTicks(1);
    expectEarthTurnOf(OrbitModel::Sgp4);
    EXPECT_NEAR(himawariLongitude(), accurateLon, 0.01);
    EXPECT_TRUE(probe_.messages().empty());
}

// velmora --classic sets the model before the first start, as the menu does.
TEST_F(ModelSwitchTest, StartingWithTheSimpleModel) {
    tracking().setModel(OrbitModel::Classic);
    expectShown(OrbitModel::Classic);
    tickItem(kHimawari8Row);
    chooseSimulation();
    startTracking();
    expectEarthTurnOf(OrbitModel::Classic);
    EXPECT_NEAR(himawariLongitude(), 137.0, 0.2);
    runTicks(1);
    expectEarthTurnOf(OrbitModel::Classic);
    expectShown(OrbitModel::Classic);
}

// Elements SGP4 refuses end the run as an impact does: the error box names
// the satellite and the reason, and the program ends. An epoch field the
// loader reads as day 1e300 ("261e300") used to keep the resonance
// integration of this 24 h orbit walking without end, with no window.
TEST_F(ModelSwitchTest, AnEpochThatIsNoDateEndsTheRunNamingTheSatellite) {
    tickItem(kIssRow);
    tickItem(kHimawari8Row);
    chooseSimulation();
    state().Catalog[kHimawari8Row + 1].epochDayOfYear = 1e300;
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
