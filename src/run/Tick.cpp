/*
 * Runs one update by wrapping computeCycle in the view hooks and the flag changes that belong to
 * timer updates.
 */
#include "run/Tick.h"

namespace velmora {

std::optional<SlotFailure> tick(ProgramState& state, const TickRequest& request, TickViews& views) {
    if (request.timerUpdate) {
        state.SunShading = request.sunshineTicked && request.mode == RunMode::Real ? 1 : 0;
        views.beforeCycle(state.TiltChanged == 1);
    }
    // Returning here leaves TiltChanged set, so a pending tilt change is still reported at the
    // next timer update.
    if (auto failure = computeCycle(state, request.mode, request.clockNow, views)) return failure;
    views.afterCycle();
    if (request.timerUpdate) {
        state.TiltChanged = 0;
        views.afterTimerUpdate();
    }
    return std::nullopt;
}

}  // namespace velmora
