/*
 * Connects the station window to the steering object: it fills the window's choices, turns its
 * fields into a checked StationSetup, starts and stops the steering and writes its status back to
 * the labels. A start comes either from the window's button or from a tracking start after
 * command-line options were given; both end in startSteering and read the same fields. The
 * satellite choices are positions in entries_, which hold indices into the state's catalogue, so
 * the box and the vector must be filled together. Status flows the other way, through signals that
 * lead to showStatus.
 */
#include "app/StationController.h"

#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "app/SatelliteListPanel.h"
#include "app/StationTexts.h"
#include "orbit/AccurateModel.h"
#include "run/TrackingSetup.h"
#include "tracking/TrackingController.h"
#include "ui/FrmParameter.h"
#include "ui/FrmStation.h"
#include "ui/MessageText.h"

namespace velmora {

namespace {

// A host with a colon in it, such as an IPv6 address, is put in brackets so that the port stays
// recognisable: host ::1 with port 4533 gives [::1]:4533. The text goes into a field that
// readSetup later parses with readHostPort.
QString addressText(const HostPort& address) {
    const QString host = QString::fromStdString(address.host);
    return (host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host) +
           QStringLiteral(":%1").arg(address.port);
}

// Six decimals of a megahertz are whole hertz: 145800000 gives 145.800000. QString::number writes
// a point as the decimal sign whatever the locale.
QString megahertzText(double hz) { return QString::number(hz / 1e6, 'f', 6); }

}  // namespace

StationController::StationController(ProgramState& state, Services& services, FrmParameter& panel,
                                     SatelliteListPanel& list, TrackingController& tracking, FrmStation& window)
    : state_(state), services_(services), panel_(panel), list_(list), tracking_(tracking), window_(window) {
    mnuStation_ = new QAction(QCoreApplication::translate("StationController", "アンテナ・無線機…"), panel.lstSatellite);
    mnuStation_->setObjectName(QStringLiteral("mnuStation"));
    panel.lstSatellite->addAction(mnuStation_);
    connect(mnuStation_, &QAction::triggered, this, &StationController::open);
    connect(window.cmdStart, &QPushButton::clicked, this, &StationController::start);
    connect(window.cmdStop, &QPushButton::clicked, this, &StationController::stop);
    connect(&steering_, &StationSteering::updated, this, &StationController::showStatus);
    connect(&steering_.rotator(), &HamlibLink::statusChanged, this, &StationController::showStatus);
    connect(&steering_.radio(), &HamlibLink::statusChanged, this, &StationController::showStatus);
    connect(&tracking, &TrackingController::started, this, [this] {
        // Does nothing unless steerOnTrackingStart has been called, and leaves a steering that is
        // already running alone. The stored options are not cleared, so after a stop the next
        // tracking start in real mode steers again, with whatever the window's fields hold by
        // then.
        if (!onTrackingStart_ || steering_.running() || !panel_.optMode[0]->isChecked()) return;
        // Refilling the emptied box makes its first item current, which is how the first ticked
        // satellite comes to be the one followed.
        fillSatellites();
        window_.show();
        // Within the start command's handler: no gate of its own.
        startSteering();
    });
    // Both are asked through the panel and the tracking controller at the time of the call, so a
    // change of mode or clock needs no message to the steering object.
    steering_.readClock = [this] { return tracking_.readClock(); };
    steering_.realMode = [this] { return panel_.optMode[0]->isChecked(); };
    showStatus();
}

void StationController::fillSatellites() {
    // While steering runs the box keeps its items and its choice, so the window goes on naming the
    // satellite that was started.
    if (steering_.running()) return;
    entries_ = list_.trackedEntries();
    window_.cboSatellite->clear();
    for (int entry : entries_) {
        window_.cboSatellite->addItem(QString::fromStdString(state_.Catalog[static_cast<std::size_t>(entry)].name));
    }
}

void StationController::open() {
    // Done on each opening, even when the window is already visible, so that ticks changed in the
    // list since then appear. The choice goes back to the first satellite unless steering is
    // running.
    fillSatellites();
    if (window_.isVisible()) {
        window_.raise();
    } else {
        window_.show();
    }
}

// The options are written into the window as text and ticks, and startSteering reads them back
// from there. The user can therefore see and alter them before tracking starts. Devices and
// frequencies that were not given are unticked and blanked.
void StationController::steerOnTrackingStart(const StationOptions& options) {
    onTrackingStart_ = options;
    window_.chkRotator->setChecked(options.rotctld.has_value());
    if (options.rotctld) window_.txtRotator->setText(addressText(*options.rotctld));
    window_.chkRadio->setChecked(options.rigctld.has_value());
    if (options.rigctld) window_.txtRadio->setText(addressText(*options.rigctld));
    window_.txtDownlink->setText(options.downlinkHz ? megahertzText(*options.downlinkHz) : QString());
    window_.txtUplink->setText(options.uplinkHz ? megahertzText(*options.uplinkHz) : QString());
}

// Checks run from the satellite down to the uplink, and the first failure shows one message and
// returns nothing. The setup is built in a local, so a failed attempt leaves a running or stopped
// steering as it was.
std::optional<StationSetup> StationController::readSetup() {
    MessageService& messages = services_.messages;
    const int choice = window_.cboSatellite->currentIndex();
    // An empty box has the index -1, which is the case when no satellite is ticked.
    if (choice < 0 || choice >= static_cast<int>(entries_.size())) {
        messages.error(QCoreApplication::translate("StationController", "対象衛星がありません。"));
        return std::nullopt;
    }
    StationSetup setup;
    if (auto problem = readLandmarkText(panel_.txtLandmark[0]->text().toStdString(),
                                        panel_.txtLandmark[1]->text().toStdString(), setup.landmarkLon,
                                        setup.landmarkLat)) {
        messages.error(messageText(*problem));
        return std::nullopt;
    }
    const bool rotator = window_.chkRotator->isChecked();
    const bool radio = window_.chkRadio->isChecked();
    if (!rotator && !radio) {
        messages.error(QCoreApplication::translate("StationController", "ローテーターか無線機を選んでください。"));
        return std::nullopt;
    }
    if (rotator) {
        const std::optional<HostPort> address = readHostPort(window_.txtRotator->text().trimmed().toStdString());
        if (!address) {
            messages.error(QCoreApplication::translate("StationController", "ローテーターの接続先を ホスト:ポート の形で入力してください。"));
            return std::nullopt;
        }
        setup.rotator = StationEndpoint{QString::fromStdString(address->host), address->port};
    }
    if (radio) {
        const std::optional<HostPort> address = readHostPort(window_.txtRadio->text().trimmed().toStdString());
        if (!address) {
            messages.error(QCoreApplication::translate("StationController", "無線機の接続先を ホスト:ポート の形で入力してください。"));
            return std::nullopt;
        }
        setup.radio = StationEndpoint{QString::fromStdString(address->host), address->port};
        // The frequencies are read only when the radio is ticked; for a rotator alone, whatever
        // stands in those fields is ignored.
        setup.steering.downlinkHz = readMegahertz(window_.txtDownlink->text().trimmed().toStdString());
        if (!setup.steering.downlinkHz) {
            messages.error(QCoreApplication::translate("StationController", "ダウンリンクの周波数を MHz で入力してください。"));
            return std::nullopt;
        }
        const QString uplink = window_.txtUplink->text().trimmed();
        // A blank uplink means receive only, but text that does not read as a frequency is refused
        // instead of being taken as blank.
        if (!uplink.isEmpty()) {
            setup.steering.uplinkHz = readMegahertz(uplink.toStdString());
            if (!setup.steering.uplinkHz) {
                messages.error(QCoreApplication::translate("StationController", "アップリンクの周波数を MHz で入力してください。"));
                return std::nullopt;
            }
        }
    }
    setup.steering.minElevation = window_.spnMinElevation->value();
    setup.steering.tolerance = window_.spnTolerance->value();
    setup.steering.azimuthRange =
        window_.cboAzimuthRange->currentIndex() == 1 ? AzimuthRange::FromMinus180To180 : AzimuthRange::From0To360;
    // The array follows the order of the items in cboPark, and a change to one needs the same
    // change in the other. The clamp turns the index -1 of a box without a choice into Stay.
    constexpr ParkChoice kParkChoices[] = {ParkChoice::Stay, ParkChoice::RotatorPark, ParkChoice::Position};
    setup.steering.park = kParkChoices[std::clamp(window_.cboPark->currentIndex(), 0, 2)];
    setup.steering.parkAzimuth = window_.spnParkAzimuth->value();
    setup.steering.parkElevation = window_.spnParkElevation->value();
    // Two steps of indexing: with entries_ holding 4 and 17, choice 1 means Catalog[17]. The
    // bounds of the first step were checked at the top.
    const ElementSet& set = state_.Catalog[static_cast<std::size_t>(entries_[static_cast<std::size_t>(choice)])];
    setup.satellite = set.name;
    setup.elements = sgp4ElementsOf(set);
    return setup;
}

void StationController::start() {
    // The gate belongs to the button's path. The tracking start calls startSteering directly
    // because it already runs inside a handler. When the scope is not entered, the click has no
    // effect.
    HandlerGate::Scope scope(services_.handlers);
    if (scope.entered()) startSteering();
}

void StationController::startSteering() {
    const std::optional<StationSetup> setup = readSetup();
    if (!setup) return;
    // A false result means that no position can be computed from the elements. The window then
    // keeps its stopped appearance, as showRunning comes after this test.
    if (!steering_.start(*setup)) {
        services_.messages.error(QCoreApplication::translate("StationController", "この衛星の軌道要素では位置を計算できません。"));
        return;
    }
    window_.showRunning(true);
    showStatus();
}

void StationController::stop() {
    steering_.stop();
    window_.showRunning(false);
    showStatus();
}

// Rebuilds all the labels from the steering object's present state, so it may be called at any
// time and in any order with the signals. The setup is consulted only while running, and a device
// that was not chosen gets an empty line.
void StationController::showStatus() {
    const StationReadout& readout = steering_.readout();
    const bool running = steering_.running();
    window_.lblRotatorStatus->setText(
        running && steering_.setup().rotator ? linkStatusText(QCoreApplication::translate("StationController", "ローテーター"), steering_.rotator().status())
                                             : QString());
    window_.lblRadioStatus->setText(
        running && steering_.setup().radio ? linkStatusText(QCoreApplication::translate("StationController", "無線機"), steering_.radio().status())
                                           : QString());
    window_.lblPosition->setText(running ? positionText(readout) : QCoreApplication::translate("StationController", "停止中"));
    window_.lblFrequencies->setText(running ? frequencyText(readout) : QString());
    window_.lblNextRise->setText(running ? nextRiseText(readout) : QString());
}

}  // namespace velmora
