// A point of a picture surface in pixels, origin at the top left of the
// drawing area, y down; not rounded.
#pragma once

namespace velmora {

struct PicturePoint {
    double x = 0;
    double y = 0;
};

}  // namespace velmora
