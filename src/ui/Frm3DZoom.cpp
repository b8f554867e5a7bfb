/*
 * Builds the zoom window: one 201 x 201 picture set 8 pixels inside a 217 x 217 client area, with
 * its own set of slot markers and lines.
 */
#include "ui/Frm3DZoom.h"

namespace velmora {

Frm3DZoom::Frm3DZoom()
    : FormWindow(QStringLiteral("frm3DZoom"), QStringLiteral("VELMORA (3D zoom)"), 741, 406, 217,
                 217) {
    pic3DZoom = placed(new PictureBox(201, 201, this), QStringLiteral("pic3DZoom"),
                       QRect(8, 8, 201, 201));
    Surface& zoom = pic3DZoom->surface();
    zoom.setBackColor(QColor(0xFF, 0xFF, 0xC0));
    zoom.setFont(japaneseFont(9.0, false));
    sha3Z = addSlotMarkers(zoom, "sha3Z", 7);
    linR = addSlotLines(zoom, "linR");
}

}  // namespace velmora
