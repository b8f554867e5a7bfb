// The application with the shipped preset elements loaded, as a user has it
// after pressing OK on the element choice, and a clock frozen at a known
// moment so that every run starts at the same time.
#pragma once

#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <chrono>
#include <functional>

#include "ApplicationFixture.h"
#include "RecordedBoxes.h"
#include "app/SatelliteListPanel.h"
#include "app/WindowLayout.h"
#include "tracking/TrackingController.h"
#include "ui/Frm3DZoom.h"
#include "ui/FrmOrbitE.h"
#include "ui/FrmParameter.h"
#include "ui/FrmSatView.h"
#include "ui/FrmTLE.h"
#include "ui/FrmTrace.h"
#include "ui/FrmView.h"

namespace velmora::testing {

// Records every message and lets a test look at the program while the
// box would be open.
class MessageProbe : public RecordingMessageService {
public:
    void error(const QString& text) override {
        RecordingMessageService::error(text);
        if (whileOpen) whileOpen();
    }
    std::function<void()> whileOpen;
};

// A JST wall-clock time as the system clock's time point.
inline std::chrono::system_clock::time_point jst(int year, unsigned month, unsigned day, int hour, int minute) {
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / month / day} + hours{hour - 9} + minutes{minute};
}

class TrackingFixture : public ApplicationFixture {
protected:
    // The preset file's rows used below.
    static constexpr int kIssRow = 0;
    static constexpr int kHimawari8Row = 1;

    TrackingFixture() {
        folder_.write("TLE.txt", shippedDataFile("TLE.txt"));
        freshApplication();
    }

    // A new application with its messages going to the probe, the constants
    // set and the preset loaded.
    void freshApplication() {
        handlers_ = HandlerGate();
        app_ = std::make_unique<Application>(Services{probe_, launcher_, handlers_});
        recordHomePositions(app_->windowHome(), app_->placedWindows());
        app_->frmTLE().optTLE[0]->setChecked(true);
        QTest::mouseClick(app_->frmTLE().cmdOK, Qt::LeftButton);
        tracking().readClock = [this] { return clock_; };
        tracking().soundBeep = [this] { ++beeps_; };
        probe_.clear();
    }

    TrackingController& tracking() { return app_->tracking(); }
    FrmParameter& panel() { return app_->frmParameter(); }
    FrmTrace& trace() { return app_->frmTrace(); }
    ProgramState& state() { return app_->state(); }

    void tickItem(int row) {
        QAbstractItemModel& model = *panel().lstSatellite->model();
        model.setData(model.index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    void untickAll() { app_->satelliteList().model().resetFromState(state()); }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void chooseSimulation() { click(panel().optMode[1]); }
    void startTracking() { click(panel().cmdStart); }
    // Timer ticks driven directly: the cycle runs as the timer would run it.
    void runTicks(int count) {
        for (int i = 0; i < count; ++i) tracking().tick();
    }
    std::string dateLabel() { return trace().lblDT[1]->text().toStdString(); }

    // 2026-08-21 04:00 JST, an hour and a half before sunrise at the default
    // landmark (137 E, 35 N), within days of the preset elements' epochs.
    std::chrono::system_clock::time_point clock_ = jst(2026, 8, 21, 4, 0);
    MessageProbe probe_;
    int beeps_ = 0;
};

}  // namespace velmora::testing
