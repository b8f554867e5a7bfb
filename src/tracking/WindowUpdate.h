// The update of the orbit windows, the same for the start command's first
// update and every timer tick (after a real-mode tick's beep): what the
// windows, the tests and the benchmark run.
#pragma once

#include "app/ProgramState.h"
#include "tracking/OrbitDraw.h"

namespace velmora {

// A timer update (in.timerRunning) first sets SunShading (1 when
// `sunshineTicked` and the mode is real), clears pic3D after a tilt change
// (TiltChanged = 1) and clears pic3DZoom; the first update draws on the
// pictures the start command has just cleared. Then OrbitDraw and, unless a
// slot failed, Range3D. A timer update ends with TiltChanged = 0.
OrbitDrawTexts windowUpdate(ProgramState& state, const OrbitDrawInputs& in, bool sunshineTicked,
                            const OrbitPictures& pictures);

}  // namespace velmora
