// An application built in a fresh program folder with recording services,
// the folder made the working folder as the program does at start.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utime.h>

#include <QPushButton>
#include <QTest>
#include <QtGlobal>

#include "TempFolder.h"
#include "app/Application.h"
#include "app/SettingsController.h"
#include "app/StartUp.h"
#include "app/UpdateCheck.h"
#include "platform/TextFile.h"
#include "tracking/TrackingController.h"
#include "ui/FrmTLE.h"
#include "ui/PlatformServices.h"

namespace velmora::testing {

// The bytes of a file of the source tree's data/.
inline std::string shippedDataFile(const std::string& name) {
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/data/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A program folder in a temp folder, made the working folder as the program
// does at start; the application is built in it with recording services.
// Its settings folder ($XDG_CONFIG_HOME) is the folder "config" beside it,
// empty: every test starts as a first start.
class ApplicationFixture : public ::testing::Test {
protected:
    ApplicationFixture() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.path());
        qputenv("XDG_CONFIG_HOME", (folder_ / "config").string().c_str());
        // The mesh: one triangle.
        folder_.write("planets2.csv", "3,0,0\r\n0,0,100\r\n100,0,0\r\n0,100,0\r\n1,0,0,0,0\r\n3,0,1,2,0\r\n");
        folder_.write("TLE_comp.txt", "x");
        touchJst(folder_ / "TLE_comp.txt", 2022, 7, 20);
        app_ = std::make_unique<Application>(Services{messages_, launcher_, handlers_});
    }
    ~ApplicationFixture() override {
        app_.reset();
        std::filesystem::current_path(previous_);
    }

    void writeManifest(const std::string& elementDate) {
        TextWriter writer("dim.csv");
        writer.writeLine("\"人工衛星の軌道(velmora)\",3.8");
        writer.writeLine("\"人工衛星の軌道要素(TLE)\"," + elementDate);
        writer.close();
    }
    // The start's netpull writes the manifest and ends.
    void netpullWrites(const std::string& elementDate) {
        writeManifest(elementDate);
        launcher_.endWatchedTools(0);
    }
    void runLogo(int ticks) {
        for (int i = 0; i < ticks; ++i) app_->updateCheck().logoTick();
    }
    // As the program starts: the settings, the start-up procedure, then OK
    // on the element choice (whatever source it offers). The clock stands on
    // the preset's epoch day, so that a tracking start shows no box about
    // old elements.
    void startAsTheProgramDoes(bool resetSettings = false, bool modelGiven = false) {
        app_->tracking().readClock = [] {
            return std::chrono::system_clock::time_point{std::chrono::sys_days{std::chrono::year{2026} / 8 / 20} +
                                                         std::chrono::hours{19}};
        };
        app_->settings().start(resetSettings, modelGiven);
        runStartUp(*app_);
        app_->frmTLE().show();
        QTest::mouseClick(app_->frmTLE().cmdOK, Qt::LeftButton);
    }

    TempFolder folder_;
    std::filesystem::path previous_;
    RecordingMessageService messages_;
    RecordingLauncher launcher_;
    HandlerGate handlers_;
    std::unique_ptr<Application> app_;
};

}  // namespace velmora::testing
