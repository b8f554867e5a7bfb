#include "tracking/TrackingController.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

#include "elements/ElementTable.h"
#include "elements/ElementTableCommands.h"
#include "map/MapMarkers.h"
#include "platform/Numbers.h"
#include "tracking/TrackingSetup.h"
#include "tracking/WindowUpdate.h"
#include "ui/Controls.h"
#include "ui/Frm3DZoom.h"
#include "ui/FrmOrbitE.h"
#include "ui/FrmParameter.h"
#include "ui/FrmSatView.h"
#include "ui/FrmTrace.h"
#include "ui/FrmView.h"
#include "ui/Palette.h"
#include "view3d/View3DReadout.h"

namespace velmora {

namespace {

constexpr int kSimulationTickMs = 100;
constexpr int kIntervalMs[3] = {5000, 10000, 30000};
constexpr int kSimStepMin = 1;
constexpr int kSimStepMax = 30;  // simulated minutes per tick
constexpr int kLandmarkViewFirstTickMs = 2000;
constexpr int kDaylightSkyColour = 15;  // white
constexpr int kNightSkyColour = 8;      // grey

QString q(const std::string& text) { return QString::fromStdString(text); }

template <std::size_t N>
void hideAll(const std::array<Marker*, N>& markers) {
    for (Marker* m : markers) m->setVisible(false);
}

template <std::size_t N>
void hideAll(const std::array<LineControl*, N>& lines) {
    for (LineControl* line : lines) line->setVisible(false);
}

}  // namespace

TrackingController::TrackingController(TrackingLinks links)
    : links_(std::move(links)),
      elementTable_(std::make_unique<ElementTableCommands>(links_.state, links_.services, links_.frmOrbitE,
                                                           links_.frmTrace, links_.frm3DZoom)) {
    FrmParameter& panel = links_.frmParameter;
    FrmTrace& trace = links_.frmTrace;
    connect(panel.cmdStart, &QPushButton::clicked, this, &TrackingController::start);
    connect(panel.tmrTrace, &QTimer::timeout, this, &TrackingController::tick);
    for (int i = 0; i < 3; ++i) {
        connect(panel.optInterval[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { intervalClicked(i); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(panel.optMode[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { modeClicked(i); });
    }
    connect(panel.chkRange, &QCheckBox::clicked, this, &TrackingController::rangeClicked);
    connect(trace.cmdStop, &QPushButton::clicked, this, &TrackingController::stopOrResume);
    connect(trace.cmdClose, &QPushButton::clicked, this, &TrackingController::close);
    connect(trace.picMap, &PictureBox::keyPressed, this, &TrackingController::mapKey);
    connect(trace.picMap, &PictureBox::pointerMoved, this, &TrackingController::mapPointer);
    connect(trace.mnuAccurate, &QAction::triggered, this, &TrackingController::setAccurate);
    connect(trace.pic3D, &PictureBox::pointerMoved, this, &TrackingController::pic3DPointer);
    connect(links_.frm3DZoom.pic3DZoom, &PictureBox::pointerMoved, this,
            &TrackingController::zoomPointer);
    // Closing the orbit window through its frame ends the run as its close
    // button does; otherwise the timer would go on drawing into a window
    // nobody sees and the control panel would stay locked.
    trace.onFrameClose = [this] { close(); };
}

void TrackingController::setAccurate(bool on) {
    links_.state.Model = on ? OrbitModel::Sgp4 : OrbitModel::Classic;
    links_.frmTrace.showModel(on);
}

TrackingController::~TrackingController() = default;

RunMode TrackingController::runMode() const {
    return links_.frmParameter.optMode[1]->isChecked() ? RunMode::Simulation : RunMode::Real;
}

void TrackingController::start() {
    HandlerGate::Scope scope(links_.services.handlers);
    if (!scope.entered()) return;
    ProgramState& state = links_.state;
    FrmParameter& panel = links_.frmParameter;
    FrmTrace& trace = links_.frmTrace;
    MessageService& messages = links_.services.messages;

    if (auto problem = readLandmark(state, panel.txtLandmark[0]->text().toStdString(),
                                    panel.txtLandmark[1]->text().toStdString())) {
        messages.error(q(*problem));
        return;
    }
    RunSettings settings;
    settings.simulation = simulationRun();
    settings.sunshineTicked = panel.chkSunshine->isChecked();
    for (int16_t i = 0; i < 3 && settings.intervalIndex < 0; ++i) {
        if (panel.optInterval[static_cast<std::size_t>(i)]->isChecked()) settings.intervalIndex = i;
    }
    if (startTrackingState(state, links_.trackedEntries(), settings, readClock()) == 0) {
        messages.error(QStringLiteral("対象衛星がありません。"));
        return;
    }

    trace.lblSIT->setText(QString::number(state.SimStep));
    if (settings.simulation) {
        panel.tmrTrace->setInterval(kSimulationTickMs);
        trace.lblSIT->show();
    }
    links_.placeWindows();
    trace.picMap->surface().clear();
    trace.pic3D->surface().clear();
    links_.frm3DZoom.pic3DZoom->surface().clear();

    // The first update runs with the timer still off, before any window shows.
    if (!drawCycle(false)) return;

    trace.show();
    links_.frm3DZoom.show();
    panel.tmrTrace->start();
    panel.lstSatellite->setEnabled(false);
    panel.fraMode->setEnabled(false);
    panel.cmdStart->setEnabled(false);
    state.SatViewCenter = links_.frmSatView.picSatView->surface().width() / 2.0;
    if (panel.chkSView->isChecked()) openSatelliteView();
    if (panel.chkView->isChecked()) openLandmarkView();
    emit started();
}

void TrackingController::tick() {
    HandlerGate::Scope scope(links_.services.handlers);
    if (!scope.entered()) return;
    if (runMode() == RunMode::Real) soundBeep();
    drawCycle(true);
}

bool TrackingController::drawCycle(bool timerUpdate) {
    FrmTrace& trace = links_.frmTrace;
    Frm3DZoom& zoom = links_.frm3DZoom;
    OrbitDrawInputs in;
    in.mode = runMode();
    in.rangeTicked = links_.frmParameter.chkRange->isChecked();
    in.timerRunning = timerUpdate;
    in.clockNow = readClock();
    in.folder = QDir::currentPath();
    in.slotDone = [this](int slot) { elementTable_->OrbitEedit(slot); };
    const OrbitPictures pictures{
        trace.picMap->surface(), trace.shaMap,
        {trace.pic3D->surface(), trace.sha3D, trace.linR, zoom.pic3DZoom->surface(), zoom.sha3Z,
         zoom.linR}};
    const OrbitDrawTexts texts =
        windowUpdate(links_.state, in, links_.frmParameter.chkSunshine->isChecked(), pictures);
    showTexts(texts);
    if (texts.failure) {
        endAfterFailure(*texts.failure);
        return false;
    }
    return true;
}

void TrackingController::showTexts(const OrbitDrawTexts& texts) {
    FrmTrace& trace = links_.frmTrace;
    const QString now = q(texts.dateTime);
    trace.lblDT[1]->setText(now);
    links_.frmOrbitE.lblDT[1]->setText(now);
    if (texts.failure) return;
    for (std::size_t i = 0; i < texts.information.size(); ++i) {
        trace.lblInformation[i]->setText(q(texts.information[i]));
    }
    if (texts.sunrise) trace.lblInformation[3]->setText(q(*texts.sunrise));
    if (texts.sunset) trace.lblInformation[4]->setText(q(*texts.sunset));
}

// The timer stops before the message shows, so no cycle runs behind it; the
// program ends once the user has read it.
void TrackingController::endAfterFailure(const SlotFailure& failure) {
    links_.frmParameter.tmrTrace->stop();
    links_.services.messages.error(q(failure.message));
    links_.endProgram();
}

void TrackingController::TimerSet(int index) {
    if (index < 0 || index > 2) return;
    links_.frmParameter.tmrTrace->setInterval(kIntervalMs[index]);
}

void TrackingController::intervalClicked(int index) {
    HandlerGate::Scope scope(links_.services.handlers);
    if (!scope.entered()) return;
    QTimer& timer = *links_.frmParameter.tmrTrace;
    if (timer.isActive()) {
        // Restart, so the new interval counts from now.
        timer.stop();
        TimerSet(index);
        timer.start();
    } else {
        TimerSet(index);
    }
}

void TrackingController::modeClicked(int index) {
    FrmParameter& panel = links_.frmParameter;
    const bool real = index == 0;
    panel.fraInterval->setEnabled(real);
    panel.chkSunshine->setEnabled(real);
}

void TrackingController::stopOrResume() {
    HandlerGate::Scope scope(links_.services.handlers);
    if (!scope.entered()) return;
    FrmParameter& panel = links_.frmParameter;
    const bool running = panel.tmrTrace->isActive();
    if (running) {
        panel.tmrTrace->stop();
    } else {
        panel.tmrTrace->start();
    }
    links_.frmTrace.cmdStop->setText(running ? QStringLiteral("resume") : QStringLiteral("stop"));
    panel.chkView->setEnabled(!running);
    panel.chkSView->setEnabled(!running);
}

void TrackingController::close() {
    HandlerGate::Scope scope(links_.services.handlers);
    if (!scope.entered()) return;
    FrmParameter& panel = links_.frmParameter;
    panel.tmrTrace->stop();
    if (simulationRun()) TimerSet(links_.state.SavedIntervalIndex);
    for (QWidget* control : std::initializer_list<QWidget*>{panel.lstSatellite, panel.fraMode, panel.chkView,
                                                            panel.chkSView, panel.cmdStart}) {
        control->setEnabled(true);
    }
    closeTrackingWindows();
}

// Closing drops what the run put on the windows, so that their next showing
// starts as laid out: no stale markers, no saved viewpoint, no running sky timer.
void TrackingController::closeTrackingWindows() {
    FrmTrace& trace = links_.frmTrace;
    Frm3DZoom& zoom = links_.frm3DZoom;
    FrmSatView& satView = links_.frmSatView;
    FrmView& view = links_.frmView;
    for (QWidget* window : std::initializer_list<QWidget*>{&trace, &zoom, &view, &satView}) {
        window->close();
    }
    elementTable_->unload();

    trace.cmdStop->setText(QStringLiteral("stop"));
    trace.lblSIT->hide();
    trace.lblSIT->clear();
    trace.lblDT[1]->setText(QStringLiteral("yyyy/mm/dd hh:mm:ss"));
    for (QLabel* label : trace.lblInformation) label->clear();
    trace.picMap->surface().clear();
    trace.pic3D->surface().clear();
    zoom.pic3DZoom->surface().clear();
    hideAll(trace.shaMap);
    hideAll(trace.sha3D);
    hideAll(trace.linR);
    hideAll(zoom.sha3Z);
    hideAll(zoom.linR);

    satView.picSatView->surface().clear();
    hideAll(satView.shaSV);
    for (QRadioButton* option : satView.optSat) {
        // An exclusive option cannot be unset directly.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }

    view.tmrView->stop();
    view.picView->surface().clear();
}

void TrackingController::mapKey(const QString& typed) {
    HandlerGate::Scope scope(links_.services.handlers);
    if (!scope.entered()) return;
    ProgramState& state = links_.state;
    if (typed == QLatin1String("+")) {
        state.SimStep = static_cast<int16_t>(std::min<int>(state.SimStep + 1, kSimStepMax));
    } else if (typed == QLatin1String("-")) {
        state.SimStep = static_cast<int16_t>(std::max<int>(state.SimStep - 1, kSimStepMin));
    }
    links_.frmTrace.lblSIT->setText(QString::number(state.SimStep));
}

void TrackingController::rangeClicked() {
    HandlerGate::Scope scope(links_.services.handlers);
    if (!scope.entered()) return;
    links_.frmTrace.picMap->surface().clear();
}

namespace {

// The tooltip follows the pointer while it moves over a picture, not only
// when it comes to rest.
void showPointerTip(PictureBox& picture, const QString& text, double x, double y) {
    picture.setToolTip(text);
    if (picture.isVisible()) {
        const QPoint at(static_cast<int>(x) + PictureBox::kBorder, static_cast<int>(y) + PictureBox::kBorder);
        QToolTip::showText(picture.mapToGlobal(at), text, &picture);
    }
}

}  // namespace

void TrackingController::mapPointer(double x, double y) {
    showPointerTip(*links_.frmTrace.picMap, mapToolTip(links_.state, links_.frmTrace.shaMap, x, y), x, y);
}

void TrackingController::pic3DPointer(double x, double y) {
    showPointerTip(*links_.frmTrace.pic3D, pic3DToolTip(links_.state, links_.frmTrace.sha3D, x, y), x, y);
}

void TrackingController::zoomPointer(double x, double y) {
    Frm3DZoom& zoom = links_.frm3DZoom;
    showPointerTip(*zoom.pic3DZoom, zoomToolTip(links_.state, zoom.sha3Z, x, y), x, y);
}

void TrackingController::openSatelliteView() {
    const ProgramState& state = links_.state;
    FrmSatView& window = links_.frmSatView;
    for (int i = 1; i <= kMaxTracked; ++i) {
        QRadioButton* option = window.optSat[static_cast<std::size_t>(i - 1)];
        const bool tracked = i <= state.TrackedCount;
        option->setVisible(tracked);
        if (tracked) option->setToolTip(q(state.TrackSlot[i].name));
    }
    window.cmdClose->setToolTip(q(currentTimeText(state)));
    window.show();
}

void TrackingController::openLandmarkView() {
    const ProgramState& state = links_.state;
    FrmView& window = links_.frmView;
    const Frm3DZoom& zoom = links_.frm3DZoom;
    for (std::size_t i = 1; i <= kMaxTracked; ++i) {
        const Marker& from = *zoom.sha3Z[i];
        Marker& planet = *window.shaPlanets[i];
        planet.setHeight(from.height());
        planet.setWidth(from.width());
        planet.setBorderColor(from.borderColor());
        planet.setFillColor(from.fillColor());
        QLabel& label = *window.lblPlanets[i];
        setTextColor(&label, from.fillColor());
        label.setToolTip(q(state.TrackSlot[i].name));
    }
    const bool daylight = state.LandmarkDaylight != 0;
    window.picView->surface().setBackColor(Palette::color(daylight ? kDaylightSkyColour : kNightSkyColour));
    window.shaView->setBorderColor(Palette::color(daylight ? kNightSkyColour : kDaylightSkyColour));
    window.cmdClose->setToolTip(QStringLiteral("経度:%1 緯度:%2 (%3)")
                                    .arg(q(shortestDecimal(state.LandmarkLon)),
                                         q(shortestDecimal(state.LandmarkLat)),
                                         q(currentTimeText(state))));
    window.show();
    window.tmrView->setInterval(kLandmarkViewFirstTickMs);
    window.tmrView->start();
}

}  // namespace velmora
