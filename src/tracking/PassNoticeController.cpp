/*
 * Announces coming visible passes on the desktop. Run starts and updates lead to one routine that
 * searches again when the notice list says a search is due, then sends what has come due;
 * switching on during a run goes straight there. The notifier is made at the first switch-on and
 * kept, and as nothing is sent before that, it exists whenever a notice goes out.
 */
#include "tracking/PassNoticeController.h"

#include "orbit/AccurateModel.h"
#include "ui/DesktopNotifier.h"

namespace velmora {

PassNoticeController::PassNoticeController(const OrbitState& state) : state_(state) {}

// Defined here because unique_ptr needs the complete DesktopNotifier to delete it, and the header
// only declares that class.
PassNoticeController::~PassNoticeController() = default;

void PassNoticeController::switchOn(int leadMinutes) {
    if (!notifier_) notifier_ = std::make_unique<DesktopNotifier>(bus());
    on_ = true;
    // A new lead time may reach further than the passes in hand.
    notices_.setLeadMinutes(leadMinutes);
    notices_.restart();
    if (running_) searchAndSend(simulation_);
}

void PassNoticeController::switchOff() { on_ = false; }

void PassNoticeController::runStarted(bool simulation) {
    running_ = true;
    // Kept so that switchOn() in the middle of a run can search in the right mode.
    simulation_ = simulation;
    notices_.restart();
    updated(simulation);
}

void PassNoticeController::updated(bool simulation) {
    if (isOn()) searchAndSend(simulation);
}

void PassNoticeController::searchAndSend(bool simulation) {
    const double now = state_.NowJD;
    if (notices_.recomputeDue(now, simulation)) {
        PassRequest request;
        request.landmarkLat = state_.LandmarkLat;
        request.landmarkLon = state_.LandmarkLon;
        request.startJd = now;
        request.days = notices_.searchDays();
        std::vector<VisiblePart> parts;
        for (int k = 1; k <= state_.TrackedCount; ++k) {
            const TrackedBody& slot = state_.TrackSlot[static_cast<std::size_t>(k)];
            const ElementAge age = elementAge(slot.epochJD, slot.meanMotion, now);
            for (VisiblePart& part :
                 comingVisibleParts(slot.name, sgp4ElementsOf(slot), request, slot.standardMagnitude)) {
                // The age belongs to the element set, so all parts of one satellite carry the same
                // value.
                part.elementAge = age;
                parts.push_back(std::move(part));
            }
        }
        notices_.setPasses(now, std::move(parts));
    }
    for (const VisiblePart& part : notices_.due(now, simulation)) notifier_->notify(part);
}

}  // namespace velmora
