// One update cycle of the orbit window: the time step, the Earth and the Sun,
// every tracked slot and the world map, in the fixed order the program draws
// them. The caller reads the controls into plain inputs and writes the texts
// it gets back into the labels, so the cycle itself needs no window.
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

namespace velmora {

struct OrbitDrawInputs {
    RunMode mode = RunMode::Real;
    bool rangeTicked = true;  // chkRange
    std::chrono::system_clock::time_point clockNow;  // read in real mode only
    QString folder;  // where the map pictures are
    // Called with each satellite's slot once it is computed and drawn: the
    // windows that show per-slot values take them from here.
    std::function<void(int slot)> slotDone;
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

// One cycle, in this order:
//   time step (dateTime);
//   Earth rotation, Earth's orbit, Sun, subsolar point;
//   clear picMap while chkRange is ticked;
//   for k = 0..TrackedCount: propagateSlot, and for satellites the track step
//     and marker (drawSlotOnMap), then the visibility circle, then slotDone;
//   fixed map markers; the reference positions (SunDirection,
//   LandmarkPosition); the information texts; LandmarkDaylight, the map
//   picture and the sunrise/sunset texts; the day-night boundary;
//   FirstDrawDone = 1 last, so every drawing of the first cycle sees 0.
OrbitDrawTexts OrbitDraw(ProgramState& state, const OrbitDrawInputs& in, Surface& picMap,
                         const MapMarkers& shaMap);

}  // namespace velmora
