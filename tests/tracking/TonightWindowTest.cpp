// The tonight window on the running program, over the shipped preset file
// (22 sets) from 2026/08/21 18:00 JST at Tokyo. The expected rows are
// velmora-calc --tonight's for the same file, moment and landmark; the ISS's
// direction is the culmination azimuth of tests/passes/fixtures/
// reference_passes.txt (its visible part holds the culmination). The
// whole-catalogue file is loaded where a search must still be running when
// the test acts. The shipped standard magnitudes are in the state as start-up
// reads them; the brightness tests set the window's limit as it opens, the
// others look at every visible pass (the faintest limit, unknowns shown).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableView>

#include <chrono>
#include <thread>

#include "TrackingFixture.h"
#include "app/TonightController.h"
#include "ui/FrmTonight.h"

namespace velmora::testing {
namespace {

// Rows of the preset file other than the ISS.
constexpr int kAjisaiRow = 15;

class TonightWindow : public TrackingFixture {
protected:
    TonightWindow() {
        panel().txtLandmark[0]->setText(QStringLiteral("139.6917"));
        panel().txtLandmark[1]->setText(QStringLiteral("35.6895"));
        clock_ = jst(2026, 8, 21, 18, 0);
        showEveryVisiblePass();
    }
    // Every visible pass listed, brightness known where the shipped list
    // knows it.
    void showEveryVisiblePass() {
        state().StandardMagnitudeList = StandardMagnitudes::parse(shippedDataFile("stdmag.txt"));
        window().setMagnitudeLimit(FrmTonight::kFaintestLimit);
        window().chkUnknownMagnitude->setChecked(true);
    }
    void showAsAtFirst() {
        window().setMagnitudeLimit(FrmTonight::kDefaultMagnitudeLimit);
        window().chkUnknownMagnitude->setChecked(false);
    }
    FrmTonight& window() { return app_->frmTonight(); }
    TonightController& tonight() { return app_->tonight(); }
    const TonightListModel& rows() { return window().rows(); }
    using Texts = std::vector<std::string>;
    Texts rowTexts(int row) {
        Texts texts;
        for (int c = 0; c < TonightListModel::kColumns; ++c) {
            texts.push_back(rows().index(row, c).data().toString().toStdString());
        }
        return texts;
    }
    // Columns from..to-1 of a row.
    static Texts columns(const Texts& texts, int from, int to) { return Texts(texts.begin() + from, texts.begin() + to); }
    // The window's rows of one satellite, by name.
    std::vector<Texts> rowsOf(const std::string& name) {
        std::vector<Texts> found;
        for (int r = 0; r < rows().rowCount(); ++r) {
            if (rowTexts(r)[TonightListModel::kName] == name) found.push_back(rowTexts(r));
        }
        return found;
    }
    int firstRowOf(const std::string& name) {
        for (int r = 0; r < rows().rowCount(); ++r) {
            if (rowTexts(r)[TonightListModel::kName] == name) return r;
        }
        return -1;
    }
    // Where and from when the search ran; the element age after it has its
    // own test (ElementAgeWindowsTest).
    std::string heading() { return window().lblHeading->text().section(QStringLiteral("　"), 0, 0).toStdString(); }
    void openWindow() { panel().mnuTonight->trigger(); }
    bool waitForSearch() {
        return QTest::qWaitFor([this] { return !tonight().searching(); }, 60000);
    }
    void openAndWait() {
        openWindow();
        ASSERT_TRUE(tonight().searching()) << "the search runs behind the opened window";
        ASSERT_TRUE(waitForSearch());
    }
    void doubleClickRow(int row) {
        QTableView& table = *window().tblTonight;
        table.scrollTo(rows().index(row, 0));
        const QRect cell = table.visualRect(rows().index(row, 0));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    }
    void chooseRow(int row) { window().tblTonight->selectRow(row); }
    std::vector<int> tickedRows() { return app_->satelliteList().model().tickedRows(); }
    // The shipped complete file (16,069 sets) in place of the preset.
    void loadWholeCatalogue() {
        folder_.write("TLE.txt", shippedDataFile("TLE_comp.txt"));
        freshApplication();
        showEveryVisiblePass();
    }
};

TEST_F(TonightWindow, TheListsContextMenuOpensASearchOfTheWholeCatalogue) {
    const QListView& list = *panel().lstSatellite;
    EXPECT_EQ(list.contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(list.actions().size(), 2) << "今夜見える衛星… and アンテナ・無線機…";
    EXPECT_EQ(list.actions().front()->text(), QStringLiteral("今夜見える衛星…"));
    EXPECT_FALSE(window().isVisible());

    openAndWait();
    ASSERT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle().toStdString(), "今夜見える衛星");
    EXPECT_EQ(heading(), "Landmark 経度:139.6917 緯度:35.6895 の 2026/08/21 18:00 から 12 時間");
    EXPECT_EQ(window().prgSearch->maximum(), 22);
    EXPECT_EQ(window().prgSearch->value(), 22) << "the progress reaches every set";
    EXPECT_FALSE(window().prgSearch->isVisible());
    EXPECT_FALSE(window().cmdCancel->isVisible());
    EXPECT_EQ(window().lblStatus->text().toStdString(), "見える通過 18 件");

    ASSERT_EQ(rows().rowCount(), 18);
    EXPECT_EQ(columns(rowTexts(0), 0, 5),
              (Texts{"QZS-1R (MICHIBIKI-1R)", "49336", "08/21 18:50:34", "23:57:34", "57.8°"}));
    EXPECT_EQ(rowTexts(17),
              (Texts{"ISS (ZARYA)", "25544", "08/22 04:16:03", "04:17:27", "10.5°", "北北西 338°", "0.7"}));
    EXPECT_EQ(columns(rowsOf("ISS (ZARYA)").front(), 2, 5), (Texts{"08/22 02:41:12", "02:42:40", "23.3°"}));
    EXPECT_EQ(rowsOf("AJISAI (EGS)").size(), 3u);
    for (int r = 1; r < rows().rowCount(); ++r) {
        EXPECT_LE(rows().row(r - 1).visibleFromJd, rows().row(r).visibleFromJd) << "sorted by the start, row " << r;
    }
    EXPECT_EQ(rows().row(17).listRow, kIssRow);
}

TEST_F(TonightWindow, TheMinimumElevationSearchesTheSameNightAgain) {
    openAndWait();
    clock_ = jst(2026, 8, 21, 20, 0);  // the night searched stays the one opened
    // Changing the value starts a new search by itself; the window is not opened again.
    window().spnMinElevation->setValue(30);
    ASSERT_TRUE(tonight().searching());
    ASSERT_TRUE(waitForSearch());
    EXPECT_EQ(heading(), "Landmark 経度:139.6917 緯度:35.6895 の 2026/08/21 18:00 から 12 時間");
    ASSERT_EQ(rows().rowCount(), 7);
    EXPECT_TRUE(rowsOf("ISS (ZARYA)").empty()) << "its visible parts stay below 30°";
    EXPECT_TRUE(rowsOf("GCOM-C (SHIKISAI)").empty());
    // The visible part is the part above the new elevation.
    EXPECT_EQ(columns(rowsOf("AJISAI (EGS)").front(), 2, 5), (Texts{"08/22 00:54:30", "00:58:36", "69.6°"}));
    // The start is the same as at the lower limit, but the part now ends at 21:24:31 instead of
    // 23:57:34, where the satellite sinks below 30°.
    EXPECT_EQ(columns(rowTexts(0), 2, 4), (Texts{"08/21 18:50:34", "21:24:31"}));

    // Typed and confirmed with Enter, as a user sets it.
    QSpinBox& box = *window().spnMinElevation;
    box.setFocus();
    // Selected so that the typed digits replace the 30 and are not added to it.
    box.selectAll();
    QTest::keyClicks(&box, "10");
    EXPECT_FALSE(tonight().searching()) << "no search for the 1 of 10";
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_TRUE(window().isVisible()) << "Enter in the box does not close the window";
    ASSERT_TRUE(waitForSearch());
    // At 10° the search finds the same 18 parts as when the window was first opened.
    EXPECT_EQ(rows().rowCount(), 18);
}

// As it opens the window lists what an eye can see under a suburban sky:
// passes of magnitude 4.0 or brighter (velmora-calc --tonight --max-mag 4).
TEST_F(TonightWindow, AtFirstOnlyPassesBrighterThanMagnitudeFourAreListed) {
    const FrmTonight fresh;
    EXPECT_EQ(fresh.magnitudeLimit(), 4.0);
    EXPECT_FALSE(fresh.chkUnknownMagnitude->isChecked());
    EXPECT_EQ(fresh.spnMaxMagnitude->objectName(), QStringLiteral("spnMaxMagnitude"));
    EXPECT_EQ(fresh.lblMaxMagnitude->text(), QStringLiteral("明るさ ≤"));
    EXPECT_EQ(fresh.lblMagnitudeUnit->text(), QStringLiteral("等"));
    EXPECT_EQ(fresh.chkUnknownMagnitude->text(), QStringLiteral("明るさ不明の衛星も表示"));
    EXPECT_EQ(fresh.rows().headerData(TonightListModel::kMagnitude, Qt::Horizontal).toString(),
              QStringLiteral("明るさ"));

    showAsAtFirst();
    openAndWait();
    ASSERT_EQ(rows().rowCount(), 2);
    EXPECT_EQ(rowTexts(0), (Texts{"ISS (ZARYA)", "25544", "08/22 02:41:12", "02:42:40", "23.3°", "北北東 32°", "0.9"}));
    EXPECT_EQ(rowTexts(1)[TonightListModel::kMagnitude], "0.7");
    // Three passes of AJISAI (3.5 at 1,000 km) are fainter; thirteen of
    // satellites the list lacks are left out.
    EXPECT_EQ(window().lblStatus->text().toStdString(), "見える通過 2 件 (4.0 等より暗い 3 件、明るさ不明の 13 件を除く)");
    EXPECT_TRUE(window().lblMagnitudeNote->text().isEmpty());

    // A fainter limit takes the AJISAI passes in and searches again.
    window().setMagnitudeLimit(8.0);
    ASSERT_TRUE(tonight().searching());
    ASSERT_TRUE(waitForSearch());
    EXPECT_EQ(rowsOf("AJISAI (EGS)").size(), 3u);
    EXPECT_EQ(window().lblStatus->text().toStdString(), "見える通過 5 件 (明るさ不明の 13 件を除く)");
}

// With the box ticked the unknown come in where the brightest standard
// magnitude of the list (the ISS's -2.0) would reach the limit; the
// quasi-zenith satellites and ARASE are too far even so.
TEST_F(TonightWindow, TheUnknownAreListedWhenTheirBestCaseReachesTheLimit) {
    showAsAtFirst();
    openAndWait();
    window().chkUnknownMagnitude->setChecked(true);
    ASSERT_TRUE(tonight().searching());
    ASSERT_TRUE(waitForSearch());
    ASSERT_EQ(rows().rowCount(), 11);
    EXPECT_EQ(window().lblStatus->text().toStdString(), "見える通過 11 件 (4.0 等より暗い 7 件を除く)");
    for (const char* far : {"QZS-1R (MICHIBIKI-1R)", "QZS-4 (MICHIBIKI-4)", "ARASE (ERG)", "AJISAI (EGS)"}) {
        EXPECT_TRUE(rowsOf(far).empty()) << far;
    }
    EXPECT_EQ(rowsOf("CSS (TIANHE)").front()[TonightListModel::kMagnitude], "?");
    EXPECT_EQ(rowsOf("ISS (ZARYA)").front()[TonightListModel::kMagnitude], "0.9");
}

// A click on 明るさ sorts the brightest first and the unknown last, a second
// click the other way round; a click on the start sorts by time again.
TEST_F(TonightWindow, TheBrightnessCaptionSortsByBrightness) {
    showAsAtFirst();
    window().chkUnknownMagnitude->setChecked(true);
    openAndWait();
    QHeaderView& header = *window().tblTonight->horizontalHeader();
    auto clickCaption = [&](int column) {
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                                 header.height() / 2));
    };
    auto magnitudes = [&] {
        Texts out;
        for (int r = 0; r < rows().rowCount(); ++r) out.push_back(rowTexts(r)[TonightListModel::kMagnitude]);
        return out;
    };
    clickCaption(TonightListModel::kMagnitude);
    Texts sorted = magnitudes();
    ASSERT_EQ(sorted.size(), 11u);
    EXPECT_EQ(Texts(sorted.begin(), sorted.begin() + 3), (Texts{"0.7", "0.9", "?"}));
    EXPECT_EQ(sorted.back(), "?");
    EXPECT_EQ(rowTexts(0)[TonightListModel::kVisibleFrom], "08/22 04:16:03");
    // The unknown keep the order they become visible in.
    for (int r = 3; r < rows().rowCount(); ++r) {
        EXPECT_LE(rows().row(r - 1).visibleFromJd, rows().row(r).visibleFromJd) << r;
    }
    // Ticking follows the sorted row.
    chooseRow(0);
    EXPECT_EQ(window().chosenListRow(), kIssRow);

    clickCaption(TonightListModel::kMagnitude);
    sorted = magnitudes();
    EXPECT_EQ(Texts(sorted.end() - 3, sorted.end()), (Texts{"?", "0.9", "0.7"}));

    clickCaption(TonightListModel::kVisibleFrom);
    for (int r = 1; r < rows().rowCount(); ++r) {
        EXPECT_LE(rows().row(r - 1).visibleFromJd, rows().row(r).visibleFromJd) << r;
    }
}

// Without a standard-magnitude list every brightness is unknown: the window
// says so instead of showing an empty list without a reason.
TEST_F(TonightWindow, WithoutTheListTheWindowSaysEveryBrightnessIsUnknown) {
    state().StandardMagnitudeList = StandardMagnitudes{};
    showAsAtFirst();
    openAndWait();
    EXPECT_EQ(rows().rowCount(), 0);
    EXPECT_EQ(window().lblStatus->text().toStdString(), "見える通過はありません (明るさ不明の 18 件を除く)");
    EXPECT_EQ(window().lblMagnitudeNote->text(),
              QStringLiteral("標準等級の表 stdmag.txt がないため、明るさはすべて不明です"));
    EXPECT_TRUE(probe_.messages().empty()) << "no error box";
}

TEST_F(TonightWindow, TheSearchStartsFromTheTimeShown) {
    struct Case {
        const char* name;
        bool simulation;
        int ticks;
        const char* from;
    };
    const Case cases[] = {
        {"real run: the last update's time", false, 0, "2026/08/21 18:00"},
        {"simulation: the simulated time", true, 60, "2026/08/21 19:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the clock at 23:00, and the new application needs 18:00 at its
        // start.
        clock_ = jst(2026, 8, 21, 18, 0);
        freshApplication();
        // The landmark typed by the constructor belonged to the application just replaced, so it
        // is typed again.
        panel().txtLandmark[0]->setText(QStringLiteral("139.6917"));
        panel().txtLandmark[1]->setText(QStringLiteral("35.6895"));
        tickItem(kIssRow);
        if (c.simulation) chooseSimulation();
        startTracking();
        // In simulation the start shows 18:01 and 60 ticks of a minute lead to 19:01; the real run
        // has only its start's update at 18:00.
        runTicks(c.ticks);
        // No tick follows, so the run still shows its old time and the two possible starting times
        // can be told apart.
        clock_ = jst(2026, 8, 21, 23, 0);  // the wall clock has moved on
        openAndWait();
        EXPECT_EQ(heading(), std::string("Landmark 経度:139.6917 緯度:35.6895 の ") + c.from + " から 12 時間");
        EXPECT_TRUE(panel().tmrTrace->isActive()) << "the updates go on";
        click(trace().cmdClose);
        // Opening the window again while it holds results starts a new search.
        openAndWait();
        EXPECT_EQ(heading(), "Landmark 経度:139.6917 緯度:35.6895 の 2026/08/21 23:00 から 12 時間")
            << "with no run, the clock's time";
    }
}

TEST_F(TonightWindow, ABadLandmarkGivesTheStartCommandsMessageAndNoSearch) {
    struct Case {
        const char* longitude;
        const char* latitude;
        const char* message;
    };
    const Case cases[] = {
        {"abc", "35.0", "経度が不正です。"},
        {"181", "35.0", "経度が不正です。"},
        {"139.7", "-91", "緯度が不正です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude + std::string(",") + c.latitude);
        // Messages add up in the probe, and the check below wants exactly one box for this case.
        probe_.clear();
        panel().txtLandmark[0]->setText(QString::fromUtf8(c.longitude));
        panel().txtLandmark[1]->setText(QString::fromUtf8(c.latitude));
        openWindow();
        EXPECT_EQ(boxesOf(probe_), (std::vector<Box>{{"error", c.message, "error"}}));
        EXPECT_FALSE(window().isVisible());
        EXPECT_FALSE(tonight().searching());
    }
}

// Far from every set's epoch no set can be searched: the window says why
// nothing is listed instead of reporting a night without passes. With one
// set left to search, those left out are counted, and with several reasons
// the status line's tool tip names each.
TEST_F(TonightWindow, SaysWhyNothingIsListedFarFromEveryEpoch) {
    clock_ = jst(2080, 8, 21, 18, 0);
    openAndWait();
    EXPECT_EQ(rows().rowCount(), 0);
    EXPECT_EQ(window().lblStatus->text().toStdString(), "計算できる衛星がありません (元期から50年を超える 22 個)");

    // The ISS's elements with the latest epoch a set can have (2056), without
    // drag, which would have brought it down by 2080, and with much drag,
    // which SGP4 meets as an eccentricity out of range.
    //          1         2         3         4         5         6
    // 123456789012345678901234567890123456789012345678901234567890123456789
    const std::string late1 = "1 25544U 98067A   56233.53315667  .00000000  00000+0  00000+0 0  9995";
    const std::string fallen1 = "1 25544U 98067A   56233.53315667  .00000000  00000+0  30000+0 0  9995";
    const std::string line2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884";
    // The preset file and these sets, searched from Tokyo in 2080.
    const auto searchIn2080 = [&](const std::string& moreSets) {
        folder_.write("TLE.txt", shippedDataFile("TLE.txt") + moreSets);
        freshApplication();
        showEveryVisiblePass();
        panel().txtLandmark[0]->setText(QStringLiteral("139.6917"));
        panel().txtLandmark[1]->setText(QStringLiteral("35.6895"));
        clock_ = jst(2080, 8, 21, 18, 0);
        openAndWait();
    };
    const std::string lateSet = "LATE SET\r\n" + late1 + "\r\n" + line2 + "\r\n";
    searchIn2080(lateSet);
    std::string status = window().lblStatus->text().toStdString();
    EXPECT_TRUE(status.ends_with(" (元期から50年を超える 22 個を除く)")) << status;
    EXPECT_TRUE(window().lblStatus->toolTip().isEmpty());

    searchIn2080(lateSet + "FALLEN\r\n" + fallen1 + "\r\n" + line2 + "\r\n");
    status = window().lblStatus->text().toStdString();
    EXPECT_TRUE(status.ends_with(" (軌道を計算できない 23 個を除く)")) << status;
    EXPECT_EQ(window().lblStatus->toolTip().toStdString(), "平均離心率が範囲外 1 個\n元期から50年を超える 22 個");
}

TEST_F(TonightWindow, CancelStopsTheSearchPartWay) {
    loadWholeCatalogue();
    openWindow();
    ASSERT_TRUE(window().cmdCancel->isVisible());
    // As soon as the search's thread has done a set: on many processors the
    // whole search ends before the window's first look at its progress.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (tonight().setsSearched() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_GT(tonight().setsSearched(), 0u);
    click(window().cmdCancel);
    EXPECT_FALSE(tonight().searching());
    int done = 0;
    int all = 0;
    const std::string status = window().lblStatus->text().toStdString();
    ASSERT_EQ(std::sscanf(status.c_str(), "検索を中止しました (%d / %d 個)", &done, &all), 2) << status;
    EXPECT_EQ(all, 16069);
    EXPECT_LT(done, all) << "stopped before the last set";
    EXPECT_GT(done, 0);
    EXPECT_EQ(rows().rowCount(), 0);
    EXPECT_FALSE(window().cmdCancel->isVisible());
    EXPECT_TRUE(window().isVisible()) << "cancel leaves the window open";
}

TEST_F(TonightWindow, EndingWhileSearchingStopsTheSearchAndWaitsForIt) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // Each end looks up its window or panel when called, because every case works on another
    // application.
    const Case cases[] = {
        {"close button", [this] { click(window().cmdClose); }},
        {"program end", [this] { app_->endProgram(); }},
        {"quit", [this] { click(panel().cmdQuit); }},
        {"application destroyed", [this] { app_.reset(); }},
    };
    loadWholeCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the application made by loadWholeCatalogue; the later ones need a
        // new one, since the loop drops it at its end.
        if (!app_) freshApplication();
        openWindow();
        ASSERT_TRUE(tonight().searching());
        c.end();
        // The last case leaves no application to ask; there the check is that destroying it during
        // a search returns at all.
        if (app_) {
            EXPECT_FALSE(tonight().searching());
            EXPECT_FALSE(window().isVisible());
        }
        app_.reset();
    }
}

TEST_F(TonightWindow, CheckAndDoubleClickTickTheSatelliteAsItsBoxWould) {
    openAndWait();
    const int iss = firstRowOf("ISS (ZARYA)");
    chooseRow(iss);
    EXPECT_TRUE(window().cmdCheck->isEnabled());
    click(window().cmdCheck);
    EXPECT_EQ(tickedRows(), (std::vector<int>{kIssRow}));
    EXPECT_EQ(panel().lstSatellite->currentIndex().row(), kIssRow) << "the list shows what was ticked";

    doubleClickRow(firstRowOf("AJISAI (EGS)"));
    EXPECT_EQ(tickedRows(), (std::vector<int>{kIssRow, kAjisaiRow}));
    // A toggle would untick the ISS here; choosing it again must leave it ticked.
    doubleClickRow(iss);
    EXPECT_EQ(tickedRows(), (std::vector<int>{kIssRow, kAjisaiRow})) << "ticking again keeps it ticked";
    EXPECT_TRUE(probe_.messages().empty());

    startTracking();
    EXPECT_EQ(state().TrackedCount, 2);
    // Only the first 11 characters are compared, the length of "ISS (ZARYA)".
    EXPECT_EQ(state().TrackSlot[1].name.substr(0, 11), std::string("ISS (ZARYA)"));
}

TEST_F(TonightWindow, ASixthSatelliteIsRefusedWithAMessage) {
    openAndWait();
    const int iss = firstRowOf("ISS (ZARYA)");
    // Five ticks reach the limit, and the ISS is not among them.
    for (int row : {2, 3, 4, 5, 6}) tickItem(row);
    doubleClickRow(iss);
    EXPECT_EQ(boxesOf(probe_), (std::vector<Box>{{"error", "対象衛星は最大5個までです。", "error"}}));
    EXPECT_EQ(tickedRows(), (std::vector<int>{2, 3, 4, 5, 6}));

    probe_.clear();
    chooseRow(firstRowOf("QZS-1R (MICHIBIKI-1R)"));  // row 3, among the five
    click(window().cmdCheck);
    EXPECT_TRUE(probe_.messages().empty()) << "one already ticked is no sixth";
    EXPECT_EQ(tickedRows(), (std::vector<int>{2, 3, 4, 5, 6}));

    // Unticks through the model's check state, as the box in the list does. Four remain, so the
    // ISS then fits as the fifth.
    panel().lstSatellite->model()->setData(panel().lstSatellite->model()->index(6, 0), Qt::Unchecked,
                                           Qt::CheckStateRole);
    doubleClickRow(iss);
    EXPECT_EQ(tickedRows(), (std::vector<int>{kIssRow, 2, 3, 4, 5}));
}

TEST_F(TonightWindow, TickingIsRefusedWhileTrackingRunsButTheSearchWorks) {
    tickItem(kIssRow);
    startTracking();
    openAndWait();
    EXPECT_EQ(rows().rowCount(), 18);
    EXPECT_FALSE(window().cmdCheck->isEnabled());
    EXPECT_EQ(window().cmdCheck->toolTip().toStdString(), "追跡中は対象衛星を変えられません");
    // With the button disabled the double click is the other way to tick; it is ignored without a
    // message.
    doubleClickRow(firstRowOf("AJISAI (EGS)"));
    EXPECT_EQ(tickedRows(), (std::vector<int>{kIssRow}));
    EXPECT_TRUE(probe_.messages().empty());

    click(trace().cmdClose);
    EXPECT_TRUE(window().cmdCheck->isEnabled()) << "the list is free again";
    doubleClickRow(firstRowOf("AJISAI (EGS)"));
    EXPECT_EQ(tickedRows(), (std::vector<int>{kIssRow, kAjisaiRow}));
}

TEST_F(TonightWindow, TheLockedListsRightClickStillOffersTheSearch) {
    tickItem(kIssRow);
    startTracking();
    QListView& list = *panel().lstSatellite;
    ASSERT_FALSE(list.isEnabled());
    const QPoint at(20, 20);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().front(), panel().mnuTonight);
    menu->actions().front()->trigger();
    menu->close();
    ASSERT_TRUE(waitForSearch());
    EXPECT_EQ(rows().rowCount(), 18) << "the menu's search runs during the run";
}

}  // namespace
}  // namespace velmora::testing
