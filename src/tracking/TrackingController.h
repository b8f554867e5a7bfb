// Tracking on the real windows: the start command, the update timer, the run
// modes and intervals, stop/resume and close of the orbit window, the step
// keys and the readout on the map, and the visibility-range box.
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "run/ProgramState.h"
#include "run/Tick.h"
#include "tracking/LandmarkViewController.h"
#include "tracking/OrbitDraw.h"
#include "tracking/PassNoticeController.h"
#include "tracking/SatelliteViewController.h"
#include "ui/PlatformServices.h"

namespace velmora {

class FrmParameter;
class FrmTrace;
class Frm3DZoom;
class FrmSatView;
class FrmView;
class FrmOrbitE;
class ElementTableCommands;

// What the controller works with, handed over by the application.
struct TrackingLinks {
    ProgramState& state;
    Services& services;
    FrmParameter& frmParameter;
    FrmTrace& frmTrace;
    Frm3DZoom& frm3DZoom;
    FrmSatView& frmSatView;
    FrmView& frmView;
    FrmOrbitE& frmOrbitE;
    // Catalogue entries of the ticked list items, in list order.
    std::function<std::vector<int>()> trackedEntries;
    // winpos with the layout the orbit window's box chooses.
    std::function<void()> placeWindows;
    // Ends the program at once (after a satellite has hit the Earth).
    std::function<void()> endProgram;
};

class TrackingController : public QObject {
    Q_OBJECT
public:
    explicit TrackingController(TrackingLinks links);
    ~TrackingController() override;

    // The clock and the beep; tests put their own in.
    std::function<std::chrono::system_clock::time_point()> readClock = [] {
        return std::chrono::system_clock::now();
    };
    std::function<void()> soundBeep = [] { beep(); };

    void start();                        // cmdStart
    void tick();                         // tmrTrace: one update cycle
    void TimerSet(int index);            // interval option -> tmrTrace interval
    void intervalClicked(int index);     // optInterval(index)
    void modeClicked(int index);         // optMode(index)
    void stopOrResume();                 // cmdStop
    void close();                        // cmdClose of frmTrace, and its frame
    void mapKey(const QString& typed);   // key press on picMap
    void rangeClicked();                 // chkRange
    void mapPointer(double x, double y); // pointer move on picMap
    void pic3DPointer(double x, double y);  // pointer move on pic3D
    void zoomPointer(double x, double y);   // pointer move on pic3DZoom
    // The context-menu items 精密計算 (SGP4) and 簡易モデル (計算例), and
    // velmora --classic: the model of every later update (the next tick
    // while tracking runs).
    void setModel(OrbitModel model);
    // Simulated minutes per tick, the range of the map's + and - keys.
    static constexpr int kSimStepMin = 1;
    static constexpr int kSimStepMax = 30;
    // The simulated minutes per tick a run begins with: the step the map's
    // + and - keys last left, 1 until they are used.
    int simulationStep() const { return simulationStep_; }
    void setSimulationStep(int minutes);

    SatelliteViewController& satelliteView() { return *satelliteView_; }
    LandmarkViewController& landmarkView() { return *landmarkView_; }
    PassNoticeController& passNotices() { return *passNotices_; }

signals:
    // A tracking start has run its first update and shown its windows.
    void started();

private:
    RunMode runMode() const;
    bool simulationRun() const { return runMode() == RunMode::Simulation; }
    // The windows' update with the controls' state (a timer update, or the
    // start command's first one), its texts written into the labels. False
    // when a satellite failed: the program has then been ended.
    bool drawCycle(bool timerUpdate);
    void showTexts(const OrbitDrawTexts& texts);
    void endAfterFailure(const SlotFailure& failure);
    // The information box naming the tracked sets whose elements are stale.
    void warnOfStaleElements();
    void closeTrackingWindows();

    TrackingLinks links_;
    std::unique_ptr<SatelliteViewController> satelliteView_;
    std::unique_ptr<LandmarkViewController> landmarkView_;
    // The orbit element window, which every cycle refreshes.
    std::unique_ptr<ElementTableCommands> elementTable_;
    std::unique_ptr<PassNoticeController> passNotices_;
    int16_t simulationStep_ = 1;
};

}  // namespace velmora
