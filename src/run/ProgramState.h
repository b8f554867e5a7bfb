// The whole program's state: the catalogue and the update cycle's state,
// owned by their layers, and beside them what only the windows use. It keeps
// the names the window code reads and writes; the computing layers take the
// part they need (ElementCatalog, OrbitState, ClockState).
//
// Units: every angle is in degrees, every distance in km, every Julian date in
// UT days. Arrays keep their 1-based use: element 0 exists and stays empty
// unless a comment says otherwise.
#pragma once

#include <array>
#include <cstdint>

#include "catalog/Catalog.h"
#include "orbit/OrbitState.h"

namespace velmora {

// Largest vertex and face counts of the globe mesh.
inline constexpr int kBodyCapacity = 700;

struct ProgramState : ElementCatalog, OrbitState {
    std::array<int16_t, kMaxTracked + 1> SlotColor{};  // palette numbers 0..15

    // --- Display geometry (pixels) -----------------------------------------
    double MapCenterX = 0;
    double MapCenterY = 0;
    double Globe3DCenter = 0;
    double Globe3DScale = 0;  // pixels per km
    double ZoomCenter = 0;
    double ZoomScale = 0;     // pixels per km
    double SatViewCenter = 0;
    double SatViewGlobeRadius = 0;  // km
    double SatViewScale = 0;        // pixels: the Earth's radius on picSatView

    // --- View flags -----------------------------------------------------------
    int16_t TiltChanged = 0;
    int16_t SunShading = 0;

    // --- Body table (globe mesh) ---------------------------------------------
    // BodyTableA[column 0..3][row 0..700]: row k = vertex k, columns 1..3 x, y, z.
    std::array<std::array<double, kBodyCapacity + 1>, 4> BodyTableA{};
    int16_t BodyCountA = 0;
    // BodyTableB[column 0..7][row 0..700]: row k = face k, column 1 corner count,
    // columns 2..5 0-based vertex numbers, 6..7 written by the drawing code.
    std::array<std::array<double, kBodyCapacity + 1>, 8> BodyTableB{};
    int16_t BodyCountB = 0;

    // --- Owned by single parts -------------------------------------------------
    int16_t ViewpointSlot = 0;
    std::array<GeoPoint, kMaxTracked + 1> TrackPrevious{};  // [1..5]
    int16_t MapDaylightShown = 0;
};

}  // namespace velmora
