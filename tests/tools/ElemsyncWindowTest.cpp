// The elemsync window against a server on 127.0.0.1: a failure is reported
// and the program restarted all the same, cancel stops a stalled download,
// and both element files stay untouched unless everything succeeded.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ElemsyncWindow.h"
#include "ElementTextFixture.h"
#include "LoopbackHttpServer.h"

namespace velmora::download {
namespace {

namespace fs = std::filesystem;
using testing::HttpAnswer;

// Reads in binary so that the tests compare the bytes exactly as written. A file that cannot be
// opened yields an empty string, so a missing file shows up as a failed comparison and not as an
// exception.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets its own folder with two old element files and a sources file, sets the server's
// answer for /active.tle, and then calls run(). The window's two outward effects, the failure
// report and the restart, are replaced by a list and a counter that the test reads afterwards.
class ElemsyncWindowTest : public ::testing::Test {
protected:
    ElemsyncWindowTest()
        : folder_(fs::temp_directory_path() / ("velmora-elemsync-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        std::ofstream(folder_ / "TLE_comp.txt", std::ios::binary) << "old complete";
        std::ofstream(folder_ / "TLE.txt", std::ios::binary) << "old preset";
        // The complete catalogue comes from the loopback server, whose address is known only once
        // it runs, so the file is written here for each test. The supplement's address stays
        // empty.
        std::ofstream(folder_ / "velmora-sources.txt", std::ios::binary)
            << "complete=" << server_.url("/active.tle") << "\nsupplement=\n";
        // Both actions write into the fixture and not into the window, so their record adds up
        // over several runs in one test.
        actions_.reportFailure = [this](const QString& text) { failures_.push_back(text); };
        actions_.restartProgram = [this] {
            ++restarts_;
            return true;
        };
    }
    ~ElemsyncWindowTest() override { fs::remove_all(folder_); }

    // Runs the window to its end; `whileRunning` acts on it first.
    bool run(const std::function<void(ElemsyncWindow&)>& whileRunning = {},
             SmallerCatalogue smaller = SmallerCatalogue::Refuse) {
        // The actions are handed over here, so a test that wants a different one must set it
        // before it calls run().
        ElemsyncWindow window({folder_, "test", {}, secondsNow(), {}}, actions_, smaller);
        // The spy is connected before start() so that it sees the signal whenever it comes.
        QSignalSpy finished(&window, &ElemsyncWindow::finished);
        window.show();
        window.start();
        if (whileRunning) whileRunning(window);
        // wait() counts only a signal that arrives after the call. A `whileRunning` callback must
        // therefore return before the window has finished.
        EXPECT_TRUE(finished.wait(20000));
        // The signal's first argument is the outcome. The isEmpty() test comes first because after
        // a timeout there is no entry for first() to read.
        return !finished.isEmpty() && finished.first().first().toBool();
    }
    void expectUntouched() {
        EXPECT_EQ(readFile(folder_ / "TLE_comp.txt"), "old complete");
        EXPECT_EQ(readFile(folder_ / "TLE.txt"), "old preset");
    }

    testing::LoopbackHttpServer server_;
    fs::path folder_;
    ElemsyncWindow::Actions actions_;
    std::vector<QString> failures_;
    int restarts_ = 0;
};

TEST_F(ElemsyncWindowTest, ReplacesTheFilesAndRestarts) {
    // An answer lists the status, the body, extra headers, the way it is sent, and the ETag.
    server_.answer("/active.tle", {200, testing::catalogueText(10), {}, HttpAnswer::Kind::Normal, {}});
    EXPECT_TRUE(run());
    EXPECT_TRUE(failures_.empty());
    EXPECT_EQ(restarts_, 1);
    EXPECT_EQ(readFile(folder_ / "TLE_comp.txt.bak"), "old complete");
    // A satellite name from the new text proves that the file was replaced, not just backed up.
    EXPECT_NE(readFile(folder_ / "TLE_comp.txt").find("SAT 10009"), std::string::npos);
}

TEST_F(ElemsyncWindowTest, AFailureIsReportedAndTheProgramStartedAllTheSame) {
    server_.answer("/active.tle", {500, "oops", {}, HttpAnswer::Kind::Normal, {}});
    EXPECT_FALSE(run());
    // ASSERT, because the lines below index the first report.
    ASSERT_EQ(failures_.size(), 1u);
    // The report has three parts: a headline, the reason in parentheses, and a closing sentence
    // that the element files are unchanged. They are checked apart, so the rest of the reason's
    // wording is left open.
    EXPECT_TRUE(failures_[0].startsWith(QStringLiteral("軌道要素(TLE)をﾀﾞｳﾝﾛｰﾄﾞできません。\r\n(")));
    EXPECT_TRUE(failures_[0].contains(QStringLiteral("HTTP 500")));
    EXPECT_TRUE(failures_[0].endsWith(QStringLiteral("\r\n軌道要素ﾌｧｲﾙは変更していません。")));
    EXPECT_EQ(restarts_, 1);
    expectUntouched();
}

// A download with far fewer sets than the file it would replace is
// reported with its own headline, unless elemsync was started with --force.
TEST_F(ElemsyncWindowTest, AFarSmallerCatalogueIsRefusedUnlessForced) {
    // 80 % of the old 50 sets is 40, so a download of 10 is far below what is accepted without
    // force.
    const std::string old = testing::catalogueText(50);
    std::ofstream(folder_ / "TLE_comp.txt", std::ios::binary) << old;
    server_.answer("/active.tle", {200, testing::catalogueText(10), {}, HttpAnswer::Kind::Normal, {}});
    EXPECT_FALSE(run());
    ASSERT_EQ(failures_.size(), 1u);
    EXPECT_TRUE(failures_[0].startsWith(
        QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞした軌道要素が少なすぎます。\r\n(")))
        << failures_[0].toStdString();
    EXPECT_TRUE(failures_[0].contains(QStringLiteral("10 element sets, under 80 % of the 50")));
    EXPECT_EQ(readFile(folder_ / "TLE_comp.txt"), old);

    // Same old file and same answer, and only the last argument differs. The failure count stays
    // at the 1 from the first run, while the restarts reach 2, one for each run.
    EXPECT_TRUE(run({}, SmallerCatalogue::Accept));
    EXPECT_EQ(failures_.size(), 1u);
    EXPECT_EQ(readFile(folder_ / "TLE_comp.txt.bak"), old);
    EXPECT_EQ(restarts_, 2);
}

TEST_F(ElemsyncWindowTest, CancelStopsAStalledDownload) {
    server_.answer("/active.tle", {200, "", {}, HttpAnswer::Kind::Stall, {}});
    EXPECT_FALSE(run([](ElemsyncWindow& window) {
        // qWait() keeps the event loop going, so the download is under way when the button is
        // clicked.
        QTest::qWait(300);
        QTest::mouseClick(window.cmdCancel, Qt::LeftButton);
        // The button goes dead at the click itself, while run() is still waiting for the window to
        // finish.
        EXPECT_FALSE(window.cmdCancel->isEnabled());
    }));
    ASSERT_EQ(failures_.size(), 1u);
    // The whole text is compared here: a cancelled download has no reason in parentheses between
    // headline and closing sentence.
    EXPECT_EQ(failures_[0], QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞを中止しました。\r\n軌道要素ﾌｧｲﾙは変更していません。"));
    EXPECT_EQ(restarts_, 1);
    expectUntouched();
}

TEST_F(ElemsyncWindowTest, ClosingTheWindowCancelsAndStillRestarts) {
    server_.answer("/active.tle", {200, "", {}, HttpAnswer::Kind::Stall, {}});
    EXPECT_FALSE(run([](ElemsyncWindow& window) {
        QTest::qWait(300);
        window.close();
        // close() only asks for the cancel. The window is still visible right after it and the run
        // ends later, through the same finished signal.
        EXPECT_TRUE(window.isVisible());
    }));
    ASSERT_EQ(failures_.size(), 1u);
    EXPECT_TRUE(failures_[0].startsWith(QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞを中止しました。")));
    EXPECT_EQ(restarts_, 1);
    expectUntouched();
}

TEST_F(ElemsyncWindowTest, AProgramThatCannotBeStartedIsReported) {
    server_.answer("/active.tle", {200, testing::catalogueText(10), {}, HttpAnswer::Kind::Normal, {}});
    actions_.restartProgram = [] { return false; };
    // The download itself is good here, so the false result can only come from the restart that
    // failed.
    EXPECT_FALSE(run());
    EXPECT_EQ(failures_, std::vector<QString>{QStringLiteral("ﾌﾟﾛｸﾞﾗﾑを起動できません。")});
}

}  // namespace
}  // namespace velmora::download
