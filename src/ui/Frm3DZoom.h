// The zoomed companion of the 3D view.
#pragma once

#include "ui/Controls.h"
#include "ui/FormWindow.h"
#include "ui/PictureBox.h"

#include <array>

namespace velmora {

class Frm3DZoom : public FormWindow {
    Q_OBJECT
public:
    Frm3DZoom();

    PictureBox* pic3DZoom;
    std::array<Marker*, 9> sha3Z;
    std::array<LineControl*, 9> linR;
};

}  // namespace velmora
