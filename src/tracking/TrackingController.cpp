/*
 * Conducts a tracking run from start to close. Starting checks the inputs, fills the program
 * state, draws one cycle with the timer off, then shows the windows and starts the timer; after
 * that every tick draws a cycle and reports it to the pass notices. The control panel's timer
 * serves as the sign of an active run here and in the two view controllers, while the run mode is
 * read from the option buttons, which stay locked until the run is closed. Handlers that start,
 * draw, pause or end a run enter the shared gate first, and a refused one does nothing.
 */
#include "tracking/TrackingController.h"

#include <QCoreApplication>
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

#include <algorithm>

#include "elements/ElementTable.h"
#include "elements/ElementTableCommands.h"
#include "map/MapMarkers.h"
#include "orbit/ElementAge.h"
#include "run/RunTexts.h"
#include "run/TrackingSetup.h"
#include "ui/Controls.h"
#include "ui/ElementAgeText.h"
#include "ui/Frm3DZoom.h"
#include "ui/FrmOrbitE.h"
#include "ui/FrmParameter.h"
#include "ui/FrmSatView.h"
#include "ui/FrmTrace.h"
#include "view3d/View3DReadout.h"
#include "ui/MessageText.h"

namespace velmora {

namespace {

// Indexed like optInterval, so option 1 gives a tick every 10000 ms.
constexpr int kIntervalMs[3] = {5000, 10000, 30000};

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

// links_ is declared ahead of the helper controllers and so is built first; they must be given
// links_, as the links parameter has been moved from by then.
TrackingController::TrackingController(TrackingLinks links)
    : links_(std::move(links)),
      satelliteView_(std::make_unique<SatelliteViewController>(links_.state, links_.services, links_.frmParameter,
                                                               links_.frmSatView)),
      landmarkView_(std::make_unique<LandmarkViewController>(links_.state, links_.services, links_.frmParameter,
                                                             links_.frm3DZoom, links_.frmView)),
      elementTable_(std::make_unique<ElementTableCommands>(links_.state, links_.services, links_.frmOrbitE,
                                                           links_.frmTrace, links_.frm3DZoom)),
      passNotices_(std::make_unique<PassNoticeController>(links_.state)) {
    FrmParameter& panel = links_.frmParameter;
    FrmTrace& trace = links_.frmTrace;
    connect(panel.cmdStart, &QPushButton::clicked, this, &TrackingController::start);
    connect(panel.tmrTrace, &QTimer::timeout, this, &TrackingController::tick);
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, because the loop variable is gone by the time a button
        // is clicked.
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
    connect(trace.mnuAccurate, &QAction::triggered, this, [this] { setModel(OrbitModel::Sgp4); });
    connect(trace.mnuClassic, &QAction::triggered, this, [this] { setModel(OrbitModel::Classic); });
    trace.showModel(links_.state.Model);
    connect(trace.pic3D, &PictureBox::pointerMoved, this, &TrackingController::pic3DPointer);
    connect(links_.frm3DZoom.pic3DZoom, &PictureBox::pointerMoved, this,
            &TrackingController::zoomPointer);
    // Closing the orbit window through its frame ends the run as its close
    // button does; otherwise the timer would go on drawing into a window
    // nobody sees and the control panel would stay locked.
    trace.onFrameClose = [this] { close(); };
}

void TrackingController::setModel(OrbitModel model) {
    links_.state.Model = model;
    links_.frmTrace.showModel(model);
}

// Values outside the range are pulled to its ends: 0 becomes 1 and 45 becomes 30. The clamped
// value fits int16_t, so the cast loses nothing.
void TrackingController::setSimulationStep(int minutes) {
    simulationStep_ = static_cast<int16_t>(std::clamp(minutes, kSimStepMin, kSimStepMax));
}

// Defined here because ElementTableCommands is only declared in the header, and unique_ptr needs
// the whole class to delete it.
TrackingController::~TrackingController() = default;

// Read from the button at each call instead of being stored. During a run the answer holds still
// because start() disables fraMode and only close() enables it again.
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

    // Both refusals, a bad landmark and no satellite, come before any window, timer or control is
    // changed, so the user can correct the panel and start again.
    if (auto problem = readLandmark(state, panel.txtLandmark[0]->text().toStdString(),
                                    panel.txtLandmark[1]->text().toStdString())) {
        messages.error(messageText(*problem));
        return;
    }
    RunSettings settings;
    settings.simulation = simulationRun();
    settings.sunshineTicked = panel.chkSunshine->isChecked();
    settings.simStep = simulationStep_;
    // intervalIndex also ends the search: the loop runs while it is negative and stops at the
    // first checked option. With no option checked it keeps the value it came with.
    for (int16_t i = 0; i < 3 && settings.intervalIndex < 0; ++i) {
        if (panel.optInterval[static_cast<std::size_t>(i)]->isChecked()) settings.intervalIndex = i;
    }
    if (startTrackingState(state, links_.trackedEntries(), settings, readClock()) == 0) {
        messages.error(QCoreApplication::translate("TrackingController", "対象衛星がありません。"));
        return;
    }

    // The step text is set in either mode, but the label is shown only for a simulation.
    trace.lblSIT->setText(QString::number(state.SimStep));
    if (settings.simulation) {
        // A simulation ticks at its own fixed rate in place of the chosen interval; close() puts
        // the interval back from SavedIntervalIndex.
        panel.tmrTrace->setInterval(kSimulationTickMs);
        trace.lblSIT->show();
    }
    links_.placeWindows();
    // The pictures are emptied here because the first cycle is no timer update, and OrbitDraw
    // clears the 3D pictures only ahead of a timer update.
    trace.picMap->surface().clear();
    trace.pic3D->surface().clear();
    links_.frm3DZoom.pic3DZoom->surface().clear();

    // The first update runs with the timer still off, before any window shows.
    if (!drawCycle(false)) return;

    trace.show();
    links_.frm3DZoom.show();
    panel.tmrTrace->start();
    // These three stay locked through a pause as well, since only close() enables them again. That
    // keeps the satellites and the mode fixed while their slots are in use.
    panel.lstSatellite->setEnabled(false);
    panel.fraMode->setEnabled(false);
    panel.cmdStart->setEnabled(false);
    // Half the picture's width, so 400 gives 200. It is set before the first timer update, the
    // earliest moment at which the view from a satellite is drawn.
    state.SatViewCenter = links_.frmSatView.picSatView->surface().width() / 2.0;
    if (panel.chkSView->isChecked()) satelliteView_->open();
    if (panel.chkView->isChecked()) landmarkView_->open();
    // Comes after the first cycle, because the pass search starts from the state's NowJD.
    passNotices_->runStarted(settings.simulation);
    emit started();
    warnOfStaleElements();
}

// Once per start, over the windows it concerns; the run goes on behind it
// (its ticks wait for the OK like any handler's).
void TrackingController::warnOfStaleElements() {
    const ProgramState& state = links_.state;
    std::vector<NamedAge> stale;
    for (int k = 1; k <= state.TrackedCount; ++k) {
        const TrackedBody& slot = state.TrackSlot[static_cast<std::size_t>(k)];
        const ElementAge age = elementAge(slot.epochJD, slot.meanMotion, state.NowJD);
        if (age.stale) stale.push_back({slot.name, age});
    }
    if (!stale.empty()) links_.services.messages.information(staleElementsMessage(stale));
}

void TrackingController::tick() {
    HandlerGate::Scope scope(links_.services.handlers);
    if (!scope.entered()) return;
    if (runMode() == RunMode::Real) soundBeep();
    // On failure the program's end has already been called for, so the pass notices are not
    // updated.
    if (!drawCycle(true)) return;
    passNotices_->updated(simulationRun());
}

bool TrackingController::drawCycle(bool timerUpdate) {
    FrmTrace& trace = links_.frmTrace;
    Frm3DZoom& zoom = links_.frm3DZoom;
    FrmParameter& panel = links_.frmParameter;
    TickRequest request;
    request.mode = runMode();
    request.timerUpdate = timerUpdate;
    request.sunshineTicked = panel.chkSunshine->isChecked();
    request.clockNow = readClock();
    OrbitDrawInputs in;
    in.rangeTicked = panel.chkRange->isChecked();
    in.folder = QDir::currentPath();
    // Runs inside OrbitDraw once for each satellite finished, so the element window is refreshed
    // slot by slot. If a slot fails, the rows of the slots before it have already been updated.
    in.slotDone = [this](int slot) { elementTable_->OrbitEedit(slot); };
    in.timerUpdateDone = [this, &panel] {
        if (panel.chkSView->isChecked()) satelliteView_->update();
    };
    const OrbitPictures pictures{
        trace.picMap->surface(), trace.shaMap,
        {trace.pic3D->surface(), trace.sha3D, trace.linR, zoom.pic3DZoom->surface(), zoom.sha3Z,
         zoom.linR}};
    const OrbitDrawTexts texts = OrbitDraw(links_.state, request, in, pictures);
    // Written before the failure is handled, so the windows already show the date and time of the
    // failed cycle when the error message appears.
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
    // A failed cycle stopped before the information texts were made. Leaving here keeps the
    // previous cycle's texts on the labels.
    if (texts.failure) return;
    for (std::size_t i = 0; i < texts.information.size(); ++i) {
        trace.lblInformation[i]->setText(messageText(texts.information[i]));
    }
    // An unset value means no change, not an empty text, so the label keeps what it shows.
    if (texts.sunrise) trace.lblInformation[3]->setText(messageText(*texts.sunrise));
    if (texts.sunset) trace.lblInformation[4]->setText(messageText(*texts.sunset));
}

// The timer stops before the message shows, so no cycle runs behind it; the
// program ends once the user has read it.
void TrackingController::endAfterFailure(const SlotFailure& failure) {
    links_.frmParameter.tmrTrace->stop();
    links_.services.messages.error(messageText(slotFailureMessage(failure)));
    links_.endProgram();
}

// An index from 0 to 2 selects 5, 10 or 30 seconds. Any other index leaves the timer as it is,
// which also covers a saved index that names no option.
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

// Index 0 is real time, matching runMode(), which tests option 1 for simulation. The interval
// choice is disabled for a simulation because start() gives that a fixed tick.
void TrackingController::modeClicked(int index) {
    FrmParameter& panel = links_.frmParameter;
    const bool real = index == 0;
    panel.fraInterval->setEnabled(real);
    panel.chkSunshine->setEnabled(real);
}

// A pause only stops the timer: the state, the windows and the locked controls remain, and the
// pass notices still count the run as going on.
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
    // running holds the state before the click, so the button names the next action: after a pause
    // it reads "resume".
    links_.frmTrace.cmdStop->setText(running ? QStringLiteral("resume") : QStringLiteral("stop"));
    // The view boxes are locked during a pause because their handlers ignore clicks while the
    // timer is off. A click then would change the tick mark without opening or closing the window.
    panel.chkView->setEnabled(!running);
    panel.chkSView->setEnabled(!running);
}

void TrackingController::close() {
    HandlerGate::Scope scope(links_.services.handlers);
    if (!scope.entered()) return;
    FrmParameter& panel = links_.frmParameter;
    panel.tmrTrace->stop();
    // Undoes the fixed simulation tick set by start(), so that a later real-time run uses the
    // chosen interval again. A real-time run never left it.
    if (simulationRun()) TimerSet(links_.state.SavedIntervalIndex);
    passNotices_->runEnded();
    // The two view boxes are in this list because a run closed during a pause would otherwise
    // leave them disabled.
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
    for (QWidget* window : std::initializer_list<QWidget*>{&trace, &zoom}) window->close();
    // Each helper empties its own window. They are called whether or not their windows were opened
    // in this run.
    landmarkView_->unload();
    satelliteView_->unload();
    elementTable_->unload();

    // A run closed while paused leaves "resume" on the button, which would be wrong for the next
    // run.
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
}

// The step changes by one simulated minute and stops at the limits: "+" at 30 stays 30 and "-" at
// 1 stays 1. Another key changes nothing by itself, but the current step is still stored and shown
// again.
void TrackingController::mapKey(const QString& typed) {
    HandlerGate::Scope scope(links_.services.handlers);
    if (!scope.entered()) return;
    ProgramState& state = links_.state;
    if (typed == QLatin1String("+")) {
        // The sum is an int while kSimStepMax could be deduced as another type, so min<int> fixes
        // the type; the result is at most 30 and fits int16_t.
        state.SimStep = static_cast<int16_t>(std::min<int>(state.SimStep + 1, kSimStepMax));
    } else if (typed == QLatin1String("-")) {
        state.SimStep = static_cast<int16_t>(std::max<int>(state.SimStep - 1, kSimStepMin));
    }
    // Copies the step out of the run's state, so that the next start begins with it.
    setSimulationStep(state.SimStep);
    links_.frmTrace.lblSIT->setText(QString::number(state.SimStep));
}

void TrackingController::rangeClicked() {
    HandlerGate::Scope scope(links_.services.handlers);
    if (!scope.entered()) return;
    // A cycle clears the map only while the box is ticked. Without this clear, the circles drawn
    // up to the click would stay on the map after the box is unticked.
    links_.frmTrace.picMap->surface().clear();
}

// The three pointer readouts take no gate: they compare the position with the markers as the last
// cycle left them and set only a tooltip.
void TrackingController::mapPointer(double x, double y) {
    links_.frmTrace.picMap->setPointerToolTip(x, y, mapToolTip(links_.state, links_.frmTrace.shaMap, x, y));
}

void TrackingController::pic3DPointer(double x, double y) {
    links_.frmTrace.pic3D->setPointerToolTip(x, y, pic3DToolTip(links_.state, links_.frmTrace.sha3D, x, y));
}

void TrackingController::zoomPointer(double x, double y) {
    Frm3DZoom& zoom = links_.frm3DZoom;
    zoom.pic3DZoom->setPointerToolTip(x, y, zoomToolTip(links_.state, zoom.sha3Z, x, y));
}

}  // namespace velmora
