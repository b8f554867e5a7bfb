#include "ui/PictureBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace velmora {

PictureBox::PictureBox(int outerWidth, int outerHeight, QWidget* parent)
    : QFrame(parent),
      surface_(new Surface(outerWidth - 2 * kBorder, outerHeight - 2 * kBorder, this)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setFixedSize(outerWidth, outerHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // The border and the picture cover every pixel, so nothing behind is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The box is painted whole when it is shown; its changes count from here.
    surface_->takeChanges();
    // The surface tells of its first change; the rest of the update's drawing
    // follows before the event loop runs the queued call.
    connect(surface_, &Surface::changed, this, [this] {
        if (showQueued_) return;
        showQueued_ = true;
        QMetaObject::invokeMethod(this, &PictureBox::showChanges, Qt::QueuedConnection);
    });
}

void PictureBox::showChanges() {
    showQueued_ = false;
    // A hidden picture is composed when it is shown and painted whole then.
    if (!isVisible()) return;
    const QRegion changes = surface_->takeChanges();
    if (!changes.isEmpty()) update(changes.translated(contentsRect().topLeft()));
}

void PictureBox::placeChild(QWidget* child, int x, int y, int width, int height) {
    child->setParent(this);
    child->setGeometry(x + kBorder, y + kBorder, width, height);
}

void PictureBox::setPointerToolTip(double x, double y, const QString& text) {
    setToolTip(text);
    if (!isVisible()) return;
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const QPoint at(static_cast<int>(x) + kBorder, static_cast<int>(y) + kBorder);
    QToolTip::showText(mapToGlobal(at), text, this);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
    QPainter painter(this);
    const QImage& picture = surface_->render();
    const QPoint origin = contentsRect().topLeft();
    for (const QRect& part : event->region()) {
        const QRect source = part.translated(-origin).intersected(picture.rect());
        if (source.isEmpty()) continue;
        // Clipped to one rectangle Qt copies the rows straight; under the
        // paint's many-rectangle clip it blends span by span and hands tall
        // parts to worker threads, two thread switches a part on every update.
        const QRect target = source.translated(origin);
        painter.setClipRect(target);
        painter.drawImage(target.topLeft(), picture, source);
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position() - contentsRect().topLeft();
    emit pointerMoved(at.x(), at.y());
    QFrame::mouseMoveEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape stay with the window (its default button).
    const bool windowKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_Escape;
    if (!windowKey && !event->text().isEmpty()) {
        emit keyPressed(event->text());
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

}  // namespace velmora
