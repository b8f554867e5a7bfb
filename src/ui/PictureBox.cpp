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
    // A new picture leaves the border as it is: only the drawing area is repainted.
    connect(surface_, &Surface::changed, this, [this] { update(contentsRect()); });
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
    painter.drawImage(contentsRect().topLeft(), surface_->render());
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
