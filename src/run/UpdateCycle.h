// One update cycle: its computing steps exist only here. The windows run the
// same cycle with their drawing hung on its hooks (tracking/OrbitDraw.h); the
// calculator, the tests and the benchmarks run it with no hooks, so their
// numbers are the windows' numbers.
#pragma once

#include <chrono>
#include <optional>

#include "orbit/OrbitState.h"
#include "orbit/Propagation.h"
#include "orbit/ReferenceMarkers.h"

namespace velmora {

enum class RunMode { Real, Simulation };

// The time step: in real mode the clock reading `clockNow` becomes
// NowDate/NowTime (JST); in simulation mode SimJD advances SimStep minutes and
// NowDate/NowTime follow it. Both: NowJD from the calendar fields, so in
// simulation NowJD is the whole-second time (within half a second of SimJD).
void timeStep(OrbitState& state, RunMode mode, std::chrono::system_clock::time_point clockNow);

// NowJD as a real-time step at `clockNow` would set it: the time a window
// shows when no run is on.
double clockJd(std::chrono::system_clock::time_point clockNow);

// What runs between the computing steps of a cycle. Each hook runs right
// after the step it is named for and sees the state as that step left it; the
// defaults do nothing. A new step of a cycle goes into computeCycle, a new
// drawing into a hook.
class CycleHooks {
public:
    virtual ~CycleHooks() = default;
    // NowDate, NowTime and NowJD are set.
    virtual void afterTimeStep() {}
    // EarthRotationAngle, EquinoxLongitude, the Sun and the subsolar point are set.
    virtual void afterEarthAndSun() {}
    // Slot k is propagated: k = 0 (the Earth, whose turn every later step
    // uses) first, then 1..TrackedCount. Not called for a slot that failed.
    virtual void afterSlot(int k) { (void)k; }
    // SunDirection and LandmarkPosition are set; `points` are the four
    // reference points on the globe in the 3D view frame.
    virtual void afterReferencePositions(const ReferencePoints& points) { (void)points; }
    // LandmarkDaylight is set. The last hook: FirstDrawDone is still 0 here
    // in a run's first cycle.
    virtual void afterDaylight() {}
};

// One cycle: time step, Earth and Sun, slots 0..TrackedCount, the reference
// positions, LandmarkDaylight and FirstDrawDone = 1, with `hooks` between
// them. Stops at the first slot that fails (after its fields are written,
// before its hook) and returns it; the caller tells the user.
std::optional<SlotFailure> computeCycle(OrbitState& state, RunMode mode,
                                        std::chrono::system_clock::time_point clockNow,
                                        CycleHooks& hooks);
// The same without hooks.
std::optional<SlotFailure> computeCycle(OrbitState& state, RunMode mode,
                                        std::chrono::system_clock::time_point clockNow);

}  // namespace velmora
