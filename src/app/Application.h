// The running program: the shared state, the desktop services, the nine
// windows and the handlers that tie them together. main() builds one and
// runs the start-up; tests build one with recording services.
#pragma once

#include <array>
#include <memory>

#include "app/WindowLayout.h"
#include "run/ProgramState.h"
#include "ui/PlatformServices.h"

namespace velmora {

class FormWindow;
class FrmParameter;
class FrmTrace;
class Frm3DZoom;
class FrmSatView;
class FrmView;
class FrmOrbitE;
class FrmTLE;
class FrmTLEDL;
class FrmLogo;
class UpdateCheck;
class ControlPanelCommands;
class SatelliteListPanel;
class ElementSetChoice;
class TrackingController;
class PassListWindow;
class PassListController;
class FrmTonight;
class TonightController;
class SettingsController;
class FrmStation;
class StationController;

class Application {
public:
    explicit Application(Services services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    ProgramState& state() { return *state_; }
    // WindowHome: where the windows stood at start-up (winpos's home layout).
    WindowHomes& windowHome() { return windowHome_; }
    Services& services() { return services_; }

    FrmParameter& frmParameter() { return *frmParameter_; }
    FrmTrace& frmTrace() { return *frmTrace_; }
    Frm3DZoom& frm3DZoom() { return *frm3DZoom_; }
    FrmSatView& frmSatView() { return *frmSatView_; }
    FrmView& frmView() { return *frmView_; }
    FrmOrbitE& frmOrbitE() { return *frmOrbitE_; }
    FrmTLE& frmTLE() { return *frmTLE_; }
    FrmTLEDL& frmTLEDL() { return *frmTLEDL_; }
    FrmLogo& frmLogo() { return *frmLogo_; }
    UpdateCheck& updateCheck() { return *updateCheck_; }
    SatelliteListPanel& satelliteList() { return *satelliteList_; }
    TrackingController& tracking() { return *tracking_; }
    PassListWindow& passList() { return *passList_; }
    PassListController& passListController() { return *passListController_; }
    FrmTonight& frmTonight() { return *frmTonight_; }
    TonightController& tonight() { return *tonight_; }
    SettingsController& settings() { return *settings_; }
    FrmStation& frmStation() { return *frmStation_; }
    StationController& station() { return *station_; }

    // The five windows winpos arranges, in the order of WindowHomes.
    PlacedWidgets placedWindows() const;

    // The quit command: writes the settings, deletes the manifest (ignoring
    // any failure), then ends the program.
    void quit();
    // Ends at once: timers stop, every window closes, no further handler
    // runs and the event loop is left.
    void endProgram();
    bool hasEnded() const { return services_.handlers.isClosed(); }

private:
    std::array<FormWindow*, 9> allWindows() const;
    void setFrameClosePolicy();

    Services services_;
    std::unique_ptr<ProgramState> state_;
    WindowHomes windowHome_{};
    std::unique_ptr<FrmParameter> frmParameter_;
    std::unique_ptr<FrmTrace> frmTrace_;
    std::unique_ptr<Frm3DZoom> frm3DZoom_;
    std::unique_ptr<FrmSatView> frmSatView_;
    std::unique_ptr<FrmView> frmView_;
    std::unique_ptr<FrmOrbitE> frmOrbitE_;
    std::unique_ptr<FrmTLE> frmTLE_;
    std::unique_ptr<FrmTLEDL> frmTLEDL_;
    std::unique_ptr<FrmLogo> frmLogo_;
    std::unique_ptr<PassListWindow> passList_;
    std::unique_ptr<FrmTonight> frmTonight_;
    std::unique_ptr<UpdateCheck> updateCheck_;
    std::unique_ptr<ControlPanelCommands> commands_;
    std::unique_ptr<SatelliteListPanel> satelliteList_;
    std::unique_ptr<ElementSetChoice> elementChoice_;
    std::unique_ptr<TrackingController> tracking_;
    std::unique_ptr<PassListController> passListController_;
    std::unique_ptr<TonightController> tonight_;
    std::unique_ptr<SettingsController> settings_;
    std::unique_ptr<FrmStation> frmStation_;
    std::unique_ptr<StationController> station_;
};

}  // namespace velmora
