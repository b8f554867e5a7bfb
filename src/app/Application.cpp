/*
 * Builds the windows, then the controllers that work on them, and takes the program down again in
 * one place. The controllers get references to the state, the services, the windows and
 * controllers built before them, so the constructor's order matters. A frame close of four of the
 * windows leads to quit(), which saves the settings, deletes the manifest and goes on to
 * endProgram(). That closes the handlers first, then stops the timers, closes the windows and
 * leaves the event loop.
 */
#include "app/Application.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTimer>

#include "app/ControlPanelCommands.h"
#include "app/ElementSetChoice.h"
#include "app/PassListController.h"
#include "app/SatelliteListPanel.h"
#include "app/SettingsController.h"
#include "app/StationController.h"
#include "app/TonightController.h"
#include "app/UpdateCheck.h"
#include "platform/TextFile.h"
#include "tracking/TrackingController.h"
#include "ui/Frm3DZoom.h"
#include "ui/FrmLogo.h"
#include "ui/FrmOrbitE.h"
#include "ui/FrmParameter.h"
#include "ui/FrmSatView.h"
#include "ui/FrmStation.h"
#include "ui/FrmTLE.h"
#include "ui/FrmTLEDL.h"
#include "ui/FrmTrace.h"
#include "ui/FrmTonight.h"
#include "ui/FrmView.h"
#include "ui/PassListWindow.h"

namespace velmora {

// The windows come first because the controllers made in the body dereference them. Members are
// destroyed in reverse order of their declaration in the header, so a controller goes before the
// windows and controllers it was given.
Application::Application(Services services)
    : services_(services),
      state_(std::make_unique<ProgramState>()),
      frmParameter_(std::make_unique<FrmParameter>()),
      frmTrace_(std::make_unique<FrmTrace>()),
      frm3DZoom_(std::make_unique<Frm3DZoom>()),
      frmSatView_(std::make_unique<FrmSatView>()),
      frmView_(std::make_unique<FrmView>()),
      frmOrbitE_(std::make_unique<FrmOrbitE>()),
      frmTLE_(std::make_unique<FrmTLE>()),
      frmTLEDL_(std::make_unique<FrmTLEDL>()),
      frmLogo_(std::make_unique<FrmLogo>()),
      passList_(std::make_unique<PassListWindow>()),
      frmTonight_(std::make_unique<FrmTonight>()),
      frmStation_(std::make_unique<FrmStation>()) {
    updateCheck_ = std::make_unique<UpdateCheck>(*this);
    commands_ = std::make_unique<ControlPanelCommands>(*this);
    satelliteList_ = std::make_unique<SatelliteListPanel>(*this);
    elementChoice_ = std::make_unique<ElementSetChoice>(*this, *satelliteList_);
    // The callbacks look up the satellite list, the check box and the window homes when called, so
    // tracking works with their values of that moment.
    tracking_ = std::make_unique<TrackingController>(TrackingLinks{
        *state_, services_, *frmParameter_, *frmTrace_, *frm3DZoom_, *frmSatView_, *frmView_, *frmOrbitE_,
        [this] { return satelliteList_->trackedEntries(); },
        [this] { winpos(windowHome_, placedWindows(), frmTrace_->chkMonSize->isChecked()); },
        [this] { endProgram(); }});
    passListController_ =
        std::make_unique<PassListController>(*state_, services_, *frmView_, *passList_, *tracking_);
    tonight_ = std::make_unique<TonightController>(*state_, services_, *frmParameter_, *satelliteList_,
                                                   *frmTonight_, [this] { return tracking_->readClock(); });
    settings_ = std::make_unique<SettingsController>(*this, *elementChoice_);
    station_ = std::make_unique<StationController>(*state_, services_, *frmParameter_, *satelliteList_, *tracking_,
                                                   *frmStation_);
    setFrameClosePolicy();
}

// Defined here, where the member types are complete; the header only forward-declares them, and
// unique_ptr needs the full type to delete.
Application::~Application() = default;

PlacedWidgets Application::placedWindows() const {
    return {frmParameter_.get(), frmTrace_.get(), frm3DZoom_.get(), frmView_.get(), frmSatView_.get()};
}

std::array<FormWindow*, 9> Application::allWindows() const {
    return {frmParameter_.get(), frmTrace_.get(), frm3DZoom_.get(), frmSatView_.get(), frmView_.get(),
            frmOrbitE_.get(), frmTLE_.get(), frmTLEDL_.get(), frmLogo_.get()};
}

// Closing the logo, the element-set choice, the download prompt or the
// control panel through its frame would leave the program running with no
// way on, so those end it as quit does. The other windows hide, which is
// what a window does when its frame close has no handler.
void Application::setFrameClosePolicy() {
    for (FormWindow* window : std::array<FormWindow*, 4>{frmLogo_.get(), frmTLE_.get(), frmTLEDL_.get(),
                                                         frmParameter_.get()}) {
        window->onFrameClose = [this] { quit(); };
    }
}

void Application::quit() {
    settings_->write();
    deleteFile("dim.csv");
    endProgram();
}

void Application::endProgram() {
    // Closing the handlers below is what makes hasEnded() true, so a second call stops here.
    if (hasEnded()) return;
    services_.handlers.close();
    frmLogo_->tmrLogo->stop();
    frmParameter_->tmrTrace->stop();
    frmView_->tmrView->stop();
    for (FormWindow* window : allWindows()) {
        // Cleared before close(), so closing a window here cannot run quit() again and write the
        // settings a second time.
        window->onFrameClose = nullptr;
        window->close();
    }
    passList_->close();
    frmTonight_->close();
    station_->stop();
    frmStation_->close();
    // exit() returns to its caller and only tells the event loop to stop, so code after a call of
    // endProgram() still runs.
    QCoreApplication::exit(0);
}

}  // namespace velmora
