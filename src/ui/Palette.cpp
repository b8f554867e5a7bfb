/*
 * Looks colours up in two fixed tables and answers black for a number outside the table, so
 * callers need no range check of their own.
 */
#include "ui/Palette.h"

#include <array>

namespace velmora {

namespace {

// The entries have no alpha byte; QColor ignores the alpha of a QRgb and makes each of them
// opaque.
constexpr std::array<QRgb, 16> kPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

constexpr std::array<QRgb, 9> kMarkerColors = {
    0x00C000, 0xFF0000, 0x0000FF, 0xFF00FF, 0x404040, 0x00C0C0, 0xFFFF00, 0xFF8000, 0xFF0000,
};

}  // namespace

QColor Palette::color(int number) {
    if (number < 0 || number >= static_cast<int>(kPalette.size())) {
        return QColor(Qt::black);
    }
    return QColor(kPalette[static_cast<std::size_t>(number)]);
}

QColor Palette::markerColor(int index) {
    if (index < 0 || index >= static_cast<int>(kMarkerColors.size())) {
        return QColor(Qt::black);
    }
    return QColor(kMarkerColors[static_cast<std::size_t>(index)]);
}

}  // namespace velmora
