/*
 * Searches the listed satellites for tonight's visible passes on a worker thread and hands the
 * findings to the tonight window. Opening the window fixes the landmark and the start time, and a
 * change of limits searches again from those same values. The controller owns at most one Search
 * at a time; starting another, closing the window or destroying the controller cancels and joins
 * the old one first. A timer on the program's thread watches the progress and collects the result,
 * so the worker does not touch the window. A pass chosen there is ticked in the satellite list,
 * unless tracking runs.
 */
#include "app/TonightController.h"

#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QListView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "app/SatelliteListPanel.h"
#include "catalog/SatelliteSearch.h"
#include "orbit/ElementAge.h"
#include "passes/TonightSearch.h"
#include "run/TrackingSetup.h"
#include "run/UpdateCycle.h"
#include "ui/FrmParameter.h"
#include "ui/FrmTonight.h"
#include "ui/MessageText.h"

namespace velmora {

// One search and the thread it runs on. The thread reads only what is here,
// so the catalogue is free for the program meanwhile.
struct TonightController::Search {
    // A copy of the listed entries in list order, so a position in it is also the row in the
    // satellite list.
    std::vector<ElementSet> sets;
    // The options hold a pointer to this member, so it must live as long as the search and stay in
    // place.
    StandardMagnitudes magnitudes;
    PassRequest request;
    TonightOptions options;
    // Shared in both directions while the thread runs: the worker counts finished sets, and the
    // program sets the cancel flag.
    TonightProgress progress;
    TonightResult result;
    // Set after the result has been stored. The program leaves `result` alone until it has seen
    // this flag and joined the thread.
    std::atomic<bool> finished{false};
    // Must be joined before the Search is destroyed, because destroying a joinable std::thread
    // ends the program.
    std::thread thread;
};

TonightController::TonightController(ProgramState& state, Services& services, FrmParameter& panel,
                                     SatelliteListPanel& list, FrmTonight& window,
                                     std::function<std::chrono::system_clock::time_point()> readClock)
    : state_(state), services_(services), panel_(panel), list_(list), window_(window),
      readClock_(std::move(readClock)) {
    pollTimer_.setInterval(kPollMs);
    connect(&pollTimer_, &QTimer::timeout, this, &TonightController::poll);
    connect(panel.mnuTonight, &QAction::triggered, this, &TonightController::open);
    connect(window.cmdCancel, &QPushButton::clicked, this, &TonightController::cancel);
    connect(window.cmdCheck, &QPushButton::clicked, this, &TonightController::tickChosen);
    connect(window.tblTonight, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { tickListRow(window_.rows().row(index.row()).listRow); });
    // The brightness limit and the unknowns are kept to by the search (the
    // far orbits are ruled out without sampling), so they search again too.
    auto searchAgain = [this] {
        // Limits changed while the window is hidden start nothing; the next opening reads them
        // anyway.
        if (window_.isVisible()) startSearch();
    };
    connect(window.spnMinElevation, &QSpinBox::valueChanged, this, searchAgain);
    connect(window.spnMaxMagnitude, &QDoubleSpinBox::valueChanged, this, searchAgain);
    connect(window.chkUnknownMagnitude, &QCheckBox::toggled, this, searchAgain);
    connect(&window, &FrmTonight::closed, this, [this] { stopSearch(); });
    panel.lstSatellite->installEventFilter(this);
    // The event filter reports later changes only, so the present state is set once here.
    window.allowTicking(!trackingRuns());
}

TonightController::~TonightController() { stopSearch(); }

// The list's enabled state serves as the sign of a run: it is disabled while tracking is on.
bool TonightController::trackingRuns() const { return !panel_.lstSatellite->isEnabled(); }

bool TonightController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_.lstSatellite && event->type() == QEvent::EnabledChange) {
        window_.allowTicking(!trackingRuns());
    }
    // The event is only observed and goes on to the list as usual.
    return QObject::eventFilter(watched, event);
}

void TonightController::open() {
    HandlerGate::Scope scope(services_.handlers);
    if (!scope.entered()) return;
    // Read into locals first, so that a landmark that does not read leaves the values of the last
    // search untouched for a repeat.
    double lon = 0;
    double lat = 0;
    if (auto problem = readLandmarkText(panel_.txtLandmark[0]->text().toStdString(),
                                        panel_.txtLandmark[1]->text().toStdString(), lon, lat)) {
        services_.messages.error(messageText(*problem));
        return;
    }
    landmarkLon_ = lon;
    landmarkLat_ = lat;
    // The time the orbit window shows while a run is on (simulated or
    // real), else the clock's.
    fromJd_ = trackingRuns() ? state_.NowJD : clockJd(readClock_());
    startSearch();
    if (window_.isVisible()) {
        window_.raise();
    } else {
        window_.show();
    }
}

void TonightController::startSearch() {
    // The old thread has to be gone before search_ is replaced, since it works on the object that
    // would be destroyed.
    stopSearch();
    // A view into the catalogue, used only within this function; the worker gets the copy made
    // below.
    const std::span<const ElementSet> listed = listedEntries(state_);
    search_ = std::make_unique<Search>();
    search_->sets.assign(listed.begin(), listed.end());
    search_->request.landmarkLon = landmarkLon_;
    search_->request.landmarkLat = landmarkLat_;
    search_->request.startJd = fromJd_;
    search_->request.days = FrmTonight::kHours / 24.0;
    search_->request.minElevation = window_.spnMinElevation->value();
    search_->magnitudes = state_.StandardMagnitudeList;
    search_->options.magnitudes = &search_->magnitudes;
    search_->options.magnitudeLimit = window_.magnitudeLimit();
    search_->options.unknownMagnitudes = window_.chkUnknownMagnitude->isChecked();
    window_.showSearching(landmarkLon_, landmarkLat_, fromJd_, static_cast<int>(listed.size()));
    // The thread captures the Search on the heap and not the controller. The inputs must be
    // complete before this point, as they are not locked.
    Search& search = *search_;
    search.thread = std::thread([&search] {
        search.result = searchTonight(search.sets, search.request, &search.progress, search.options);
        search.finished = true;
    });
    pollTimer_.start();
}

// Blocks until the worker notices the flag and returns. The count is read after the join, when it
// can no longer grow, and before the reset, which destroys it. Without a search it returns 0.
std::size_t TonightController::stopSearch() {
    if (!search_) return 0;
    pollTimer_.stop();
    search_->progress.cancel = true;
    search_->thread.join();
    const std::size_t done = search_->progress.setsDone;
    search_.reset();
    return done;
}

std::size_t TonightController::setsSearched() const { return search_ ? search_->progress.setsDone.load() : 0; }

void TonightController::cancel() {
    if (!search_) return;
    // Taken beforehand because stopSearch destroys the search and its sets.
    const std::size_t setCount = search_->sets.size();
    window_.showCancelled(stopSearch(), setCount);
}

void TonightController::poll() {
    HandlerGate::Scope scope(services_.handlers);
    // When another handler holds the gate, the timer keeps running and the next tick tries again,
    // so a finished result waits and is not lost.
    if (!scope.entered() || !search_) return;
    window_.showProgress(static_cast<int>(search_->progress.setsDone.load()));
    if (!search_->finished) return;
    pollTimer_.stop();
    search_->thread.join();
    std::vector<TonightRow> rows;
    rows.reserve(search_->result.passes.size());
    for (const TonightPass& found : search_->result.passes) {
        // Names and elements come from the searched copy, not from the catalogue, which may have
        // changed since.
        const ElementSet& set = search_->sets[found.set];
        rows.push_back({QString::fromStdString(set.name).trimmed(), QString::fromStdString(set.catalogNumber),
                        static_cast<int>(found.set), found.visibleStart.jd, found.visibleEnd.jd,
                        found.visibleHighest, found.magnitude,
                        elementAge(set.epochJD, set.meanMotion, search_->request.startJd)});
    }
    const TonightLeftOut leftOut{search_->result.refused, search_->result.unplaced, search_->result.fainter,
                                 search_->result.unknown, search_->magnitudes.size() == 0};
    // Rows and counts have been taken out by now, since they are read from the search that ends
    // here.
    search_.reset();
    window_.showFound(std::move(rows), leftOut);
}

void TonightController::tickChosen() {
    if (auto row = window_.chosenListRow()) tickListRow(*row);
}

// As a click on the item's box, within the five the list keeps; one already
// ticked stays ticked.
void TonightController::tickListRow(int row) {
    HandlerGate::Scope scope(services_.handlers);
    if (!scope.entered() || trackingRuns()) return;
    SatelliteListModel& model = list_.model();
    const QModelIndex item = model.index(row);
    // A row beyond the end of the model gives an invalid index, and the request is dropped.
    if (!item.isValid()) return;
    // The limit applies to new ticks only: with five already ticked, choosing one of them still
    // moves the list to it.
    if (item.data(Qt::CheckStateRole).toInt() != Qt::Checked) {
        if (model.tickedRows().size() >= static_cast<std::size_t>(kMaxTracked)) {
            services_.messages.error(QCoreApplication::translate("TonightController", "対象衛星は最大5個までです。"));
            return;
        }
        model.setData(item, Qt::Checked, Qt::CheckStateRole);
    }
    panel_.lstSatellite->setCurrentIndex(item);
    panel_.lstSatellite->scrollTo(item);
}

}  // namespace velmora
