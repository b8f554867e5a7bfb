#include "app/WindowLayout.h"

#include <QWidget>

#include "platform/Numbers.h"

namespace velmora {

namespace {

// Positions are whole pixels on screen; twips only in the placement rules.
int toPixels(int twips) { return roundToInt16(static_cast<double>(twips) / kTwipsPerPixel); }

WindowFrame frameOf(const QWidget& window) {
    // pos() and frameGeometry() are the outer window, frame included, as
    // a window's left, top, width and height are everywhere in the program.
    const QRect outer = window.frameGeometry();
    const bool normal = !(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    return {window.pos().x() * kTwipsPerPixel, window.pos().y() * kTwipsPerPixel,
            outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel, normal};
}

}  // namespace

void recordHomePositions(WindowHomes& home, const PlacedWidgets& windows) {
    for (std::size_t k = 0; k < windows.size(); ++k) {
        home[1][k] = roundToInt16(windows[k]->pos().x() * double{kTwipsPerPixel});
        home[2][k] = roundToInt16(windows[k]->pos().y() * double{kTwipsPerPixel});
    }
}

void winpos(const WindowHomes& home, const PlacedWidgets& windows, bool tiled) {
    WindowFrames current{};
    for (std::size_t k = 0; k < windows.size(); ++k) current[k] = frameOf(*windows[k]);
    const WindowFrames placed = winpos(home, current, tiled);
    for (PlacedWindow k : kPlacementOrder) {
        if (!placed[k].normal) continue;
        windows[k]->move(toPixels(placed[k].left), toPixels(placed[k].top));
    }
    QWidget* zoom = windows[k3DZoom];
    if (zoom->isVisible()) {
        zoom->activateWindow();
        zoom->setFocus();
    }
}

}  // namespace velmora
