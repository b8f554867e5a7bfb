// winpos on real windows: reads their places and sizes in twips, moves the
// ones in the normal state and focuses the zoom window when it is shown.
#pragma once

#include <array>

#include "app/WindowPlacement.h"

class QWidget;

namespace velmora {

// frmParameter, frmTrace, frm3DZoom, frmView, frmSatView in this order.
using PlacedWidgets = std::array<QWidget*, 5>;

// `home` = the windows' current left and top edges, in twips.
void recordHomePositions(WindowHomes& home, const PlacedWidgets& windows);

// The tiled layout when `tiled` (the tick of chkMonSize), else every window
// back at its home position.
void winpos(const WindowHomes& home, const PlacedWidgets& windows, bool tiled);

}  // namespace velmora
