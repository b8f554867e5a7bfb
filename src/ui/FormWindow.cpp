/*
 * Sets up the common look of a top-level window and steers two events. A close from the window
 * frame goes to onFrameClose if it is set, while a close() from the program is accepted. Enter
 * clicks the focused push button, or else the default one.
 */
#include "ui/FormWindow.h"

#include "ui/Controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>

namespace velmora {

namespace {

// The program icon lives in the program's folder; without it the desktop's
// default icon shows.
const char* const kIconFile = "velmora.png";

}  // namespace

FormWindow::FormWindow(const QString& name, const QString& caption, int left, int top,
                       int width, int height)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(formFont());
    if (QFileInfo::exists(QLatin1String(kIconFile))) {
        setWindowIcon(QIcon(QLatin1String(kIconFile)));
    }
    setFixedSize(width, height);
    move(left, top);
}

void FormWindow::setDefaultButton(QPushButton* button) {
    // The old button gives up its default mark first, so at most one button set through here
    // carries it; null just clears it.
    if (defaultButton_) {
        defaultButton_->setDefault(false);
    }
    defaultButton_ = button;
    if (button) {
        button->setDefault(true);
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // Only the window frame sends a spontaneous close; the program's own
    // close() calls go through.
    if (event->spontaneous() && onFrameClose) {
        // Ignored before the hook runs, so the window stays open unless the hook closes it. A
        // close() made by the hook is not spontaneous and does not come back here.
        event->ignore();
        onFrameClose();
        return;
    }
    event->accept();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused && isAncestorOf(focused) ? focused : defaultButton_;
        // With no button, or a hidden or disabled one, Enter falls through to the ordinary key
        // handling.
        if (target && target->isVisible() && target->isEnabled()) {
            target->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace velmora
