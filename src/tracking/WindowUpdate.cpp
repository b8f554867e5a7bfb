/*
 * Runs one redraw of the orbit windows in a fixed order: flags and clearing for a timer update,
 * then OrbitDraw, then Range3D on the zoom picture OrbitDraw has just used.
 */
#include "tracking/WindowUpdate.h"

#include "view3d/Range3D.h"

namespace velmora {

OrbitDrawTexts windowUpdate(ProgramState& state, const OrbitDrawInputs& in, bool sunshineTicked,
                            const OrbitPictures& pictures) {
    if (in.timerRunning) {
        state.SunShading = sunshineTicked && in.mode == RunMode::Real ? 1 : 0;
        if (state.TiltChanged == 1) pictures.views3D.pic3D.clear();
        pictures.views3D.pic3DZoom.clear();
    }
    OrbitDrawTexts texts = OrbitDraw(state, in, pictures);
    // This return also skips the TiltChanged reset below.
    if (texts.failure) return texts;
    Range3D(state, pictures.views3D.pic3DZoom);
    if (in.timerRunning) state.TiltChanged = 0;
    return texts;
}

}  // namespace velmora
