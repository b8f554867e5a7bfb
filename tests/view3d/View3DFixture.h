// A state as after an element load (constants, the 3D and zoom geometry of
// 301- and 197-pixel pictures, the slot colours) and the two pictures of the
// 3D views with their markers and radius lines, without a window.
#pragma once

#include <QColor>
#include <QImage>

#include <functional>

#include "run/LoadDefaults.h"
#include "run/ProgramState.h"
#include "ui/Palette.h"
#include "ui/Surface.h"

namespace velmora::testing {

constexpr QRgb kPic3DBack = 0xFFFFFFFF;
constexpr QRgb kZoomBack = 0xFFFFFFC0;
inline QRgb paletteRgb(int number) { return Palette::color(number).rgb() | 0xFF000000u; }

inline ProgramState loadedViewState() {
    ProgramState state;
    finishCatalogLoad(state);
    return state;
}

struct ViewPictures {
    Surface pic3D{301, 301};
    Surface pic3DZoom{197, 197};

    ViewPictures() {
        pic3D.setBackColor(QColor(kPic3DBack));
        pic3DZoom.setBackColor(QColor(kZoomBack));
    }
};

inline QRgb pixelAt(Surface& s, int x, int y) { return s.render().pixel(x, y) | 0xFF000000u; }

// Pixels of the picture for which `keep(x, y, colour)` holds.
inline int countPixels(Surface& s, const std::function<bool(int, int, QRgb)>& keep) {
    const QImage& image = s.render();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (keep(x, y, image.pixel(x, y) | 0xFF000000u)) ++n;
        }
    }
    return n;
}

}  // namespace velmora::testing
