// A state as after an element load (constants, map centre 302.5 x 150.5, the
// slot colours) and the map surface with its nine markers as the orbit
// window makes them, without a window.
#pragma once

#include <QColor>
#include <QImage>

#include <cmath>

#include "map/MapMarkers.h"
#include "map/MapProjection.h"
#include "run/LoadDefaults.h"
#include "run/ProgramState.h"
#include "ui/Controls.h"
#include "ui/Surface.h"

namespace velmora::testing {

inline ProgramState loadedState() {
    ProgramState state;
    finishCatalogLoad(state);
    return state;
}

constexpr QRgb kMapBack = 0xFFFFFFFF;  // white, so every colour of the palette shows

struct MapSurface {
    Surface picMap{605, 301};
    MapMarkers shaMap = addSlotMarkers(picMap, "shaMap", 7);

    MapSurface() {
        picMap.setBackColor(QColor(kMapBack));
        picMap.setFillColor(Qt::black);
    }

    QRgb at(int x, int y) { return picMap.render().pixel(x, y) | 0xFF000000u; }

    // Whether a pixel within one of the map point (rounded) has the colour.
    bool drawnNear(const MapPoint& p, QRgb colour) {
        const int cx = static_cast<int>(std::lround(p.x));
        const int cy = static_cast<int>(std::lround(p.y));
        for (int y = cy - 1; y <= cy + 1; ++y) {
            for (int x = cx - 1; x <= cx + 1; ++x) {
                if (x >= 0 && y >= 0 && x < picMap.width() && y < picMap.height() &&
                    at(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
};

}  // namespace velmora::testing
