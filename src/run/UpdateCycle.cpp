/*
 * Computes one update of the run on a single OrbitState: the time first, then the Earth and Sun,
 * the slots, the reference positions and the daylight at the landmark. Later steps build on what
 * earlier ones stored, so their order is fixed.
 */
#include "run/UpdateCycle.h"

#include "orbit/SunEarth.h"
#include "timecal/DateTimeText.h"
#include "timecal/JulianDate.h"

namespace velmora {

void timeStep(OrbitState& state, RunMode mode, std::chrono::system_clock::time_point clockNow) {
    if (mode == RunMode::Simulation) {
        // SimStep is in minutes and a day has 1440, so a step of 30 adds 1/48 day.
        state.SimJD += state.SimStep / 1440.0;
        JD2GD2(state.SimJD, 1, state.NowDate[1], state.NowDate[2], state.NowDate[3],
               state.NowTime[1], state.NowTime[2], state.NowTime[3]);
    } else {
        DT_set(state, clockNow);
    }
    state.NowJD = GD2JD2(state.NowDate[1], state.NowDate[2], state.NowDate[3], state.NowTime[1],
                         state.NowTime[2], state.NowTime[3], 1);
}

double clockJd(std::chrono::system_clock::time_point clockNow) {
    // A scratch state takes the result, so asking for the time leaves a run's own state alone.
    OrbitState clock;
    timeStep(clock, RunMode::Real, clockNow);
    return clock.NowJD;
}

std::optional<SlotFailure> computeCycle(OrbitState& state, RunMode mode,
                                        std::chrono::system_clock::time_point clockNow,
                                        CycleHooks& hooks) {
    timeStep(state, mode, clockNow);
    hooks.afterTimeStep();
    earthAndSun(state);
    hooks.afterEarthAndSun();
    for (int k = 0; k <= state.TrackedCount; ++k) {
        // Slots before the failed one are already updated and their hooks have run; later slots
        // keep their old values, and FirstDrawDone is not touched.
        if (auto failure = propagateSlot(state, k)) return failure;
        hooks.afterSlot(k);
    }
    hooks.afterReferencePositions(setReferencePositions(state));
    setLandmarkDaylight(state);
    hooks.afterDaylight();
    state.FirstDrawDone = 1;
    return std::nullopt;
}

std::optional<SlotFailure> computeCycle(OrbitState& state, RunMode mode,
                                        std::chrono::system_clock::time_point clockNow) {
    CycleHooks none;
    return computeCycle(state, mode, clockNow, none);
}

}  // namespace velmora
