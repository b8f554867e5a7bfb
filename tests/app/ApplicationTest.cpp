/*
 * Drives a whole application through its start, the check for newer elements, the download offer,
 * the control panel and its end. Typically runStartUp launches netpull, netpullWrites or
 * endWatchedTools plays that tool's end, runLogo ticks the countdown through, and the test then
 * looks at the visible windows and the recorded boxes. The recorders and the handler gate belong
 * to the fixture, not to the application, so tests that build several applications in a loop must
 * mind what an earlier round left in them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <filesystem>
#include <memory>
#include <utime.h>

#include "ApplicationFixture.h"
#include "RecordedBoxes.h"
#include "TempFolder.h"
#include "app/Application.h"
#include "app/ControlPanelCommands.h"
#include "app/StartUp.h"
#include "app/UpdateCheck.h"
#include "app/WindowPlacement.h"
#include "platform/TextFile.h"
#include "ui/Frm3DZoom.h"
#include "ui/FrmLogo.h"
#include "ui/FrmParameter.h"
#include "ui/FrmSatView.h"
#include "ui/FrmTLE.h"
#include "ui/FrmTLEDL.h"
#include "ui/FrmTrace.h"
#include "ui/FrmView.h"

namespace velmora {
namespace {

using testing::Box;
using testing::boxesOf;
using testing::TempFolder;
namespace fs = std::filesystem;

// Boxes are compared whole, so the texts must match to the character, half-width katakana and line
// ends included.
const Box kCannotReach{"information", "ﾀﾞｳﾝﾛｰﾄﾞｻｲﾄへのｱｸｾｽができません。\r\nﾀﾞｳﾝﾛｰﾄﾞを中止します。", "information"};
const Box kDateNotFound{"information", "軌道要素の更新日付が検索できません。", "information"};
const Box kLaunchFailed{"error", "ｴﾗｰが発生しました。(ｺｰﾄﾞ 53)", "error"};
const Box kNotWritten{"information", "更新情報ﾌｧｲﾙ(dim.csv)を保存できません。\r\nﾀﾞｳﾝﾛｰﾄﾞを中止します。", "information"};

class ApplicationTest : public testing::ApplicationFixture {};

TEST_F(ApplicationTest, StartUpLaunchesTheManifestToolAndStartsTheLogo) {
    runStartUp(*app_);
    ASSERT_EQ(launcher_.launches().size(), 1u);
    EXPECT_EQ(launcher_.launches()[0].kind, RecordingLauncher::Kind::Tool);
    EXPECT_EQ(launcher_.launches()[0].target, "netpull");
    EXPECT_EQ(launcher_.launches()[0].args, QStringList{"dim.csv"});
    // The fixture's planets2.csv holds a single triangle: three vertices and one face.
    EXPECT_EQ(app_->state().BodyCountA, 3);
    EXPECT_EQ(app_->state().BodyCountB, 1);
    EXPECT_TRUE(messages_.messages().empty());
    // Home positions are the layout places in twips.
    EXPECT_EQ(app_->windowHome()[1][0], 855);
    // The first index is 1 for left and 2 for top, the second is the window in the order of
    // placedWindows. At 15 twips to the pixel, 855 is 57 and 630 is 42, which are the home pixels
    // of the layout test below.
    EXPECT_EQ(app_->windowHome()[2][1], 630);
    EXPECT_EQ(app_->windowHome()[1][2], 11115);
    EXPECT_EQ(app_->windowHome()[2][3], 4005);
    EXPECT_EQ(app_->windowHome()[1][4], 3075);
    FrmLogo& logo = app_->frmLogo();
    EXPECT_TRUE(logo.isVisible());
    EXPECT_TRUE(logo.tmrLogo->isActive());
    EXPECT_EQ(logo.tmrLogo->interval(), 1000);
    EXPECT_FALSE(app_->frmParameter().isVisible());
}

// The mesh is read by runStartUp, not by the constructor, so deleting the file after the fixture
// has built the application is early enough. The failure costs one error box and leaves the mesh
// empty, and the countdown starts all the same.
TEST_F(ApplicationTest, StartUpWithoutTheMeshSaysSoAndGoesOn) {
    fs::remove("planets2.csv");
    runStartUp(*app_);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].kind, RecordingMessageService::Kind::Error);
    EXPECT_TRUE(messages_.messages()[0].text.contains("planets2.csv"));
    EXPECT_EQ(app_->state().BodyCountA, 0);
    EXPECT_TRUE(app_->frmLogo().tmrLogo->isActive());
}

// Ticks are called directly, so the test does not wait for the one-second timer. Nine ticks move
// the square 12 pixels each, from 16 to 16 + 9 x 12 = 124, and the ninth also fills it.
TEST_F(ApplicationTest, LogoCountsDownAndMarksTheLastSecond) {
    runStartUp(*app_);
    Marker& square = *app_->frmLogo().shaCDWN;
    EXPECT_EQ(square.left(), 16);
    for (int tick = 1; tick <= 9; ++tick) {
        app_->updateCheck().logoTick();
        EXPECT_EQ(square.left(), 16 + 12 * tick) << "tick " << tick;
        EXPECT_EQ(square.isFilled(), tick == 9) << "tick " << tick;
        EXPECT_TRUE(app_->frmLogo().isVisible()) << "tick " << tick;
    }
    EXPECT_EQ(square.left(), 124);
    EXPECT_EQ(square.fillColor(), QColor(0xFF, 0x00, 0x00));
    EXPECT_TRUE(messages_.messages().empty());
    // The tenth tick ends the countdown, which is why the other tests call runLogo(10).
    app_->updateCheck().logoTick();
    EXPECT_FALSE(app_->frmLogo().isVisible());
    EXPECT_FALSE(app_->frmLogo().tmrLogo->isActive());
}

TEST_F(ApplicationTest, WithoutAManifestTheTwoMessagesLeadToTheElementChoice) {
    runStartUp(*app_);
    launcher_.endWatchedTools(1);
    runLogo(10);
    EXPECT_EQ(boxesOf(messages_), (std::vector<Box>{kCannotReach, kDateNotFound}));
    EXPECT_TRUE(app_->frmTLE().isVisible());
    EXPECT_FALSE(app_->frmTLEDL().isVisible());
}

// netpull still running when the countdown ends (a slow link, a server slow
// to answer): nothing is reported and the element choice comes up as usual;
// when netpull ends, the check runs with the usual messages and offer.
TEST_F(ApplicationTest, TheCheckWaitsForTheManifestToolOnASlowLink) {
    struct Row {
        const char* name;
        const char* manifestDate;  // what netpull writes; nothing when null
        int exitStatus;
        std::vector<Box> boxes;
        bool offersDownload;
    };
    // The fixture dates TLE_comp.txt 2022-07-20, so 2022/07/21 is a day newer and is offered,
    // while 2022/07/20 is equal and is not. Without a manifest the exit status picks the first
    // box: 3 means it could not be written, 1 and -1 that the site was not reached.
    const Row rows[] = {
        {"newer elements", "2022/07/21", 0, {}, true},
        {"nothing newer", "2022/07/20", 0, {}, false},
        {"the site not reached", nullptr, 1, {kCannotReach, kDateNotFound}, false},
        {"the manifest not written", nullptr, 3, {kNotWritten, kDateNotFound}, false},
        {"netpull killed", nullptr, -1, {kCannotReach, kDateNotFound}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        handlers_ = HandlerGate();
        app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
        // The assignment above builds the new application before it destroys the old one, so
        // clearing here drops the messages of both.
        messages_.clear();
        runStartUp(*app_);
        runLogo(10);
        EXPECT_TRUE(boxesOf(messages_).empty());
        EXPECT_TRUE(app_->frmTLE().isVisible());
        EXPECT_FALSE(app_->frmTLEDL().isVisible());

        // The manifest must be in place before the tool's end is reported: with the countdown
        // over, that end runs the check at once.
        if (r.manifestDate) writeManifest(r.manifestDate);
        launcher_.endWatchedTools(r.exitStatus);
        EXPECT_EQ(boxesOf(messages_), r.boxes);
        EXPECT_EQ(app_->frmTLEDL().isVisible(), r.offersDownload);
        // A late offer comes on top of the element choice, which is already open; an offer made at
        // the end of the countdown comes up without it.
        EXPECT_TRUE(app_->frmTLE().isVisible());
        EXPECT_FALSE(fs::exists("dim.csv"));
        if (r.offersDownload) {
            app_->frmTLEDL().cmdNo->click();
            EXPECT_FALSE(app_->frmTLEDL().isVisible());
            EXPECT_TRUE(app_->frmTLE().isVisible());
        }
    }
}

// The set already chosen when netpull ends: the offer comes over the control
// panel, and "no" leaves the program as it was, without the choice again.
TEST_F(ApplicationTest, ALateOfferAfterTheChoiceLeavesTheProgramAsItWas) {
    //          1         2         3         4         5         6
    // 123456789012345678901234567890123456789012345678901234567890123456789
    folder_.write("TLE.txt", "ISS (ZARYA)\r\n"
                             "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995\r\n"
                             "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884\r\n");
    runStartUp(*app_);
    runLogo(10);
    app_->frmTLE().optTLE[0]->setChecked(true);
    app_->frmTLE().cmdOK->click();
    // The late offer is only tested if the choice is really over, so these two checks stop the
    // test when it is not.
    ASSERT_TRUE(app_->frmParameter().isVisible());
    ASSERT_FALSE(app_->frmTLE().isVisible());

    netpullWrites("2022/07/21");
    ASSERT_TRUE(app_->frmTLEDL().isVisible());
    QTest::keyClick(&app_->frmTLEDL(), Qt::Key_Return);
    EXPECT_FALSE(app_->frmTLEDL().isVisible());
    // "No" to an offer at the end of the countdown opens the element choice. Here a set is already
    // chosen, so the choice must stay closed.
    EXPECT_FALSE(app_->frmTLE().isVisible());
    EXPECT_TRUE(app_->frmParameter().isVisible());
    EXPECT_TRUE(boxesOf(messages_).empty());
}

// A check due while another handler or its message box is open waits for it;
// one due after the program has ended shows nothing.
TEST_F(ApplicationTest, ALateCheckWaitsForAnOpenHandlerAndNeverOutlivesTheProgram) {
    runStartUp(*app_);
    runLogo(10);
    {
        // The scope stands for a running handler. The tool's end arrives inside it and may show
        // nothing; the check is put off, not dropped, as the wait after the closing brace proves.
        HandlerGate::Scope open(handlers_);
        launcher_.endWatchedTools(1);
        EXPECT_TRUE(boxesOf(messages_).empty());
    }
    // The check that was put off runs later from the event loop, so the test polls for up to five
    // seconds instead of looking at once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxesOf(messages_).empty(); }, 5000));
    EXPECT_EQ(boxesOf(messages_), (std::vector<Box>{kCannotReach, kDateNotFound}));

    messages_.clear();
    // The first application has already had its check, so the second half needs a new one with a
    // fresh gate.
    handlers_ = HandlerGate();
    app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
    runStartUp(*app_);
    runLogo(10);
    app_->quit();
    launcher_.endWatchedTools(1);
    // A box that must not appear cannot be waited for, so the event loop runs for 300 ms to give a
    // check that was wrongly kept the time to show itself.
    QTest::qWait(300);
    EXPECT_TRUE(boxesOf(messages_).empty());
}

// A manifest an earlier start left (its netpull ended after that program)
// never answers for this start, whenever this start's netpull ends.
TEST_F(ApplicationTest, AManifestOfAnEarlierStartNeverAnswers) {
    for (const bool beforeTheLogoEnds : {true, false}) {
        SCOPED_TRACE(beforeTheLogoEnds ? "netpull ends in the countdown" : "netpull ends after it");
        handlers_ = HandlerGate();
        app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
        messages_.clear();
        // This date is newer than the fixture's 2022-07-20, so if the leftover were read, the
        // download would be offered. The two boxes expected below show that it was not.
        writeManifest("2022/07/21");
        runStartUp(*app_);
        // The start itself removes the leftover, so whatever the check finds later comes from this
        // start's netpull.
        EXPECT_FALSE(fs::exists("dim.csv"));
        if (beforeTheLogoEnds) launcher_.endWatchedTools(1);
        runLogo(10);
        if (!beforeTheLogoEnds) launcher_.endWatchedTools(1);
        EXPECT_EQ(boxesOf(messages_), (std::vector<Box>{kCannotReach, kDateNotFound}));
        EXPECT_FALSE(app_->frmTLEDL().isVisible());
        EXPECT_TRUE(app_->frmTLE().isVisible());
    }
}

// One manifest date and whether it brings the offer; without an offer the element choice is
// expected in its place.
struct FlowCase {
    const char* name;
    const char* elementDate;
    bool offersDownload;
};

// The tool ends within the countdown, so the answer is known when the logo closes and exactly one
// of the two windows opens.
TEST_F(ApplicationTest, ManifestDecidesBetweenDownloadPromptAndElementChoice) {
    // The third date would be newer if it were read, but with dots for slashes it does not count
    // as a date and has the same result as an equal one.
    const FlowCase cases[] = {
        {"newer date offers the download", "2022/07/21", true},
        {"same date goes on", "2022/07/20", false},
        {"invalid date goes on", "2022.07.21", false},
    };
    for (const auto& c : cases) {
        app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
        runStartUp(*app_);
        netpullWrites(c.elementDate);
        runLogo(10);
        EXPECT_EQ(app_->frmTLEDL().isVisible(), c.offersDownload) << c.name;
        EXPECT_EQ(app_->frmTLE().isVisible(), !c.offersDownload) << c.name;
        EXPECT_FALSE(fs::exists("dim.csv")) << c.name;
    }
}

TEST_F(ApplicationTest, DownloadPromptHasItsSevenLines) {
    runStartUp(*app_);
    netpullWrites("2022/07/21");
    runLogo(10);
    // The label separates its lines with CR LF, so a bare line feed would leave two lines joined
    // and fail the comparison.
    const QStringList lines = app_->frmTLEDL().lblComment->text().split("\r\n");
    const QStringList expected = {
        "更新されたTLEﾃﾞｰﾀがあります。",
        "ﾀﾞｳﾝﾛｰﾄﾞしますか？",
        "ﾀﾞｳﾝﾛｰﾄﾞする場合は、一旦ﾌﾟﾛｸﾞﾗﾑが終了します。",
        "ﾀﾞｳﾝﾛｰﾄﾞの完了後、ﾌﾟﾛｸﾞﾗﾑが再起動されます。",
        "【注】ﾀﾞｳﾝﾛｰﾄﾞする場合は、",
        " ｢Microsoft .NET Framework 4 (Client Profile)｣",
        "の実装が必要です。",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ApplicationTest, DownloadYesStartsTheToolAndEnds) {
    runStartUp(*app_);
    netpullWrites("2022/07/21");
    runLogo(10);
    app_->frmTLEDL().cmdYes->click();
    // The first launch is netpull's from the start, so the download tool is the second.
    ASSERT_EQ(launcher_.launches().size(), 2u);
    EXPECT_EQ(launcher_.launches()[1].target, "elemsync");
    EXPECT_EQ(launcher_.launches()[1].args, QStringList{"velmora"});
    EXPECT_TRUE(app_->hasEnded());
    EXPECT_FALSE(app_->frmTLEDL().isVisible());
    EXPECT_FALSE(app_->frmTLE().isVisible());
}

TEST_F(ApplicationTest, DownloadYesThatCannotStartTheToolGoesOn) {
    runStartUp(*app_);
    netpullWrites("2022/07/21");
    runLogo(10);
    // Switched only now, so that netpull's own launch during the start still succeeds and only
    // elemsync fails.
    launcher_.succeed = false;
    app_->frmTLEDL().cmdYes->click();
    EXPECT_EQ(boxesOf(messages_), std::vector<Box>{kLaunchFailed});
    // The program ends only for a download that has really started; after a failed launch it goes
    // on to the element choice as if the answer were "no".
    EXPECT_FALSE(app_->hasEnded());
    EXPECT_TRUE(app_->frmTLE().isVisible());
}

TEST_F(ApplicationTest, EnterInTheDownloadPromptChoosesNo) {
    runStartUp(*app_);
    netpullWrites("2022/07/21");
    runLogo(10);
    // The key goes to the window and not to a button, so this tests which answer is the default.
    QTest::keyClick(&app_->frmTLEDL(), Qt::Key_Return);
    EXPECT_FALSE(app_->frmTLEDL().isVisible());
    EXPECT_TRUE(app_->frmTLE().isVisible());
    // The single launch is netpull's, so Enter started no download.
    EXPECT_EQ(launcher_.launches().size(), 1u);
    EXPECT_FALSE(app_->hasEnded());
}

TEST_F(ApplicationTest, VersionBoxShowsTitleVersionAndRights) {
    app_->frmParameter().cmdVersion->click();
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].kind, RecordingMessageService::Kind::Information);
    EXPECT_EQ(messages_.messages()[0].title, "version");
    const QStringList lines = messages_.messages()[0].text.split("\r\n");
    // The count is asserted first because the lines are then read by index. Of the last two only
    // their presence is required, not their wording.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "VELMORA 3.80");
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_FALSE(lines[2].isEmpty());
}

// No start-up procedure runs here, so the recorded launches are just those of the two clicks.
TEST_F(ApplicationTest, HelpAndDocumentationOpenTheirFiles) {
    app_->frmParameter().cmdHelp->click();
    QTest::mouseClick(app_->frmParameter().lblSatellite, Qt::LeftButton);
    ASSERT_EQ(launcher_.launches().size(), 2u);
    EXPECT_EQ(launcher_.launches()[0].kind, RecordingLauncher::Kind::LocalFile);
    EXPECT_EQ(launcher_.launches()[0].target, "Velmora.txt");
    EXPECT_EQ(launcher_.launches()[1].kind, RecordingLauncher::Kind::LocalFile);
    EXPECT_EQ(launcher_.launches()[1].target, "satellite.pdf");
    EXPECT_TRUE(messages_.messages().empty());

    // No box has been recorded up to here, so the two expected below belong to the two failed
    // launches.
    launcher_.succeed = false;
    app_->frmParameter().cmdHelp->click();
    QTest::mouseClick(app_->frmParameter().lblSatellite, Qt::LeftButton);
    EXPECT_EQ(boxesOf(messages_), (std::vector<Box>{kLaunchFailed, kLaunchFailed}));
}

// Runs once with a manifest in the folder and once without, because having nothing to delete must
// not bring up a box.
TEST_F(ApplicationTest, QuitDeletesTheManifestAndEnds) {
    for (bool manifest : {true, false}) {
        app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
        handlers_ = HandlerGate();
        runStartUp(*app_);
        if (manifest) writeManifest("2022/07/21");  // netpull's, before the check
        app_->frmParameter().show();
        app_->frmParameter().cmdQuit->click();
        EXPECT_FALSE(fs::exists("dim.csv")) << manifest;
        EXPECT_TRUE(app_->hasEnded()) << manifest;
        EXPECT_FALSE(app_->frmParameter().isVisible()) << manifest;
        // The countdown must stop as well, or its next ticks would still come after the end.
        EXPECT_FALSE(app_->frmLogo().tmrLogo->isActive()) << manifest;
        EXPECT_TRUE(messages_.messages().empty()) << manifest;
    }
}

TEST_F(ApplicationTest, TiltScrollBarSetsTheTilt) {
    FrmParameter& panel = app_->frmParameter();
    panel.scrAV->setValue(panel.scrAV->minimum());
    EXPECT_EQ(app_->state().TiltAngle, -90);
    EXPECT_EQ(panel.lblAV->text(), "-90");
    // This flag makes wframe redraw the outlines on pic3D, which otherwise keeps its globe while
    // tracking runs.
    EXPECT_EQ(app_->state().TiltChanged, 1);
    panel.scrAV->setValue(45);
    EXPECT_EQ(app_->state().TiltAngle, 45);
    EXPECT_EQ(panel.lblAV->text(), "45");
}

// Pixels of the tiled layout: frmParameter 57,68; frmTrace 302,42;
// frm3DZoom 649,687; frmView 931,42; frmSatView 931,351.
TEST_F(ApplicationTest, LayoutCheckBoxSwitchesBetweenTiledAndHome) {
    runStartUp(*app_);
    const PlacedWidgets windows = app_->placedWindows();
    // Both lists follow the order of placedWindows. The first window has the same place in both
    // layouts, so only the other four move.
    const QPoint tiled[5] = {{57, 68}, {302, 42}, {649, 687}, {931, 42}, {931, 351}};
    const QPoint home[5] = {{57, 68}, {378, 42}, {741, 406}, {205, 267}, {205, 84}};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(windows[k]->pos(), tiled[k]) << "tiled, window " << k;
    QCheckBox* layout = app_->frmTrace().chkMonSize;
    layout->click();
    EXPECT_FALSE(layout->isChecked());
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(windows[k]->pos(), home[k]) << "home, window " << k;
    // Moved to a place that belongs to neither layout, so the last loop shows that ticking the box
    // sets the fixed tiled places wherever a window was left.
    windows[kView]->move(10, 10);
    layout->click();
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(windows[k]->pos(), tiled[k]) << "tiled again, window " << k;
}

TEST_F(ApplicationTest, ClosingAStartWindowThroughItsFrameEndsAsQuitDoes) {
    const char* names[] = {"frmLogo", "frmTLE", "frmTLEDL", "frmParameter"};
    for (const char* name : names) {
        handlers_ = HandlerGate();
        app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
        runStartUp(*app_);
        // Written after runStartUp, which would delete the file itself and leave nothing for the
        // close to remove.
        writeManifest("2022/07/21");  // netpull's, before the check
        // Looking the window up by object name lets one loop serve four windows. A name not found,
        // or a widget that is not a FormWindow, leaves null and fails the assertion below.
        FormWindow* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name && top->parent() == nullptr) window = qobject_cast<FormWindow*>(top);
        }
        ASSERT_NE(window, nullptr) << name;
        ASSERT_TRUE(window->onFrameClose) << name;
        // Calls the handler directly in place of a click on the window frame, which a test cannot
        // count on having.
        window->onFrameClose();
        EXPECT_TRUE(app_->hasEnded()) << name;
        EXPECT_FALSE(fs::exists("dim.csv")) << name;
        EXPECT_FALSE(app_->frmLogo().tmrLogo->isActive()) << name;
    }
}

}  // namespace
}  // namespace velmora
