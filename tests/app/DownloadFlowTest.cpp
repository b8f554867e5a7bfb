// The element download from start-up to restart, with the real netpull and
// elemsync fetching from a server on 127.0.0.1: the manifest tool finds
// element data newer than TLE_comp.txt, the logo leads to the download
// prompt, "yes" runs the download tool, which replaces the files and starts
// the program again; the restarted program then offers nothing.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <filesystem>
#include <memory>
#include <thread>

#include "ElementTextFixture.h"
#include "LoopbackHttpServer.h"
#include "RecordedBoxes.h"
#include "RunProgram.h"
#include "TempFolder.h"
#include "app/Application.h"
#include "app/StartUp.h"
#include "app/UpdateCheck.h"
#include "platform/TextFile.h"
#include "ui/FrmTLE.h"
#include "ui/FrmTLEDL.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// Runs our tools from `tools` to their end, in the working folder, as a fast
// link lets netpull end within the logo countdown.
class ToolRunningLauncher : public Launcher {
public:
    explicit ToolRunningLauncher(fs::path tools) : tools_(std::move(tools)) {}
    bool startTool(const QString& program, const QStringList& args) override {
        std::vector<std::string> arguments;
        for (const QString& a : args) arguments.push_back(a.toStdString());
        const fs::path path = tools_ / program.toStdString();
        if (!fs::exists(path)) return false;
        last = runProgram(path.string(), arguments, fs::temp_directory_path());
        started.push_back(program.toStdString());
        return true;
    }
    bool watchTool(const QString& program, const QStringList& args, std::function<void(int)> ended) override {
        if (!startTool(program, args)) return false;
        ended(last.exitCode);
        return true;
    }
    std::vector<std::string> started;
    RunResult last;

private:
    fs::path tools_;
};

// An epoch field (YYDDD.DDDDDDDD) one day before now: newer than any file
// date the test sets, never in the future.
std::string epochYesterday() {
    const std::time_t yesterday = std::time(nullptr) - 86400;
    std::tm utc{};
    gmtime_r(&yesterday, &utc);
    char field[32];
    std::snprintf(field, sizeof field, "%02d%03d.50000000", utc.tm_year % 100, utc.tm_yday + 1);
    return field;
}

// Fifty sets; the first has yesterday's epoch, the newest of all.
std::string catalogue() { return catalogueText(50, 20000, 0, epochYesterday()); }

class DownloadFlow : public ::testing::Test {
protected:
    DownloadFlow() : previous_(fs::current_path()), launcher_(tools_.path()) {
        // The tools beside a stand-in for the program, which notes that it
        // was started (in its working folder, the program's folder).
        fs::copy_file(NETPULL_PATH, tools_ / "netpull");
        fs::copy_file(ELEMSYNC_PATH, tools_ / "elemsync");
        tools_.write("velmora", "#!/bin/sh\necho started >> restarted.txt\n");
        fs::permissions(tools_ / "velmora", fs::perms::owner_all);

        fs::current_path(folder_.path());
        folder_.write("planets2.csv", "3,0,0\r\n0,0,100\r\n100,0,0\r\n0,100,0\r\n1,0,0,0,0\r\n3,0,1,2,0\r\n");
        folder_.write("TLE_comp.txt", "x");
        touchJst(folder_ / "TLE_comp.txt", 2022, 7, 20);
        folder_.write("velmora-sources.txt",
                      "complete=" + server_.url("/active.tle") + "\nsupplement=\n");
        server_.answer("/active.tle", {200, catalogue(), {}, HttpAnswer::Kind::Normal, {}});
    }
    ~DownloadFlow() override { fs::current_path(previous_); }

    // One run of the program: start-up and the ten logo ticks.
    std::unique_ptr<Application> startProgram(HandlerGate& handlers) {
        auto app = std::make_unique<Application>(Services{messages_, launcher_, handlers});
        runStartUp(*app);
        for (int tick = 0; tick < 10; ++tick) app->updateCheck().logoTick();
        return app;
    }

    TempFolder tools_;
    TempFolder folder_;
    fs::path previous_;
    LoopbackHttpServer server_;
    RecordingMessageService messages_;
    ToolRunningLauncher launcher_;
};

TEST_F(DownloadFlow, YesReplacesTheFilesAndRestartsTheProgramWhichThenOffersNothing) {
    HandlerGate firstRun;
    std::unique_ptr<Application> app = startProgram(firstRun);
    ASSERT_EQ(launcher_.started, std::vector<std::string>{"netpull"});
    EXPECT_TRUE(boxesOf(messages_).empty());
    ASSERT_TRUE(app->frmTLEDL().isVisible());
    EXPECT_FALSE(app->frmTLE().isVisible());

    app->frmTLEDL().cmdYes->click();
    ASSERT_EQ(launcher_.started.back(), "elemsync");
    EXPECT_EQ(launcher_.last.exitCode, 0) << launcher_.last.err;
    EXPECT_TRUE(app->hasEnded());
    app.reset();

    EXPECT_EQ(folder_.read("TLE_comp.txt"), utf8ToCp932([&] {
                  std::string text;
                  for (char c : catalogue()) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
                  return text;
              }()));
    EXPECT_EQ(folder_.read("TLE_comp.txt.bak"), "x");
    // The restart is not waited for by elemsync; give the stand-in a moment.
    for (int wait = 0; wait < 100 && !fs::exists(folder_ / "restarted.txt"); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(folder_.read("restarted.txt"), "started\n");

    // The restarted program: the manifest comes from the kept copy, and the
    // element file is now as new as the data.
    messages_.clear();
    HandlerGate secondRun;
    app = startProgram(secondRun);
    EXPECT_EQ(server_.requestsFor("/active.tle"), 1);
    EXPECT_TRUE(boxesOf(messages_).empty());
    EXPECT_FALSE(app->frmTLEDL().isVisible());
    EXPECT_TRUE(app->frmTLE().isVisible());
}

// On a slow link netpull outlives the logo's ten seconds: the real tool,
// watched as the program watches it, fetching from a server that sends
// 100 KiB/s or answers after three seconds. Nothing is reported when the
// countdown ends; the download offer follows netpull's end.
TEST_F(DownloadFlow, OnASlowLinkTheOfferFollowsTheManifestToolsEnd) {
    // About 230 KB: over two seconds at 100 KiB/s.
    const std::string big = catalogueText(1400, 20000, 0, epochYesterday());
    HttpAnswer slow{200, big, {}, HttpAnswer::Kind::Drip, {}};
    slow.bytesPerSecond = 100 * 1024;
    HttpAnswer late{200, catalogue(), {}, HttpAnswer::Kind::Normal, {}};
    late.delayMs = 3000;
    const struct {
        const char* name;
        HttpAnswer answer;
    } rows[] = {{"100 KiB/s", slow}, {"answering after 3 s", late}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        fs::remove_all(folder_ / "download-cache");
        server_.answer("/active.tle", r.answer);
        messages_.clear();
        Launcher launcher(QString::fromStdString(tools_.path().string()));
        HandlerGate handlers;
        auto app = std::make_unique<Application>(Services{messages_, launcher, handlers});
        runStartUp(*app);
        for (int tick = 0; tick < 10; ++tick) app->updateCheck().logoTick();
        EXPECT_TRUE(boxesOf(messages_).empty());
        EXPECT_TRUE(app->frmTLE().isVisible());
        EXPECT_FALSE(app->frmTLEDL().isVisible());

        EXPECT_TRUE(QTest::qWaitFor([&] { return app->frmTLEDL().isVisible(); }, 60000));
        EXPECT_TRUE(boxesOf(messages_).empty());
        EXPECT_FALSE(fs::exists(folder_ / "dim.csv"));
        app.reset();
    }
}

}  // namespace
}  // namespace velmora::testing
