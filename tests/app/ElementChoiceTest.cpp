// The element-set choice and the satellite list on the real windows: what a
// user sees after pressing OK, after a failed load, and when searching.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "ApplicationFixture.h"
#include "RecordedBoxes.h"
#include "app/SatelliteListPanel.h"
#include "ui/FrmParameter.h"
#include "ui/FrmTLE.h"

namespace velmora {
namespace {

using testing::Box;
using testing::boxesOf;

// Drives the real windows the way a user would and reads the outcome from three places: the list's
// model, the program state and the recorded message boxes. Choosing an option loads its files at
// the click on OK, so a test must write them into the folder first. A good load closes the choice
// window and shows the control panel, whose list and search box the remaining helpers use. Nothing
// carries over between searches but the list's current item, which is why repeated searches move
// on.
class ElementChoiceTest : public testing::ApplicationFixture {
protected:
    void choose(int option) {
        // A successful load hides this window, so it has to be shown again before another choice.
        app_->frmTLE().show();
        app_->frmTLE().optTLE[option]->setChecked(true);
        QTest::mouseClick(app_->frmTLE().cmdOK, Qt::LeftButton);
    }
    QListView& list() { return *app_->frmParameter().lstSatellite; }
    int rows() { return list().model()->rowCount(); }
    QString currentText() { return list().currentIndex().data().toString(); }
    void search(const QString& text) {
        // The text is set without a click on the box, so the box keeps its previous state
        // otherwise, including which button is the default.
        app_->frmParameter().txtSearch->setText(text);
        QTest::mouseClick(app_->frmParameter().cmdSearch, Qt::LeftButton);
    }
};

TEST_F(ElementChoiceTest, PresetLoadFillsTheListAndHandsOverToTheControlPanel) {
    ASSERT_FALSE(testing::shippedDataFile("TLE.txt").empty());
    folder_.write("TLE.txt", testing::shippedDataFile("TLE.txt"));
    // Moves the tilt away from 30 beforehand; otherwise the checks for 30 below could pass without
    // the load setting anything.
    app_->frmParameter().scrAV->setValue(-45);
    choose(0);

    EXPECT_TRUE(messages_.messages().empty());
    EXPECT_EQ(app_->state().CatalogCount, 22);
    EXPECT_EQ(rows(), 22);
    EXPECT_EQ(list().model()->index(0, 0).data().toString(), "ISS (ZARYA)              25544");
    EXPECT_EQ(list().toolTip(), "衛星(22件)");
    EXPECT_FALSE(app_->frmTLE().isVisible());
    EXPECT_TRUE(app_->frmParameter().isVisible());
    EXPECT_EQ(app_->frmParameter().tmrTrace->interval(), 5000);
    // Loading only sets the interval. The timer must stay idle until the user starts tracking.
    EXPECT_FALSE(app_->frmParameter().tmrTrace->isActive());
    EXPECT_EQ(app_->frmParameter().scrAV->value(), 30);
    EXPECT_EQ(app_->frmParameter().lblAV->text(), "30");
    // The tilt lives in the scroll bar, its label and the state; all three have to agree after a
    // load.
    EXPECT_EQ(app_->state().TiltAngle, 30);
    EXPECT_EQ(app_->state().MapCenterX, 302.5);
    EXPECT_EQ(app_->state().Globe3DCenter, 150.5);
    EXPECT_EQ(app_->state().ZoomCenter, 98.5);
}

TEST_F(ElementChoiceTest, EveryRowIsWideEnoughForTheLongestItem) {
    folder_.write("TLE.txt", testing::shippedDataFile("TLE.txt"));
    choose(0);
    // Measures with the list's own font, since the widths being compared depend on it.
    const QFontMetrics metrics(list().font());
    int widest = 0;
    for (int row = 0; row < rows(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(list().model()->index(row, 0).data().toString()));
    }
    // The view takes every row's size from the first (ISS, a short name).
    EXPECT_GT(list().sizeHintForIndex(list().model()->index(0, 0)).width(), widest);
}

TEST_F(ElementChoiceTest, AFailedLoadStaysOpenAndASecondTryStartsAfresh) {
    // A 68-character line 1 fails the length test after one good set.
    const std::string good = testing::shippedDataFile("TLE.txt").substr(0, 168);  // the first element set
    // The 168 characters kept are a 24-character name line and two 69-character element lines,
    // each with CRLF: 26 + 71 + 71.
    folder_.write("TLE.txt", good + "BROKEN\r\n1 25544U 98067A   26233.53343750  .00012345  00000-0  22222-3 0  999\r\n");
    choose(0);
    EXPECT_EQ(boxesOf(messages_), (std::vector<Box>{{"error", "TLEﾃﾞｰﾀ(1)のﾚｺｰﾄﾞ長が不正です。", "error"}}));
    EXPECT_TRUE(app_->frmTLE().isVisible());
    EXPECT_FALSE(app_->frmParameter().isVisible());
    // The good set ahead of the broken one is not listed either: a failed load lists nothing.
    EXPECT_EQ(rows(), 0);

    // No TARNIX files at all: its own message, and still nothing listed.
    choose(2);
    EXPECT_EQ(boxesOf(messages_).back(), (Box{"error", "軌道要素(TLE)がありません。", "error"}));
    EXPECT_EQ(rows(), 0);

    // Mended file: the same OK now loads cleanly.
    folder_.write("TLE.txt", testing::shippedDataFile("TLE.txt"));
    choose(0);
    // Still the two errors from before, so the third try added no message.
    EXPECT_EQ(messages_.messages().size(), 2u);
    EXPECT_EQ(rows(), 22);
    EXPECT_TRUE(app_->frmParameter().isVisible());
}

TEST_F(ElementChoiceTest, SearchStepsThroughMatchesAndWraps) {
    folder_.write("TLE.txt", testing::shippedDataFile("TLE.txt"));
    choose(0);
    search("michibiki");
    QString first = currentText();
    EXPECT_TRUE(first.startsWith("QZS-1R")) << first.toStdString();
    // The same text again goes on from the current row instead of finding the first match once
    // more.
    search("michibiki");
    EXPECT_TRUE(currentText().startsWith("QZS-2")) << currentText().toStdString();
    for (int i = 0; i < 4; ++i) search("michibiki");  // QZS-3, 4, 6, then around
    EXPECT_EQ(currentText(), first);
    EXPECT_TRUE(messages_.messages().empty());
    // Searching only moves the current item; nothing is ticked.
    EXPECT_TRUE(app_->satelliteList().trackedEntries().empty());
}

TEST_F(ElementChoiceTest, SearchMessagesAndThePromptText) {
    folder_.write("TLE.txt", testing::shippedDataFile("TLE.txt"));
    choose(0);
    // Without a click on the box the prompt itself is searched.
    QTest::mouseClick(app_->frmParameter().cmdSearch, Qt::LeftButton);
    // Text of 21 characters and empty text are both refused as invalid, unlike the prompt, which
    // is searched normally and merely not found.
    search(QString(21, 'x'));
    search("");
    EXPECT_EQ(boxesOf(messages_), (std::vector<Box>{{"information", "該当衛星は見つかりません。", "information"},
                                                    {"error", "検索文字列が不正です。", "error"},
                                                    {"error", "検索文字列が不正です。", "error"}}));
}

TEST_F(ElementChoiceTest, ClickingTheSearchBoxMakesEnterSearch) {
    folder_.write("TLE.txt", testing::shippedDataFile("TLE.txt"));
    choose(0);
    FrmParameter& panel = app_->frmParameter();
    // Enter presses the default button, so until the box is clicked it would start tracking
    // instead of searching.
    EXPECT_TRUE(panel.cmdStart->isDefault());
    QTest::mouseClick(panel.txtSearch, Qt::LeftButton);
    EXPECT_TRUE(panel.txtSearch->text().isEmpty());
    EXPECT_TRUE(panel.cmdSearch->isDefault());
    EXPECT_FALSE(panel.cmdStart->isDefault());
    // Lower-case input has to find HIMAWARI-8, so case does not matter.
    QTest::keyClicks(panel.txtSearch, "himawari");
    QTest::keyClick(panel.txtSearch, Qt::Key_Return);
    EXPECT_TRUE(currentText().startsWith("HIMAWARI-8")) << currentText().toStdString();
}

TEST_F(ElementChoiceTest, TheFirstFiveTickedItemsAreTracked) {
    folder_.write("TLE.txt", testing::shippedDataFile("TLE.txt"));
    choose(0);
    // Rows count from 0 and tracked entries from 1: rows 1, 3, 4, 8 and 9 become 2, 4, 5, 9 and
    // 10. Rows 12 and 15 are the sixth and seventh ticks and are left out.
    for (int row : {1, 3, 4, 8, 9, 12, 15}) {
        list().model()->setData(list().model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    EXPECT_EQ(app_->satelliteList().trackedEntries(), (std::vector<int>{2, 4, 5, 9, 10}));
}

}  // namespace
}  // namespace velmora
