// The satellite list's context menu アンテナ・無線機…: the station window,
// its start and stop, and its live status; and the command line's station,
// which starts with the first ticked satellite when tracking starts in real
// mode.
#pragma once

#include <QObject>

#include <optional>
#include <vector>

#include "run/ProgramState.h"
#include "station/StationInput.h"
#include "station/StationSteering.h"
#include "ui/PlatformServices.h"

class QAction;

namespace velmora {

class FrmParameter;
class FrmStation;
class SatelliteListPanel;
class TrackingController;

class StationController : public QObject {
    Q_OBJECT
public:
    StationController(ProgramState& state, Services& services, FrmParameter& panel, SatelliteListPanel& list,
                      TrackingController& tracking, FrmStation& window);

    // アンテナ・無線機…: the window with the ticked satellites to choose from.
    void open();
    // 開始: checks the fields, then steers. 停止: stops.
    void start();
    void stop();
    // The station of the command line: the window's fields are filled from
    // it, and the next tracking start in real mode starts the steering.
    void steerOnTrackingStart(const StationOptions& options);

    StationSteering& steering() { return steering_; }
    QAction* menuAction() const { return mnuStation_; }

private:
    void startSteering();
    void fillSatellites();
    void showStatus();
    std::optional<StationSetup> readSetup();

    ProgramState& state_;
    Services& services_;
    FrmParameter& panel_;
    SatelliteListPanel& list_;
    TrackingController& tracking_;
    FrmStation& window_;
    QAction* mnuStation_;
    StationSteering steering_;
    // Catalogue entries of the window's satellite choices.
    std::vector<int> entries_;
    std::optional<StationOptions> onTrackingStart_;
};

}  // namespace velmora
