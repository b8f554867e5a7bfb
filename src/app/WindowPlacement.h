// Window placement: the tiled layout for a 1280 x 1024 screen, or every
// window back at the place it had when the program started.
//
// Plain geometry in twips (15 per pixel) so that the layout can be checked
// without any window.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

inline constexpr int kTwipsPerPixel = 15;

// The windows winpos places, numbered as in WindowHomes.
enum PlacedWindow : std::size_t { kParameter = 0, kTrace = 1, k3DZoom = 2, kView = 3, kSatView = 4 };

struct WindowFrame {
    int left = 0;  // twips, outer edge
    int top = 0;
    int width = 0;
    int height = 0;
    bool normal = true;  // neither minimised nor maximised
};

using WindowFrames = std::array<WindowFrame, 5>;
// Left (row 1) and top (row 2) edge of window k (PlacedWindow) at start-up, in
// twips; row 0 stays empty.
using WindowHomes = std::array<std::array<int16_t, 5>, 3>;

// The order in which winpos moves the windows (the control panel last).
inline constexpr std::array<PlacedWindow, 5> kPlacementOrder = {kSatView, kView, k3DZoom, kTrace, kParameter};

// New left and top of every window in the normal state; a minimised or
// maximised window keeps its place. `tiled` is the tick of chkMonSize.
WindowFrames winpos(const WindowHomes& home, const WindowFrames& current, bool tiled);

}  // namespace velmora
