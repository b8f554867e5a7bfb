// The windows' drawing on a tick (run/Tick.h): the world map and the 3D
// views hung on the tick's steps. The caller reads the controls into plain
// inputs and writes the texts it gets back into the labels, so the drawing
// itself needs no window.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "map/MapMarkers.h"
#include "orbit/Propagation.h"
#include "run/Tick.h"
#include "ui/Surface.h"
#include "view3d/OrbitPlot.h"

namespace velmora {

struct OrbitDrawInputs {
    bool rangeTicked = true;  // chkRange
    QString folder;  // where the map pictures are
    // Called with each satellite's slot once it is computed and drawn: the
    // windows that show per-slot values take them from here.
    std::function<void(int slot)> slotDone;
    // Called at the end of a timer update: the view from a satellite.
    std::function<void()> timerUpdateDone;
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

// tick(state, request) with these drawings at its steps:
//   before a timer update's cycle: clear pic3D after a tilt change, and
//     pic3DZoom (the start command's first update draws on the pictures the
//     start command has just cleared);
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
//     then the day-night boundary;
//   after the cycle: the range shells (Range3D);
//   at the end of a timer update: timerUpdateDone.
// FirstDrawDone turns 1 at the end of the cycle, so every drawing of the
// first cycle sees 0.
OrbitDrawTexts OrbitDraw(ProgramState& state, const TickRequest& request, const OrbitDrawInputs& in,
                         const OrbitPictures& pictures);

}  // namespace velmora
