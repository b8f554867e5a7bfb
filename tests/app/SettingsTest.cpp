// The user's choices from one start to the next, on the real windows: what a
// second start shows, what a first start shows, broken files, a settings
// folder that cannot be written, and both ways of starting afresh.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <filesystem>

#include "ApplicationFixture.h"
#include "RecordedBoxes.h"
#include "app/SatelliteListPanel.h"
#include "app/SettingsController.h"
#include "app/SettingsFile.h"
#include "app/StartUp.h"
#include "tracking/TrackingController.h"
#include "ui/FrmOrbitE.h"
#include "ui/FrmParameter.h"
#include "ui/FrmStation.h"
#include "ui/FrmView.h"
#include "ui/FrmTLE.h"
#include "ui/FrmTonight.h"
#include "ui/FrmTrace.h"
#include "ui/PassListWindow.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::Box;
using testing::boxesOf;

// Restarts the program over one temporary folder: every Application built here finds the same
// folder_, so a choice that survives a restart has passed through the settings file. The helpers
// set and read choices through the real windows and models.
class SettingsTest : public testing::ApplicationFixture {
protected:
    // The base class, and with it folder_, is complete when this body runs. The element file has
    // to be there before a test starts the program, which loads it.
    SettingsTest() { folder_.write("TLE.txt", testing::shippedDataFile("TLE.txt")); }

    fs::path settingsFile() const { return folder_ / "config/velmora/velmora.conf"; }
    void writeSettings(const std::string& text) const { folder_.write("config/velmora/velmora.conf", text); }

    // Quit, and the program started again in the same folders.
    void quitAndStartAgain(bool reset = false) {
        // The order matters: quit writes the choices, and reset destroys the old program before
        // the next is built, so two never live at once. The messages are cleared in between, so a
        // test afterwards sees only the boxes of the new start, not those of the quit.
        app_->quit();
        app_.reset();
        handlers_ = HandlerGate();
        messages_.clear();
        app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
        startAsTheProgramDoes(reset);
    }

    FrmParameter& panel() { return app_->frmParameter(); }
    // Goes through setData with the check state role, the way a click on a list's check box
    // reaches its model.
    void tick(int row) {
        SatelliteListModel& model = app_->satelliteList().model();
        model.setData(model.index(row), Qt::Checked, Qt::CheckStateRole);
    }
    std::vector<int> tickedRows() { return app_->satelliteList().model().tickedRows(); }
    // The catalogue counts from 1 and the list rows from 0, so Catalog[3] is row 2. The name needs
    // to match only at its beginning, "ISS" finding "ISS (ZARYA)"; the first match wins, and -1
    // means none.
    int rowOf(const std::string& name) {
        const ProgramState& state = app_->state();
        for (int k = 1; k <= state.CatalogCount; ++k) {
            if (state.Catalog[static_cast<std::size_t>(k)].name.rfind(name, 0) == 0) return k - 1;
        }
        return -1;
    }
    // Box 0 holds the longitude and box 1 the latitude, as the text shown and not as a number.
    QString landmark(int i) { return panel().txtLandmark[static_cast<std::size_t>(i)]->text(); }
};

TEST_F(SettingsTest, ASecondStartShowsEveryChoiceAsItWasLeft) {
    startAsTheProgramDoes();
    ASSERT_TRUE(boxesOf(messages_).empty());
    const int iss = rowOf("ISS");
    const int css = rowOf("CSS");
    ASSERT_GE(iss, 0);
    // The expected list {iss, css} after the restart counts on ISS standing above CSS.
    ASSERT_GT(css, iss);
    panel().txtLandmark[0]->setText(QStringLiteral("141.35"));
    panel().txtLandmark[1]->setText(QStringLiteral("43.06"));
    tick(iss);
    tick(css);
    // The interval and the sunshine box are clicked before the mode, because simulation disables
    // both, and a disabled widget ignores the click.
    QTest::mouseClick(panel().optInterval[2], Qt::LeftButton);
    QTest::mouseClick(panel().chkSunshine, Qt::LeftButton);
    QTest::mouseClick(panel().optMode[1], Qt::LeftButton);
    QTest::mouseClick(panel().chkRange, Qt::LeftButton);
    QTest::mouseClick(panel().chkView, Qt::LeftButton);
    panel().scrAV->setValue(-45);
    app_->frmTrace().mnuClassic->trigger();
    app_->tracking().setSimulationStep(12);
    app_->passList().spnNotifyMinutes->setValue(20);
    app_->passList().chkNotify->setChecked(true);
    app_->frmTonight().spnMinElevation->setValue(25);
    app_->frmTonight().setMagnitudeLimit(5.5);
    app_->frmTonight().chkUnknownMagnitude->setChecked(true);
    // Two windows are moved to different places, so a position stored under the wrong window would
    // show.
    panel().move(90, 80);
    app_->frmOrbitE().move(300, 210);

    quitAndStartAgain();

    EXPECT_EQ(boxesOf(messages_), std::vector<Box>{});
    EXPECT_EQ(landmark(0), QStringLiteral("141.35"));
    EXPECT_EQ(landmark(1), QStringLiteral("43.06"));
    EXPECT_EQ(tickedRows(), (std::vector<int>{iss, css}));
    EXPECT_TRUE(app_->frmTLE().optTLE[0]->isChecked());
    EXPECT_TRUE(panel().optMode[1]->isChecked());
    EXPECT_FALSE(panel().fraInterval->isEnabled()) << "simulation locks the interval, as a click does";
    EXPECT_FALSE(panel().chkSunshine->isEnabled());
    EXPECT_TRUE(panel().optInterval[2]->isChecked());
    EXPECT_EQ(panel().tmrTrace->interval(), 30000) << "the element load's 5 s does not win over the option";
    EXPECT_FALSE(panel().chkRange->isChecked());
    EXPECT_TRUE(panel().chkSunshine->isChecked());
    EXPECT_TRUE(panel().chkView->isChecked());
    EXPECT_FALSE(panel().chkSView->isChecked());
    // The tilt lives in the scroll bar, its label and the program state; a restore that reached
    // only one of them would leave the others at the old value.
    EXPECT_EQ(panel().scrAV->value(), -45);
    EXPECT_EQ(panel().lblAV->text(), QStringLiteral("-45"));
    EXPECT_EQ(app_->state().TiltAngle, -45);
    EXPECT_EQ(app_->state().Model, OrbitModel::Classic);
    EXPECT_EQ(app_->tracking().simulationStep(), 12);
    EXPECT_EQ(app_->passList().spnNotifyMinutes->value(), 20);
    EXPECT_TRUE(app_->passList().chkNotify->isChecked());
    EXPECT_EQ(app_->frmTonight().spnMinElevation->value(), 25);
    EXPECT_DOUBLE_EQ(app_->frmTonight().magnitudeLimit(), 5.5);
    EXPECT_TRUE(app_->frmTonight().chkUnknownMagnitude->isChecked());
    EXPECT_EQ(panel().pos(), QPoint(90, 80));
    EXPECT_EQ(app_->frmOrbitE().pos(), QPoint(300, 210));

    // The run starts with the remembered step and landmark.
    QTest::mouseClick(panel().cmdStart, Qt::LeftButton);
    ASSERT_TRUE(boxesOf(messages_).empty());
    EXPECT_EQ(app_->state().SimStep, 12);
    EXPECT_DOUBLE_EQ(app_->state().LandmarkLat, 43.06);
}

// Written when a run starts, so a run that never quits still leaves its
// choices behind; and the landmark kept is the last one that could start a run.
TEST_F(SettingsTest, ATrackingStartWritesAndABadLandmarkIsNotKept) {
    startAsTheProgramDoes();
    EXPECT_FALSE(fs::exists(settingsFile())) << "nothing is written before a run or a quit";
    panel().txtLandmark[0]->setText(QStringLiteral("141.35"));
    tick(rowOf("ISS"));
    QTest::mouseClick(panel().cmdStart, Qt::LeftButton);
    ASSERT_TRUE(boxesOf(messages_).empty());
    // The program is still running, so this file can only come from the start of the run, not from
    // a quit.
    const SettingsRead atStart = readSettingsFile(settingsFile());
    EXPECT_EQ(atStart.values.value(QStringLiteral("landmark/longitude")).toString(), QStringLiteral("141.35"));
    // A ticked satellite is stored as an entry of a numbered array; in the file this key reads
    // 1\number under [satellites].
    EXPECT_EQ(atStart.values.value(QStringLiteral("satellites/1/number")).toString(), QStringLiteral("25544"));

    QTest::mouseClick(app_->frmTrace().cmdClose, Qt::LeftButton);
    // No number can be read from "east". The quit that follows writes the file again and has to
    // keep 141.35 from the last good run, so the next start also has nothing to complain about.
    panel().txtLandmark[0]->setText(QStringLiteral("east"));
    quitAndStartAgain();
    EXPECT_EQ(boxesOf(messages_), std::vector<Box>{});
    EXPECT_EQ(landmark(0), QStringLiteral("141.35"));
}

// A first start looks as the program has always looked: no settings folder,
// an empty one, or an empty file all give the panel of a program that reads
// no settings, pixel for pixel.
TEST_F(SettingsTest, AFirstStartLooksAsBefore) {
    // Takes the picture the same way each time. The focus is taken off the list because a focus
    // mark would change pixels, and panel() is looked up at each call, so the lambda also works
    // for the programs built later.
    const auto panelShown = [this] {
        app_->frmTLE().show();
        QTest::mouseClick(app_->frmTLE().cmdOK, Qt::LeftButton);
        panel().lstSatellite->clearFocus();
        return panel().grab().toImage();
    };
    // This program never has its settings started, which makes it the reference for the cases
    // below.
    const QImage withoutSettings = panelShown();
    // Two null images compare equal, so without this check the comparisons could pass with nothing
    // drawn.
    ASSERT_FALSE(withoutSettings.isNull());
    ASSERT_EQ(withoutSettings.size(), QSize(241, 593));

    const struct {
        const char* name;
        std::function<void()> prepare;
    } cases[] = {
        {"no settings folder", [] {}},
        {"an empty settings folder", [this] { fs::create_directories(folder_ / "config/velmora"); }},
        {"an empty file", [this] { writeSettings(""); }},
    };
    for (const auto& c : cases) {
        // The old program goes before its folder is cleared, so nothing it does on the way out can
        // disturb what the case prepares.
        app_.reset();
        fs::remove_all(folder_ / "config");
        c.prepare();
        handlers_ = HandlerGate();
        app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
        // The settings are started directly, and panelShown then does the rest with the very steps
        // used for the reference picture.
        app_->settings().start(false, false);
        EXPECT_EQ(panelShown(), withoutSettings) << c.name;
        // The messages are not cleared between cases, so a box from one case also fails those
        // after it.
        EXPECT_TRUE(boxesOf(messages_).empty()) << c.name;
    }
}

// Each bad value leaves its control at the default, the good ones are used,
// and one message names the file, however much is wrong.
TEST_F(SettingsTest, BrokenFilesFallBackValueByValueWithOneMessage) {
    const std::string good =
        "[landmark]\nlongitude=141.35\nlatitude=43.06\n"
        "[satellites]\n1\\number=25544\n1\\name=ISS (ZARYA)\nsize=1\n"
        "[view]\ntilt=-45\nchkRange=false\n";
    // Every one of the 40 numbers is good by itself, so only their count is wrong. The list is
    // then refused as a whole, not shortened: not even the ISS is ticked.
    std::string forty = "[satellites]\nsize=40\n";
    for (int i = 1; i <= 40; ++i) forty += std::to_string(i) + "\\number=25544\n";
    // Where a file gives no usable value the case expects the default: 137.0, 35.0, tilt 30,
    // nothing ticked, range on. The cut file ends in "ti" under [view], so landmark and satellite
    // are used while tilt and range fall back.
    const struct {
        const char* name;
        std::string text;
        // Only unreadable values of known keys call for the message; the unknown [future] section
        // passes in silence.
        bool message;
        const char* longitude;
        const char* latitude;
        // A value out of range is dropped, not moved to the nearest limit: 95 gives the default
        // 30.
        int tilt;
        bool ticked;  // the ISS
        // The text "no" does not count as false, so chkRange=no leaves the box ticked.
        bool range;
    } cases[] = {
        {"all good", good, false, "141.35", "43.06", -45, true, false},
        {"cut in the middle of a key", good.substr(0, good.find("tilt") + 2), true, "141.35", "43.06", 30, true, true},
        {"binary", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe"s, true, "137.0", "35.0", 30, false, true},
        {"a latitude of 200 and a tilt of abc",
         "[landmark]\nlongitude=141.35\nlatitude=200\n[view]\ntilt=abc\nchkRange=no\n", true, "141.35", "35.0", 30,
         false, true},
        {"a tilt beyond the scroll bar", "[view]\ntilt=95\n", true, "137.0", "35.0", 30, false, true},
        {"40 ticked satellites", forty, true, "137.0", "35.0", 30, false, true},
        {"a catalogue number with letters beside a good one",
         "[satellites]\n1\\number=25A44\n2\\number=25544\nsize=2\n", true, "137.0", "35.0", 30, true, true},
        {"run values out of range",
         "[run]\nmode=fast\ninterval=7\nstep=99\n[orbit]\nmodel=best\n[tonight]\nspnMinElevation=90\nspnMaxMagnitude=99\n"
         "[windows]\nfrmParameter\\left=abc\nfrmParameter\\top=70\n",
         true, "137.0", "35.0", 30, false, true},
        {"keys of no meaning here are passed over", "[future]\nsomething=1\n", false, "137.0", "35.0", 30, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is written only after the old program is gone, so that program cannot replace
        // it with its own choices.
        app_.reset();
        writeSettings(c.text);
        handlers_ = HandlerGate();
        messages_.clear();
        app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
        startAsTheProgramDoes();
        // The whole list of boxes is compared, so a second message fails the test even when
        // several values are bad.
        std::vector<Box> expected;
        if (c.message) {
            expected.push_back({"information",
                                "設定ファイルに読めない値があるため、その項目は初期状態で始めます。\r\n" +
                                    settingsFile().string(),
                                "information"});
        }
        EXPECT_EQ(boxesOf(messages_), expected);
        EXPECT_EQ(landmark(0).toStdString(), c.longitude);
        EXPECT_EQ(landmark(1).toStdString(), c.latitude);
        EXPECT_EQ(panel().scrAV->value(), c.tilt);
        // One bad entry does not spoil the list: beside 25A44 the good 25544 still ticks the ISS.
        EXPECT_EQ(tickedRows(), c.ticked ? std::vector<int>{rowOf("ISS")} : std::vector<int>{});
        EXPECT_EQ(panel().chkRange->isChecked(), c.range);
        // None of the files holds a good value for the settings from here down, so all cases
        // expect the same defaults. The case with mode=fast, interval=7 and step=99 is the one
        // that tries to upset them.
        EXPECT_TRUE(panel().optMode[0]->isChecked());
        EXPECT_TRUE(panel().optInterval[0]->isChecked());
        EXPECT_EQ(app_->tracking().simulationStep(), 1);
        EXPECT_EQ(app_->state().Model, OrbitModel::Sgp4);
        EXPECT_EQ(app_->frmTonight().spnMinElevation->value(), 10);
        EXPECT_DOUBLE_EQ(app_->frmTonight().magnitudeLimit(), FrmTonight::kDefaultMagnitudeLimit);
        // A position needs both of its numbers. With left=abc and top=70 the window stays at 57,
        // 68 and does not take the 70 alone.
        EXPECT_EQ(panel().pos(), QPoint(57, 68));
    }
}

// The views keep the places they were left at when the orbit window's SXGA
// box is unticked; while it is ticked, a start tiles them beside the panel.
TEST_F(SettingsTest, TheViewsKeepTheirPlacesUnlessTheyAreTiled) {
    startAsTheProgramDoes();
    // The tiled places are read from the first start and not written as numbers, so the test does
    // not depend on how the tiling works them out.
    const QPoint tiledTrace = app_->frmTrace().pos();
    const QPoint tiledView = app_->frmView().pos();
    // The first half holds only while the box is ticked, so the test stops here if that is not the
    // state of a first start.
    ASSERT_TRUE(app_->frmTrace().chkMonSize->isChecked());
    // The views are moved away first; if they stayed put, a start that tiled nothing would pass as
    // well.
    app_->frmTrace().move(400, 300);
    app_->frmView().move(700, 500);
    quitAndStartAgain();
    EXPECT_EQ(app_->frmTrace().pos(), tiledTrace) << "tiled beside the panel";
    EXPECT_EQ(app_->frmView().pos(), tiledView);

    // The moves come after the click, so whatever the click does to the views, these are the
    // places they are left at.
    QTest::mouseClick(app_->frmTrace().chkMonSize, Qt::LeftButton);
    app_->frmTrace().move(400, 300);
    app_->frmView().move(700, 500);
    app_->frmStation().move(220, 140);
    quitAndStartAgain();
    EXPECT_FALSE(app_->frmTrace().chkMonSize->isChecked());
    EXPECT_EQ(app_->frmTrace().pos(), QPoint(400, 300));
    EXPECT_EQ(app_->frmView().pos(), QPoint(700, 500));
    EXPECT_EQ(app_->frmStation().pos(), QPoint(220, 140));
}

// Satellites numbered past 99999 are written with a letter in the first of
// the five columns, and are ticked again as the others are.
TEST_F(SettingsTest, ASatelliteNumberedPast99999IsTickedAgain) {
    //          1         2         3         4         5         6
    // 123456789012345678901234567890123456789012345678901234567890123456789
    folder_.write("TLE.txt", testing::shippedDataFile("TLE.txt") + "LATE NUMBER SAT\r\n"
                             "1 T0544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9998\r\n"
                             "2 T0544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581887\r\n");
    // The longer TLE.txt was written over the constructor's before this first load and stays in
    // the folder, so both starts list the added satellite.
    startAsTheProgramDoes();
    // In the Alpha-5 form of the element sets T stands for 27, which makes T0544 the number
    // 270544.
    const int row = rowOf("LATE NUMBER SAT");
    ASSERT_GE(row, 0);
    tick(row);
    quitAndStartAgain();
    // A letter in the first column is a valid number and must not bring up the message that 25A44,
    // with its letter in the middle, does.
    EXPECT_EQ(boxesOf(messages_), std::vector<Box>{});
    EXPECT_EQ(tickedRows(), std::vector<int>{row});
}

TEST_F(SettingsTest, SatellitesNoLongerListedAreNamedOnce) {
    // The ISS stands between the two missing satellites, so a restore that gave up at the first
    // unknown number would fail to tick it. The names are in the file because the loaded list
    // cannot supply them for satellites it no longer has.
    writeSettings(
        "[satellites]\n1\\number=99990\n1\\name=OLD SAT 1\n2\\number=25544\n2\\name=ISS (ZARYA)\n"
        "3\\number=99991\n3\\name=OLD SAT 2\nsize=3\n");
    startAsTheProgramDoes();
    EXPECT_EQ(tickedRows(), std::vector<int>{rowOf("ISS")});
    // Both missing satellites share one box, in the order of the file, each with its number and
    // its stored name.
    EXPECT_EQ(boxesOf(messages_),
              (std::vector<Box>{{"information",
                                 "前回の対象衛星のうち、次の衛星は読み込んだ衛星の一覧にありません。\r\n"
                                 "99990 OLD SAT 1\r\n99991 OLD SAT 2",
                                 "information"}}));
}

// --classic chooses this run's model; the file keeps the one it had.
TEST_F(SettingsTest, AModelFromTheCommandLineIsNotRemembered) {
    writeSettings("[orbit]\nmodel=accurate\n");
    startAsTheProgramDoes(false, true);
    // The run now uses Classic while the file says accurate. Only with this difference can the
    // check after the quit tell a kept value from one written back from the run.
    app_->tracking().setModel(OrbitModel::Classic);
    app_->quit();
    EXPECT_EQ(readSettingsFile(settingsFile()).values.value(QStringLiteral("orbit/model")).toString(),
              QStringLiteral("accurate"));
}

// Neither a run start nor the quit can write: one message in the whole run,
// and the old file stays.
TEST_F(SettingsTest, AFolderThatCannotBeWrittenCostsOneMessage) {
    // Gives the owner full rights again, since an ordinary user cannot empty a read-only folder.
    // The error code takes up the failure when the folder does not exist yet.
    const auto unblock = [this] {
        std::error_code ignored;
        fs::permissions(folder_ / "config/velmora", fs::perms::owner_all, fs::perm_options::add, ignored);
    };
    const struct {
        const char* name;
        std::function<bool()> block;  // false: cannot be tried here
    } cases[] = {
        {"a file where the folder should be",
         [this] {
             // This blocks root too, so the case runs under any user.
             folder_.write("config/velmora", "not a folder");
             return true;
         }},
        {"a read-only folder",
         [this] {
             // The file has to be written before the folder loses its write bit.
             writeSettings("[view]\ntilt=45\n");
             fs::permissions(folder_ / "config/velmora", fs::perms::owner_read | fs::perms::owner_exec);
             return ::geteuid() != 0;  // root writes into it all the same
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The program goes first, then the lock, then the folder: remove_all could not delete the
        // file from a folder that is still read-only.
        app_.reset();
        unblock();
        fs::remove_all(folder_ / "config");
        // A skipped case leaves its folder locked; the call after the loop opens it.
        if (!c.block()) continue;
        const std::string before = folder_.read("config/velmora/velmora.conf");
        handlers_ = HandlerGate();
        messages_.clear();
        app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
        startAsTheProgramDoes();
        // Boxes from the start itself do not count here; the test is about the writes that follow.
        messages_.clear();
        tick(rowOf("ISS"));
        // From here to the quit there are two attempts to write, one as the run starts and one at
        // the quit, and both fail.
        QTest::mouseClick(panel().cmdStart, Qt::LeftButton);
        QTest::mouseClick(app_->frmTrace().cmdClose, Qt::LeftButton);
        app_->quit();
        const std::vector<Box> boxes = boxesOf(messages_);
        // Fatal, because the lines below look into boxes[0].
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, "error");
        // Only the beginning is compared, up to the line with the path. The rest is left open
        // because the two cases fail for different reasons.
        EXPECT_EQ(boxes[0].text.rfind("次のファイルを保存できませんでした。\n" + settingsFile().string() + "\n", 0), 0u)
            << boxes[0].text;
        EXPECT_EQ(folder_.read("config/velmora/velmora.conf"), before);
    }
    // The read-only case comes last and would otherwise leave its folder locked after the test.
    unblock();
}

TEST_F(SettingsTest, ResetSettingsOnTheCommandLineStartsAsTheFirstTime) {
    // Both values differ from the defaults, 141.35 from 137.0 and -45 from 30, so a reset that did
    // nothing would show.
    writeSettings("[landmark]\nlongitude=141.35\n[view]\ntilt=-45\n");
    startAsTheProgramDoes(true);
    // Checked before the quit, which writes a new file: the reset removes the old one during the
    // start.
    EXPECT_FALSE(fs::exists(settingsFile()));
    EXPECT_EQ(boxesOf(messages_), std::vector<Box>{});
    EXPECT_EQ(landmark(0), QStringLiteral("137.0"));
    EXPECT_EQ(panel().scrAV->value(), 30);
    app_->quit();
    EXPECT_TRUE(fs::exists(settingsFile())) << "the run goes on as a first start, which writes at quit";
}

// The panel's context menu offers the reset; it asks first, and a yes makes
// the next start a first start however the run goes on.
TEST_F(SettingsTest, ResetFromTheContextMenuTakesEffectAtTheNextStart) {
    startAsTheProgramDoes();
    panel().txtLandmark[0]->setText(QStringLiteral("141.35"));
    // This quit makes the settings file that the reset will delete, and the second start proves
    // that its value is in use.
    app_->quit();
    app_.reset();
    handlers_ = HandlerGate();
    app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
    startAsTheProgramDoes();
    ASSERT_EQ(landmark(0), QStringLiteral("141.35"));
    panel().show();

    // The answer is set beforehand because the question is asked and answered inside trigger().
    // sendEvent returns only when the event is handled, so the menu must already be open by then,
    // without waiting for a choice. A failed ASSERT leaves just this lambda, not the test.
    const auto chooseReset = [this](bool yes) {
        messages_.clear();
        messages_.answer = yes;
        const QPoint at(120, 560);  // between the buttons, on the panel itself
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, panel().mapToGlobal(at));
        QApplication::sendEvent(&panel(), &rightClick);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("設定を初期状態に戻す"));
        menu->actions().front()->trigger();
        menu->close();
        ASSERT_EQ(boxesOf(messages_).size(), 1u);
        EXPECT_EQ(boxesOf(messages_)[0].kind, "question");
    };
    // The no comes first, while there is still a file that it could wrongly delete.
    chooseReset(false);
    EXPECT_TRUE(fs::exists(settingsFile())) << "no: nothing changes";
    chooseReset(true);
    EXPECT_FALSE(fs::exists(settingsFile()));
    EXPECT_EQ(landmark(0), QStringLiteral("141.35")) << "this run keeps what it shows";

    // Starting a run and quitting are the two moments that write settings. Both come after the
    // reset, and neither may bring back the 141.35 still shown in the panel.
    tick(rowOf("ISS"));
    QTest::mouseClick(panel().cmdStart, Qt::LeftButton);
    QTest::mouseClick(app_->frmTrace().cmdClose, Qt::LeftButton);
    quitAndStartAgain();
    EXPECT_EQ(landmark(0), QStringLiteral("137.0"));
    // The satellite ticked after the reset is forgotten as well, not only the choices made before
    // it.
    EXPECT_TRUE(tickedRows().empty());
}

}  // namespace
}  // namespace velmora
