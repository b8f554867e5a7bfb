// Building blocks for the windows: the program's fonts, controls placed with
// their names and pixel geometry, and the marker and line sets of the slots.
#pragma once

#include "ui/Surface.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>

#include <array>

class QGroupBox;

namespace velmora {

// A label that reports clicks (the Click event of a label).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A text box that reports clicks as well as edits.
class ClickLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The Japanese proportional Gothic face at a size in points.
QFont japaneseFont(double points, bool bold);
// 9 pt bold, every window's default.
QFont formFont();
// 8.25 pt bold, labels marked small.
QFont smallFont();

// "name(i)", the object name of element i of a control array.
QString indexedName(const char* name, int index);

// Gives a control its name and its place in pixels of its parent.
template <class Control>
Control* placed(Control* control, const QString& name, const QRect& geometry) {
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// A frame whose caption sits on its top border, so that controls placed
// 16 pixels down are inside it.
QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption,
                     const QRect& geometry);

// Text colour of a label, button, option, check box, text box or list.
void setTextColor(QWidget* control, const QColor& color);
// Background of a text box or label.
void setBackgroundColor(QWidget* control, const QColor& color);
// For a control whose text is rewritten on every update: its font skips text
// shaping, which digits, kana and kanji do not need and which costs most of
// laying out and measuring the text.
void skipTextShaping(QWidget* control);

// The nine markers of the slot arrays (sha3D, sha3Z, shaMap, shaSV), size x
// size pixels, hidden: 0 and 6..8 rounded squares with a black border, 1..5
// circles bordered in their fill colour; colours of Palette::markerColor.
std::array<Marker*, 9> addSlotMarkers(Surface& surface, const char* name, int size);
// The nine hidden line controls linR(0..8) in the slot colours.
std::array<LineControl*, 9> addSlotLines(Surface& surface, const char* name);

}  // namespace velmora
