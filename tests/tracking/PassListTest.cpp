// The coming-passes list on the running program. Expected passes: the
// independent reference of tests/passes/fixtures/reference_passes.txt (ISS
// over Tokyo from 2026/08/21 18:00 JST, same element set as the preset file),
// rounded to the second as the list shows them.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "TrackingFixture.h"
#include "ui/PassListWindow.h"

namespace velmora::testing {
namespace {

// Runs the whole application on an injected clock and reads the pass list back as cell text,
// comparing it with reference passes over Tokyo. The fixture sets place, sky chart and clock
// before a run starts; each test then ticks satellites, starts tracking and opens the list through
// the sky chart's menu action. Together the tests pin down when the list is computed: on opening,
// and at a tracking start while it is open, but not on updates or while closed.
class PassList : public TrackingFixture {
protected:
    PassList() {
        panel().txtLandmark[0]->setText(QStringLiteral("139.6917"));
        panel().txtLandmark[1]->setText(QStringLiteral("35.6895"));
        panel().chkView->setChecked(true);
        clock_ = jst(2026, 8, 21, 18, 0);
    }
    PassListWindow& window() { return app_->passList(); }
    QTableWidget& table() { return *window().tblPasses; }
    // A cell without an item reads as an empty string, so a missing row fails the comparison
    // instead of dereferencing null.
    std::string cellText(int row, int column) {
        const QTableWidgetItem* item = table().item(row, column);
        return item ? item->text().toStdString() : std::string();
    }
    std::string heading() { return window().lblHeading->text().toStdString(); }
    void openList() { app_->frmView().mnuPasses->trigger(); }
};

TEST_F(PassList, TheSkyChartsContextMenuOpensTheList) {
    const PictureBox& chart = *app_->frmView().picView;
    EXPECT_EQ(chart.contextMenuPolicy(), Qt::ActionsContextMenu);
    // Must be an ASSERT: front() on an empty action list would be undefined.
    ASSERT_EQ(chart.actions().size(), 1);
    EXPECT_EQ(chart.actions().front()->text(), QStringLiteral("今後の通過…"));

    // The ISS is ticked first but expected below HIMAWARI-8, so the list cannot simply follow the
    // order of ticking.
    tickItem(kIssRow);
    tickItem(kHimawari8Row);
    startTracking();
    ASSERT_TRUE(app_->frmView().isVisible());
    EXPECT_FALSE(window().isVisible());
    openList();
    ASSERT_TRUE(window().isVisible());
    EXPECT_EQ(heading(),
              std::string("Landmark 経度:139.6917 緯度:35.6895 の 2026/08/21 18:00 から 3 日間　軌道要素: 最古 1 日以内"));

    // The geostationary satellite first, then the ISS passes in time order.
    EXPECT_EQ(cellText(0, 0), std::string("HIMAWARI-8"));
    EXPECT_EQ(cellText(0, 1).rfind("常に地平線上", 0), 0u);
    struct Row { const char* rise; const char* culmination; const char* elevation; const char* set; bool visible; };
    const Row expected[] = {
        {"08/22 00:58:36", "01:03:00", "11.3°", "01:07:24", false},
        {"08/22 02:34:01", "02:39:23", "56.5°", "02:44:47", true},
        {"08/22 04:12:21", "04:16:45", "10.5°", "04:21:10", true},
        {"08/22 05:51:34", "05:54:57", "4.7°", "05:58:21", false},
    };
    // Row 0 holds the geostationary satellite, so expected[i] is compared with table row i + 1.
    // The rise cell carries the date, the culmination and set cells the time alone.
    for (int i = 0; i < 4; ++i) {
        const Row& r = expected[i];
        SCOPED_TRACE(r.rise);
        EXPECT_EQ(cellText(i + 1, 0), std::string("ISS (ZARYA)"));
        EXPECT_EQ(cellText(i + 1, 1), std::string(r.rise));
        EXPECT_EQ(cellText(i + 1, 3), std::string(r.culmination));
        EXPECT_EQ(cellText(i + 1, 5), std::string(r.elevation));
        EXPECT_EQ(cellText(i + 1, 6), std::string(r.set));
        EXPECT_EQ(cellText(i + 1, 8).rfind("◎", 0) == 0, r.visible);
    }
    EXPECT_EQ(table().rowCount(), 1 + 22) << "22 ISS passes over Tokyo in the three days";
}

TEST_F(PassList, UpdatesLeaveTheListAndANewTrackingStartRecomputesIt) {
    tickItem(kIssRow);
    startTracking();
    openList();
    const std::string firstRise = cellText(0, 1);
    EXPECT_EQ(firstRise, std::string("08/22 00:58:36"));

    // By 06:00 all four early passes are over, the last having set at 05:58:21, so a recomputed
    // list could not still begin with 00:58:36.
    clock_ = jst(2026, 8, 22, 6, 0);
    runTicks(3);
    EXPECT_EQ(cellText(0, 1), firstRise) << "the update cycle does not recompute the list";

    click(trace().cmdClose);
    EXPECT_TRUE(window().isVisible()) << "the list outlives the run it was computed for";
    startTracking();
    EXPECT_EQ(heading(),
              std::string("Landmark 経度:139.6917 緯度:35.6895 の 2026/08/22 06:00 から 3 日間　軌道要素: 最古 1 日以内"));
    EXPECT_EQ(cellText(0, 1), std::string("08/22 07:28:56"));
}

TEST_F(PassList, AClosedListIsNotRecomputedUntilOpenedAgain) {
    tickItem(kIssRow);
    startTracking();
    openList();
    window().cmdClose->click();
    ASSERT_FALSE(window().isVisible());

    // The run is closed before the clock moves, so that the next start begins at 06:00.
    click(trace().cmdClose);
    clock_ = jst(2026, 8, 22, 6, 0);
    startTracking();
    EXPECT_FALSE(window().isVisible());
    // The hidden table can still be read: its old first rise shows that the start left it alone,
    // and opening it then brings the 06:00 result.
    EXPECT_EQ(cellText(0, 1), std::string("08/22 00:58:36"));
    openList();
    EXPECT_EQ(cellText(0, 1), std::string("08/22 07:28:56"));
}

TEST_F(PassList, SimulationListsFromTheSimulatedTime) {
    tickItem(kIssRow);
    chooseSimulation();
    startTracking();
    runTicks(60);  // one simulated minute a tick, after the start's own
    openList();
    // The start's own update and 60 ticks make 61 simulated minutes: 18:00 becomes 19:01, though
    // clock_ still stands at 18:00.
    EXPECT_EQ(heading(),
              std::string("Landmark 経度:139.6917 緯度:35.6895 の 2026/08/21 19:01 から 3 日間　軌道要素: 最古 1 日以内"));
}

TEST_F(PassList, TheListEndsWithTheProgram) {
    tickItem(kIssRow);
    startTracking();
    openList();
    // Closing a run leaves the list open, but ending the program must hide it too.
    app_->endProgram();
    EXPECT_FALSE(window().isVisible());
}

}  // namespace
}  // namespace velmora::testing
