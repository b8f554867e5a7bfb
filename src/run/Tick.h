// One update of a tracking run, in the order the windows run it on every
// timer tick (and the start command once before the timer runs). The windows,
// the benchmark and the calculator all call `tick`; only what they draw or
// record at its steps differs.
#pragma once

#include <chrono>
#include <optional>

#include "orbit/Propagation.h"
#include "run/ProgramState.h"
#include "run/UpdateCycle.h"

namespace velmora {

// The timers' intervals: a simulation ticks every kSimulationTickMs, and the
// sky chart above the landmark redraws on its own timer every kSkyRedrawMs,
// so a simulation redraws it once in kTicksPerSkyRedraw ticks.
inline constexpr int kSimulationTickMs = 100;
inline constexpr int kSkyRedrawMs = 1000;
inline constexpr int kTicksPerSkyRedraw = kSkyRedrawMs / kSimulationTickMs;
static_assert(kSkyRedrawMs % kSimulationTickMs == 0, "the sky chart redraws on a whole number of ticks");

struct TickRequest {
    RunMode mode = RunMode::Real;
    // tmrTrace is running: false for the start command's first update, which
    // draws on the pictures the start command has just cleared.
    bool timerUpdate = true;
    bool sunshineTicked = false;  // chkSunshine: shading, in real mode only
    std::chrono::system_clock::time_point clockNow;  // read in real mode only
};

// What runs at a tick's steps: the cycle's hooks (UpdateCycle.h) and three
// more around the cycle. The defaults do nothing.
class TickViews : public CycleHooks {
public:
    // Before a timer update's cycle, with SunShading already set: the 3D
    // views clear what the last update drew (pic3D only after a tilt change).
    virtual void beforeCycle(bool tiltChanged) { (void)tiltChanged; }
    // After a cycle in which no slot failed: the range shells.
    virtual void afterCycle() {}
    // The end of a timer update: the view from a satellite.
    virtual void afterTimerUpdate() {}
};

// One update: a timer update sets SunShading (1 when `sunshineTicked` and the
// mode is real) and calls beforeCycle; then computeCycle with `views` at its
// hooks. A failed slot ends the tick there and is returned. Otherwise
// afterCycle, and a timer update sets TiltChanged = 0 and ends with
// afterTimerUpdate.
std::optional<SlotFailure> tick(ProgramState& state, const TickRequest& request, TickViews& views);

}  // namespace velmora
