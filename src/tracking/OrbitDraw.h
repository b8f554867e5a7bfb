// One update cycle of the orbit window: the computing cycle (UpdateCycle.h)
// with the drawing of the world map and the 3D views hung on its hooks. The
// caller reads the controls into plain inputs and writes the texts it gets
// back into the labels, so the cycle itself needs no window.
#pragma once

#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/ProgramState.h"
#include "map/MapMarkers.h"
#include "orbit/Propagation.h"
#include "orbit/UpdateCycle.h"
#include "ui/Surface.h"
#include "view3d/OrbitPlot.h"

namespace velmora {

struct OrbitDrawInputs {
    RunMode mode = RunMode::Real;
    bool rangeTicked = true;  // chkRange
    // tmrTrace is enabled: false in the start command's first update, which
    // draws the globe on pic3D; later updates draw it there only after a
    // tilt change.
    bool timerRunning = false;
    std::chrono::system_clock::time_point clockNow;  // read in real mode only
    QString folder;  // where the map pictures are
    // Called with each satellite's slot once it is computed and drawn: the
    // windows that show per-slot values take them from here.
    std::function<void(int slot)> slotDone;
};

// Everything a cycle draws on: the map with its markers and the 3D views.
struct OrbitPictures {
    Surface& picMap;
    const MapMarkers& shaMap;
    View3DPictures views3D;
};

struct OrbitDrawTexts {
    std::string dateTime;                    // lblDT(1) of the orbit and element windows
    std::array<std::string, 3> information;  // lblInformation(0..2)
    std::optional<std::string> sunrise;      // lblInformation(3), when it changes
    std::optional<std::string> sunset;       // lblInformation(4), when it changes
    // The slot that stopped the cycle; nothing after it was computed or drawn,
    // and FirstDrawDone is left as it was.
    std::optional<SlotFailure> failure;
};

// computeCycle with these drawings at its hooks:
//   after the time step: the date text;
//   after the Earth and the Sun: clear picMap while chkRange is ticked;
//   after slot 0: the globe (wframe), once, before any satellite is plotted,
//     so that no later globe covers a satellite's dot on the zoom globe;
//   after each satellite slot k: its map track step and marker
//     (drawSlotOnMap), its 3D plot (plotSlot3D), its visibility circle,
//     then slotDone;
//   after the reference positions: the fixed map markers, the 3D reference
//     markers and the information texts;
//   after the daylight test: the map picture and the sunrise/sunset texts,
//     then the day-night boundary.
// FirstDrawDone turns 1 after all of them, so every drawing of the first
// cycle sees 0. Range3D is not part of it: the caller draws the shells after.
OrbitDrawTexts OrbitDraw(ProgramState& state, const OrbitDrawInputs& in,
                         const OrbitPictures& pictures);

}  // namespace velmora
