/*
 * Supplies the helpers the windows are built from: click-reporting widgets, fonts, frames, colours
 * and the marker and line sets of a surface. The colour and font helpers read the control's
 * current palette or font, change a few entries and set it back, so other settings survive.
 * Because of that, they belong after a call that sets a whole new font or palette.
 */
#include "ui/Controls.h"

#include "ui/Palette.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPalette>

namespace velmora {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the label before the button is let go does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLineEdit::mousePressEvent(QMouseEvent* event) {
    // The base class handles the press first, so the cursor is already placed when the slots of
    // clicked() run.
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
}

QFont japaneseFont(double points, bool bold) {
    QFont font;
    // Qt tries the families in this order, so a system without the first falls through to the
    // next.
    font.setFamilies({QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont formFont() { return japaneseFont(9.0, true); }

QFont smallFont() { return japaneseFont(8.25, true); }

QString indexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption,
                     const QRect& geometry) {
    auto* frame = placed(new QGroupBox(caption, parent), QLatin1String(name), geometry);
    // The 7-pixel top margin lowers the border into the caption's height, and the title is
    // positioned in that margin.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid #a0a0a0; border-radius: 2px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"
        // A style sheet stops the window's font reaching the frame's options;
        // name it again so they keep the form's bold face.
        "QGroupBox > QRadioButton, QGroupBox > QScrollBar, QGroupBox > QLabel { font-weight: bold; }"));
    return frame;
}

void setTextColor(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    // The Disabled group is left alone, so a disabled control keeps the style's greyed text.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    control->setPalette(palette);
}

void setBackgroundColor(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    // Text boxes fill their background from Base and labels from Window, so both are set.
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Window, color);
    control->setPalette(palette);
    // A plain label paints no background of its own, so without this its Window colour would not
    // show.
    control->setAutoFillBackground(true);
}

void skipTextShaping(QWidget* control) {
    // Works on a copy of the current font, keeping face and size; a later setFont with a fresh
    // font would drop the strategy again.
    QFont font = control->font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    control->setFont(font);
}

// Slot number, index, name and colour agree: for the name sha3Z, slot 3 is element 3, called
// "sha3Z(3)", in markerColor(3).
std::array<Marker*, 9> addSlotMarkers(Surface& surface, const char* name, int size) {
    std::array<Marker*, 9> markers{};
    for (int i = 0; i < 9; ++i) {
        Marker* marker = surface.addMarker(indexedName(name, i));
        const QColor color = Palette::markerColor(i);
        const bool satellite = i >= 1 && i <= 5;
        marker->setShape(satellite ? Marker::Shape::Ellipse : Marker::Shape::RoundedRectangle);
        marker->setBorderColor(satellite ? color : QColor(Qt::black));
        marker->setFillColor(color);
        marker->setWidth(size);
        marker->setHeight(size);
        markers[static_cast<std::size_t>(i)] = marker;
    }
    return markers;
}

std::array<LineControl*, 9> addSlotLines(Surface& surface, const char* name) {
    std::array<LineControl*, 9> lines{};
    for (int i = 0; i < 9; ++i) {
        LineControl* line = surface.addLine(indexedName(name, i));
        line->setColor(Palette::markerColor(i));
        lines[static_cast<std::size_t>(i)] = line;
    }
    return lines;
}

}  // namespace velmora
