#include "ui/Raster.h"

#include <algorithm>
#include <cmath>

namespace velmora::raster {

namespace {

// Direct pixel access to a 32-bit image (RGB32 or premultiplied ARGB32; an
// opaque colour has the same bits in both).
class PixelWriter {
public:
    explicit PixelWriter(QImage& image)
        : bits_(reinterpret_cast<QRgb*>(image.bits())),
          stride_(image.bytesPerLine() / 4),
          width_(image.width()),
          height_(image.height()) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void put(int x, int y, QRgb rgb) {
        if (contains(x, y)) {
            *at(x, y) = rgb;
        }
    }
    int width() const { return width_; }
    int height() const { return height_; }
    std::ptrdiff_t stride() const { return stride_; }
    // The pixel at (x, y), which must be inside.
    QRgb* at(int x, int y) const { return bits_ + static_cast<std::ptrdiff_t>(y) * stride_ + x; }

private:
    QRgb* bits_;
    std::ptrdiff_t stride_;
    int width_;
    int height_;
};

// Clips the segment to the pixel-centre box [-1, w] x [-1, h] (Liang-Barsky);
// false when nothing of it lies inside. A segment with both ends in the box
// comes back as x1 + (x2 - x1), as the general case computes it.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, int w, int h) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const auto inBox = [w, h](double x, double y) { return x >= -1.0 && x <= w && y >= -1.0 && y <= h; };
    if (inBox(x1, y1) && inBox(x2, y2)) {
        x2 = x1 + dx;
        y2 = y1 + dy;
        return true;
    }
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + 1.0, w - x1, y1 + 1.0, h - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    const double sx = x1;
    const double sy = y1;
    x1 = sx + t0 * dx;
    y1 = sy + t0 * dy;
    x2 = sx + t1 * dx;
    y2 = sy + t1 * dy;
    return true;
}

// The Bresenham walk from (x, y) to (xEnd, yEnd), both included, one pixel
// per step of the longer axis; a dotted walk sets two pixels of every four.
// Unchecked, every pixel of the walk must be inside the image, and the walk
// goes straight through the scanlines.
template <bool kChecked, bool kDotted>
void walkSegment(PixelWriter& out, int x, int y, int xEnd, int yEnd, QRgb rgb) {
    const int dx = std::abs(xEnd - x);
    const int dy = -std::abs(yEnd - y);
    const int sx = x < xEnd ? 1 : -1;
    const int sy = y < yEnd ? 1 : -1;
    const std::ptrdiff_t rowStep = sy * out.stride();
    QRgb* pixel = kChecked ? nullptr : out.at(x, y);
    int err = dx + dy;
    const int steps = std::max(dx, -dy);
    for (int step = 0;; ++step) {
        if (!kDotted || (step & 3) < 2) {
            if constexpr (kChecked) {
                out.put(x, y, rgb);
            } else {
                *pixel = rgb;
            }
        }
        if (step == steps) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            if constexpr (kChecked) x += sx; else pixel += sx;
        }
        if (e2 <= dx) {
            err += dx;
            if constexpr (kChecked) y += sy; else pixel += rowStep;
        }
    }
}

// Whether local pixel (i, j) of a w x h box lies in the shape.
bool insideShape(RasterShape shape, int i, int j, int w, int h) {
    if (i < 0 || j < 0 || i >= w || j >= h) {
        return false;
    }
    switch (shape) {
    case RasterShape::Rectangle:
        return true;
    case RasterShape::Ellipse: {
        const double nx = (i + 0.5 - w / 2.0) / (w / 2.0);
        const double ny = (j + 0.5 - h / 2.0) / (h / 2.0);
        return nx * nx + ny * ny <= 1.0;
    }
    case RasterShape::RoundedRectangle: {
        const int r = (std::min(w, h) + 2) / 3;  // corner radius
        const int ci = i < r ? r - i : (i >= w - r ? i - (w - r) + 1 : 0);
        const int cj = j < r ? r - j : (j >= h - r ? j - (h - r) + 1 : 0);
        if (ci == 0 || cj == 0) {
            return true;
        }
        const double di = ci - 0.5;
        const double dj = cj - 0.5;
        return di * di + dj * dj <= static_cast<double>(r) * r;
    }
    }
    return false;
}

// The pixels of row j inside a w x h shape, as one run: every shape is
// convex and symmetric, so a row that has any has its middle pixel and the
// ends can be searched for from there. Empty (first > last) when none.
struct Run {
    int first;
    int last;
};
Run insideRun(RasterShape shape, int j, int w, int h) {
    const int middle = (w - 1) / 2;
    if (!insideShape(shape, middle, j, w, h)) return {0, -1};
    int outside = -1;  // the first is in (outside, inside]
    int inside = middle;
    while (inside - outside > 1) {
        const int i = outside + (inside - outside) / 2;
        (insideShape(shape, i, j, w, h) ? inside : outside) = i;
    }
    const int first = inside;
    inside = middle;  // the last is in [inside, outside)
    outside = w;
    while (outside - inside > 1) {
        const int i = inside + (outside - inside) / 2;
        (insideShape(shape, i, j, w, h) ? inside : outside) = i;
    }
    return {first, inside};
}

}  // namespace

void drawShape(QImage& image, const ShapeBox& m) {
    PixelWriter out(image);
    const int left = toPixel(m.left);
    const int top = toPixel(m.top);
    const int w = toPixel(m.width);
    const int h = toPixel(m.height);
    if (w <= 0 || h <= 0) {
        return;
    }
    const int bw = m.borderWidth;
    const int iFrom = std::max(0, -left);
    const int iLast = std::min(w, out.width() - left) - 1;
    const int jFrom = std::max(0, -top);
    const int jTo = std::min(h, out.height() - top);
    const auto put = [&](int j, int from, int to, QRgb rgb) {
        for (int i = std::max(from, iFrom); i <= std::min(to, iLast); ++i) out.put(left + i, top + j, rgb);
    };
    for (int j = jFrom; j < jTo; ++j) {
        const Run shape = insideRun(m.shape, j, w, h);
        if (shape.first > shape.last) continue;
        // The interior, in the shape's columns; with no border all of it.
        Run interior{shape.first, shape.last};
        if (bw > 0) {
            interior = insideRun(m.shape, j - bw, w - 2 * bw, h - 2 * bw);
            interior.first += bw;
            interior.last += bw;
        }
        if (interior.first > interior.last) {
            put(j, shape.first, shape.last, m.border);
            continue;
        }
        put(j, shape.first, std::min(shape.last, interior.first - 1), m.border);
        if (m.filled) put(j, std::max(shape.first, interior.first), std::min(shape.last, interior.last), m.fill);
        put(j, std::max(shape.first, interior.last + 1), shape.last, m.border);
    }
}

double clampCoordinate(double v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }

int toPixel(double v) { return static_cast<int>(std::nearbyint(clampCoordinate(v))); }

QRgb opaque(const QColor& color) { return color.rgb() | 0xFF000000u; }

void putPixel(QImage& image, double x, double y, QRgb rgb) {
    PixelWriter out(image);
    out.put(toPixel(x), toPixel(y), rgb);
}

void drawSegment(QImage& image, double x1, double y1, double x2, double y2, QRgb rgb, bool dotted) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        return;
    }
    x1 = clampCoordinate(x1);
    y1 = clampCoordinate(y1);
    x2 = clampCoordinate(x2);
    y2 = clampCoordinate(y2);
    PixelWriter out(image);
    if (!clipSegment(x1, y1, x2, y2, out.width(), out.height())) {
        return;
    }
    // The clipped ends are within a pixel of the image, so they need no clamp.
    const int x = static_cast<int>(std::nearbyint(x1));
    const int y = static_cast<int>(std::nearbyint(y1));
    const int xEnd = static_cast<int>(std::nearbyint(x2));
    const int yEnd = static_cast<int>(std::nearbyint(y2));
    // The walk stays in the box of its ends: with both ends inside, every
    // pixel is.
    if (out.contains(x, y) && out.contains(xEnd, yEnd)) {
        (dotted ? walkSegment<false, true> : walkSegment<false, false>)(out, x, y, xEnd, yEnd, rgb);
    } else {
        (dotted ? walkSegment<true, true> : walkSegment<true, false>)(out, x, y, xEnd, yEnd, rgb);
    }
}

bool fillTriangle(QImage& image, double x1, double y1, double x2, double y2, double x3, double y3, QRgb rgb) {
    x1 = clampCoordinate(x1);
    y1 = clampCoordinate(y1);
    x2 = clampCoordinate(x2);
    y2 = clampCoordinate(y2);
    x3 = clampCoordinate(x3);
    y3 = clampCoordinate(y3);
    const double area = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
    if (area == 0.0) {
        return false;
    }
    // Edge functions taken with the triangle's own turning sense, so that
    // inside is >= 0 for all three whichever way the corners run.
    const double sense = area > 0.0 ? 1.0 : -1.0;
    const double xs[3] = {x1, x2, x3};
    const double ys[3] = {y1, y2, y3};
    auto edge = [&](int i, double px, double py) {
        const int j = (i + 1) % 3;
        return sense * ((xs[j] - xs[i]) * (py - ys[i]) - (ys[j] - ys[i]) * (px - xs[i]));
    };
    auto inside = [&](int px, int py) {
        return edge(0, px, py) >= 0.0 && edge(1, px, py) >= 0.0 && edge(2, px, py) >= 0.0;
    };
    PixelWriter out(image);
    const int xFrom = std::max(0, static_cast<int>(std::ceil(std::min({x1, x2, x3}))));
    const int xTo = std::min(out.width() - 1, static_cast<int>(std::floor(std::max({x1, x2, x3}))));
    const int yFrom = std::max(0, static_cast<int>(std::ceil(std::min({y1, y2, y3}))));
    const int yTo = std::min(out.height() - 1, static_cast<int>(std::floor(std::max({y1, y2, y3}))));
    // Along a row each edge function is linear in x: where it is zero,
    // x = a + b y, bounds the span from the left (rising edge function) or
    // from the right. The span found that way is then settled pixel by pixel
    // with the exact test, so rounding can neither add nor drop a pixel.
    struct Bound {
        double a = 0, b = 0;
        int side = 0;  // +1 bounds from the left, -1 from the right, 0 a row edge
    } bounds[3];
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const double slope = -sense * (ys[j] - ys[i]);  // d edge / d x
        if (slope == 0.0) continue;
        const double dxdy = sense * (xs[j] - xs[i]);    // d edge / d y
        bounds[i] = {xs[i] + dxdy * ys[i] / slope, -dxdy / slope, slope > 0.0 ? 1 : -1};
    }
    for (int py = yFrom; py <= yTo; ++py) {
        double lo = xFrom;
        double hi = xTo;
        for (int i = 0; i < 3; ++i) {
            const double x = bounds[i].a + bounds[i].b * py;
            if (bounds[i].side > 0) {
                lo = std::max(lo, x);
            } else if (bounds[i].side < 0) {
                hi = std::min(hi, x);
            }
        }
        int left = std::max(xFrom, static_cast<int>(std::ceil(std::min(lo, hi + 1.0))) - 1);
        int right = std::min(xTo, static_cast<int>(std::floor(hi)) + 1);
        while (left <= right && !inside(left, py)) ++left;
        while (right >= left && !inside(right, py)) --right;
        for (int px = left; px <= right; ++px) out.put(px, py, rgb);
    }
    return true;
}

void drawCircle(QImage& image, double x, double y, double radius, QRgb outline, QRgb fill) {
    x = clampCoordinate(x);
    y = clampCoordinate(y);
    radius = std::min(radius, kCoordinateLimit);
    // A pixel belongs to the circle when its centre lies within r + 1/4 px
    // or so (r^2 + r/2), which gives round dots at radius 1 and 2.
    const double limit = radius * radius + radius / 2.0;
    auto inside = [&](int px, int py) {
        const double dx = px - x;
        const double dy = py - y;
        return dx * dx + dy * dy <= limit;
    };
    PixelWriter out(image);
    const int xFrom = std::max(0, static_cast<int>(std::floor(x - radius - 1.0)));
    const int xTo = std::min(out.width() - 1, static_cast<int>(std::ceil(x + radius + 1.0)));
    const int yFrom = std::max(0, static_cast<int>(std::floor(y - radius - 1.0)));
    const int yTo = std::min(out.height() - 1, static_cast<int>(std::ceil(y + radius + 1.0)));
    for (int py = yFrom; py <= yTo; ++py) {
        for (int px = xFrom; px <= xTo; ++px) {
            if (!inside(px, py)) {
                continue;
            }
            const bool edge = !inside(px - 1, py) || !inside(px + 1, py) ||
                              !inside(px, py - 1) || !inside(px, py + 1);
            out.put(px, py, edge ? outline : fill);
        }
    }
}

}  // namespace velmora::raster
