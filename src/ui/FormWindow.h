// What every window of the program shares: fixed client size, position,
// caption, font and icon; Enter pressing the default button; and a hook for
// closing through the window frame.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QPushButton;

namespace velmora {

class FormWindow : public QWidget {
    Q_OBJECT
public:
    // Creates the window hidden at (left, top) with a client area of
    // width x height pixels.
    FormWindow(const QString& name, const QString& caption, int left, int top, int width,
               int height);

    // Called when the user closes the window through its frame; the window
    // then stays as it is and the caller decides. Unset, the window hides.
    std::function<void()> onFrameClose;

    // The button that Enter presses when the focus is not on another button.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return defaultButton_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* defaultButton_ = nullptr;
};

}  // namespace velmora
