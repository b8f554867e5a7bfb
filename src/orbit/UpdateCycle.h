// The computing part of one update cycle, without any drawing: the steps in
// the order the tracking window runs them (with its drawing in between), and
// one call that runs them all for the calculator, the tests and the benchmark.
#pragma once

#include <chrono>
#include <optional>

#include "app/ProgramState.h"
#include "orbit/Propagation.h"

namespace velmora {

enum class RunMode { Real, Simulation };

// The time step: in real mode the clock reading `clockNow` becomes
// NowDate/NowTime (JST); in simulation mode SimJD advances SimStep minutes and
// NowDate/NowTime follow it. Both: NowJD from the calendar fields, so in
// simulation NowJD is the whole-second time (within half a second of SimJD).
void timeStep(ProgramState& state, RunMode mode, std::chrono::system_clock::time_point clockNow);

// One cycle's computing: time step, Earth and Sun, slots 0..TrackedCount,
// the reference positions, LandmarkDaylight and FirstDrawDone = 1. Stops at
// the first slot that fails and returns it; the caller tells the user.
std::optional<SlotFailure> computeCycle(ProgramState& state, RunMode mode,
                                        std::chrono::system_clock::time_point clockNow);

}  // namespace velmora
