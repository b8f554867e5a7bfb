#include "run/LoadDefaults.h"

#include <array>

#include "orbit/Constants.h"

namespace velmora {

namespace {

constexpr double kGlobe3DReachKm = 45000;  // centre to edge of pic3D
constexpr double kZoomReachKm = 10000;     // centre to edge of pic3DZoom

// Palette numbers of slots 0..5: green, light red, light blue, light magenta, grey, cyan.
constexpr std::array<int16_t, kMaxTracked + 1> kSlotColors{2, 12, 9, 13, 8, 3};

}  // namespace

void finishCatalogLoad(ProgramState& state, const DrawingSizes& sizes) {
    state.MapCenterX = sizes.mapWidth / 2;
    state.MapCenterY = sizes.mapHeight / 2;
    state.Globe3DCenter = sizes.view3dWidth / 2;
    state.ZoomCenter = sizes.zoomWidth / 2;
    state.Globe3DScale = state.Globe3DCenter / kGlobe3DReachKm;
    state.ZoomScale = state.ZoomCenter / kZoomReachKm;
    state.TiltAngle = kTiltAfterLoad;
    state.SatViewGlobeRadius = kEarthRadius;
    state.SlotColor = kSlotColors;
    state.SunShading = 0;
}

}  // namespace velmora
