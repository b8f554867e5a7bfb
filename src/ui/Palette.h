// The program's colours: the 16-colour palette chosen by colour numbers and
// the marker colour of each slot.
#pragma once

#include <QColor>

namespace velmora {

class Palette {
public:
    // Colour number 0..15 (0 black, 1 navy, ..., 12 red, 15 white); any other
    // number gives black.
    static QColor color(int number);
    // Marker colour of index 0 (the Earth / reference point), 1..5 (satellites)
    // and 6..8 (extra points); any other index gives black.
    static QColor markerColor(int index);
};

}  // namespace velmora
