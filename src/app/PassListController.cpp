/*
 * Fills the pass list for the tracked satellites when it is opened, and again at each tracking
 * start while it is visible. The notice box and the minutes field share one slot, which reads both
 * widgets and passes their combined setting to the tracking's notices.
 */
#include "app/PassListController.h"

#include <QAction>
#include <QCheckBox>
#include <QSpinBox>

#include "passes/SatellitePasses.h"
#include "tracking/TrackingController.h"
#include "ui/FrmView.h"
#include "ui/PassListWindow.h"

namespace velmora {

PassListController::PassListController(ProgramState& state, Services& services, FrmView& frmView,
                                       PassListWindow& window, TrackingController& tracking)
    : state_(state), services_(services), window_(window), tracking_(tracking) {
    connect(frmView.mnuPasses, &QAction::triggered, this, &PassListController::open);
    connect(&tracking, &TrackingController::started, this, [this] {
        // A hidden window needs no refill, because open computes the list again before showing it.
        if (window_.isVisible()) fill();
    });
    connect(window.chkNotify, &QCheckBox::toggled, this, &PassListController::noticesChanged);
    connect(window.spnNotifyMinutes, &QSpinBox::valueChanged, this, &PassListController::noticesChanged);
}

void PassListController::switchNoticesOn(int minutes) {
    // The minutes go in before the tick, so the notices are not first switched on with the old
    // minutes.
    window_.spnNotifyMinutes->setValue(minutes);
    window_.chkNotify->setChecked(true);
}

void PassListController::noticesChanged() {
    PassNoticeController& notices = tracking_.passNotices();
    if (window_.chkNotify->isChecked()) {
        notices.switchOn(window_.spnNotifyMinutes->value());
    } else {
        // Also reached when the minutes change while the box is clear.
        notices.switchOff();
    }
}

void PassListController::open() {
    HandlerGate::Scope scope(services_.handlers);
    if (!scope.entered()) return;
    fill();
    if (window_.isVisible()) {
        window_.raise();
    } else {
        window_.show();
    }
}

void PassListController::fill() {
    PassListHeading heading{state_.LandmarkLon, state_.LandmarkLat, state_.NowJD, kDays, std::nullopt};
    // Slot 0 is the Earth, so the satellites start at 1. With none tracked, oldestAge stays empty.
    for (int k = 1; k <= state_.TrackedCount; ++k) {
        const TrackedBody& slot = state_.TrackSlot[static_cast<std::size_t>(k)];
        const ElementAge age = elementAge(slot.epochJD, slot.meanMotion, state_.NowJD);
        heading.oldestAge = heading.oldestAge ? olderAge(*heading.oldestAge, age) : age;
    }
    window_.showPasses(heading, trackedPasses(state_, kDays));
}

}  // namespace velmora
