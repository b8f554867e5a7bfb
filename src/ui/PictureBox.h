// Shows a Surface inside a 2-pixel sunken border and passes pointer moves and
// key presses on to its owner. The drawing area is the outer size less 4.
// A changed picture is repainted once the drawing of the moment is done, and
// only where its pixels changed: most of a map or a globe stays the same from
// one update to the next.
#pragma once

#include "ui/Surface.h"

#include <QFrame>

namespace velmora {

class PictureBox : public QFrame {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;

    PictureBox(int outerWidth, int outerHeight, QWidget* parent = nullptr);

    Surface& surface() { return *surface_; }
    const Surface& surface() const { return *surface_; }

    // Places a control on the drawing area (coordinates of the drawing area).
    void placeChild(QWidget* child, int x, int y, int width, int height);

    // A pointer readout: the tooltip becomes `text`, shown at once beside the
    // pointer at (x, y) (drawing-area pixels) so that it follows the pointer
    // while it moves; an empty text hides it.
    void setPointerToolTip(double x, double y, const QString& text);

signals:
    // Pointer position in drawing-area pixels.
    void pointerMoved(double x, double y);
    // The character typed (empty keys such as Shift are not passed on).
    void keyPressed(const QString& character);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Repaints the parts of the picture that changed since the last time.
    void showChanges();

    Surface* surface_;
    bool showQueued_ = false;
};

}  // namespace velmora
