// How old the elements are, where the windows show it: the information box
// at tracking start, the satellite list's tooltips and the headings of the
// pass list and the tonight window. Ages come from the shipped preset file
// (every epoch in 2026/08/21, day 233; the ISS's 21:47:45 JST, HIMAWARI-8's
// 14:23:54 JST) and the faked clock, worked by hand: from the ISS's epoch to
// 2026/09/20 12:00 JST is 29 d 14:12:15 = 29.59 days, HIMAWARI-8's 29.90.
// Near-Earth sets go stale after 14 days, deep-space ones (HIMAWARI, QZS,
// ARASE: periods of a day and 9.3 hours) after 60.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>

#include "TrackingFixture.h"
#include "app/TonightController.h"
#include "ui/ElementAgeText.h"
#include "ui/FrmTonight.h"
#include "ui/PassListWindow.h"

namespace velmora::testing {
namespace {

// The box's lines after its list of sets.
const std::string kMeaning =
    "\n軌道要素は観測した日時(元期)から離れるほど実際の衛星とずれるため、"
    "表示する位置や通過の時刻は大きく外れていることがあります。"
    "低い軌道の衛星は数日で数十 km ずれます。\n\n"
    "新しい軌道要素は、インターネットにつながっているときに起動すると出る"
    "ダウンロードの画面で yes を押すか、elemsync を実行すると取り込めます。";

std::string staleBox(const std::string& lines) {
    return "次の衛星の軌道要素は古くなっています。\n\n" + lines + kMeaning;
}

// The warning colour's span as the headings write it.
std::string warned(const std::string& text) {
    return "<span style=\"color:" + staleAgeColor().name().toStdString() + "\">" + text + " (古い)</span>";
}

class ElementAgeWindows : public TrackingFixture {
protected:
    std::vector<Box> boxes() { return boxesOf(probe_); }
    QVariant toolTipOfRow(int row) {
        const QAbstractItemModel& model = *panel().lstSatellite->model();
        return model.index(row, 0).data(Qt::ToolTipRole);
    }
};

TEST_F(ElementAgeWindows, TrackingStartNamesTheStaleSetsInOneInformationBox) {
    const struct {
        const char* name;
        std::chrono::system_clock::time_point clock;
        std::string box;  // empty: no box
    } cases[] = {
        {"the epochs' own day: fresh", jst(2026, 8, 21, 4, 0), ""},
        {"13 days on: fresh", jst(2026, 9, 3, 21, 0), ""},
        {"a month on: only the low orbit is stale", jst(2026, 9, 20, 12, 0),
         staleBox("ISS (ZARYA): 29 日前の軌道要素\n")},
        {"119 days on: both", jst(2026, 12, 18, 12, 0),
         staleBox("ISS (ZARYA): 118 日前の軌道要素\nHIMAWARI-8: 118 日前の軌道要素\n")},
        {"three weeks before the epochs", jst(2026, 7, 31, 12, 0),
         staleBox("ISS (ZARYA): 21 日後の軌道要素\nHIMAWARI-8: 21 日後の軌道要素\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshApplication();
        clock_ = c.clock;
        tickItem(kIssRow);
        tickItem(kHimawari8Row);
        startTracking();
        ASSERT_TRUE(panel().tmrTrace->isActive()) << "tracking goes on";
        if (c.box.empty()) {
            EXPECT_EQ(boxes(), std::vector<Box>{});
        } else {
            EXPECT_EQ(boxes(), (std::vector<Box>{{"information", c.box, "information"}}));
        }
        runTicks(3);
        EXPECT_EQ(boxes().size(), c.box.empty() ? 0u : 1u) << "updates say nothing more";
    }
}

// Each start tells it again, with the ages of that start's time; a
// simulation run is aged at its own (simulated) time.
TEST_F(ElementAgeWindows, TheBoxComesOncePerStart) {
    clock_ = jst(2026, 12, 18, 12, 0);
    tickItem(kIssRow);
    startTracking();
    click(trace().cmdClose);
    clock_ = jst(2026, 9, 20, 12, 0);
    chooseSimulation();
    startTracking();
    runTicks(5);
    EXPECT_EQ(boxes(), (std::vector<Box>{{"information", staleBox("ISS (ZARYA): 118 日前の軌道要素\n"), "information"},
                                         {"information", staleBox("ISS (ZARYA): 29 日前の軌道要素\n"), "information"}}));
}

TEST_F(ElementAgeWindows, EachListRowsTooltipGivesTheEpochAndTheAgeAtTheTimeShown) {
    clock_ = jst(2026, 9, 20, 12, 0);
    EXPECT_EQ(toolTipOfRow(kIssRow).toString().toStdString(),
              "元期 2026/08/21 21:47:45 (JST)\n29.6 日前 (古い軌道要素)");
    EXPECT_EQ(toolTipOfRow(kHimawari8Row).toString().toStdString(), "元期 2026/08/21 14:23:54 (JST)\n29.9 日前");
    clock_ = jst(2026, 8, 21, 12, 0);
    EXPECT_EQ(toolTipOfRow(kIssRow).toString().toStdString(), "元期 2026/08/21 21:47:45 (JST)\n0.4 日後");

    // While a run is on, the time its windows show; the clock again after it.
    clock_ = jst(2026, 9, 20, 12, 0);
    tickItem(kIssRow);
    startTracking();
    clock_ = jst(2026, 12, 18, 12, 0);
    EXPECT_EQ(toolTipOfRow(kIssRow).toString().toStdString(),
              "元期 2026/08/21 21:47:45 (JST)\n29.6 日前 (古い軌道要素)");
    click(trace().cmdClose);
    EXPECT_EQ(toolTipOfRow(kIssRow).toString().toStdString(),
              "元期 2026/08/21 21:47:45 (JST)\n118.6 日前 (古い軌道要素)");
}

TEST_F(ElementAgeWindows, ThePassListHeadingNamesTheOldestTrackedSet) {
    const std::string place = "Landmark 経度:137 緯度:35 の ";
    const struct {
        const char* name;
        std::chrono::system_clock::time_point clock;
        std::string heading;
    } cases[] = {
        {"fresh", jst(2026, 8, 25, 12, 0), place + "2026/08/25 12:00 から 3 日間　軌道要素: 最古 3 日前"},
        {"the low orbit stale", jst(2026, 9, 20, 12, 0),
         place + "2026/09/20 12:00 から 3 日間　" + warned("軌道要素: 最古 29 日前")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshApplication();
        clock_ = c.clock;
        panel().chkView->setChecked(true);
        tickItem(kHimawari8Row);
        tickItem(kIssRow);
        startTracking();
        app_->frmView().mnuPasses->trigger();
        EXPECT_EQ(app_->passList().lblHeading->text().toStdString(), c.heading);
        click(trace().cmdClose);
    }
}

// At 2026/09/20 the near-Earth sets are stale, the deep-space ones not.
TEST_F(ElementAgeWindows, TheTonightWindowNamesTheOldestSetAndCountsTheStalePasses) {
    clock_ = jst(2026, 9, 20, 12, 0);
    FrmTonight& window = app_->frmTonight();
    // Every visible pass, whatever its brightness.
    window.setMagnitudeLimit(FrmTonight::kFaintestLimit);
    window.chkUnknownMagnitude->setChecked(true);
    panel().mnuTonight->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !app_->tonight().searching(); }, 60000));
    const TonightListModel& rows = window.rows();
    ASSERT_GT(rows.rowCount(), 0);
    int stale = 0;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const std::string name = rows.row(r).name.toStdString();
        const bool deepSpace = name.starts_with("QZS") || name.starts_with("HIMAWARI") || name == "ARASE (ERG)";
        if (!deepSpace) ++stale;
    }
    ASSERT_GT(stale, 0);
    ASSERT_LT(stale, rows.rowCount()) << "the QZS satellites are seen from Japan every night";
    EXPECT_EQ(window.lblStatus->text().toStdString(),
              "見える通過 " + std::to_string(rows.rowCount()) + " 件、うち " + std::to_string(stale) +
                  " 件は軌道要素が古い");
    // The oldest set listed, QZS-4 (epoch day 231.51: 31.6 days before
    // 2026/09/20 03:00 UT), is fresh on its deep-space orbit; the heading
    // names the stale AJISAI instead (day 233.60: 29.5 days).
    const std::string heading = window.lblHeading->text().toStdString();
    EXPECT_EQ(heading.rfind("Landmark 経度:137 緯度:35 の 2026/09/20 12:00 から 12 時間　", 0), 0u) << heading;
    EXPECT_TRUE(heading.ends_with(warned("軌道要素: 最古 29 日前"))) << heading;
}

// A whole catalogue of stale sets, passes and sets left out for every reason
// at once: the status still shows whole beside the buttons.
TEST(TonightStatus, TheLongestStatusFitsItsLabel) {
    FrmTonight window;
    std::vector<TonightRow> rows(15234);
    for (TonightRow& row : rows) row.age = {119, true};
    window.showFound(std::move(rows), TonightLeftOut{1234, {}, 912, 14211, false});
    const QLabel& status = *window.lblStatus;
    EXPECT_EQ(status.text().toStdString(), "見える通過 15234 件、うち 15234 件は軌道要素が古い (4.0 等より暗い 912 件、"
                                           "明るさ不明の 14211 件、軌道を計算できない 1234 個を除く)");
    const QRect room = status.contentsRect();
    const QRect needed =
        status.fontMetrics().boundingRect(room, status.wordWrap() ? Qt::TextWordWrap : 0, status.text());
    EXPECT_LE(needed.width(), room.width()) << "cut off at the right";
    EXPECT_LE(needed.height(), room.height()) << "cut off at the foot";
}

}  // namespace
}  // namespace velmora::testing
