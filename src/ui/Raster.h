// The surface's raster routines on a 32-bit image (RGB32 or premultiplied
// ARGB32), no QObject: points, Bresenham lines, filled triangles, circles and
// the marker shapes. Coordinates are pixels, origin top left, y down, a
// pixel's centre at whole coordinates; nothing is antialiased. Finite
// coordinates are clamped to a safe range before any conversion to int.
#pragma once

#include <QColor>
#include <QImage>

namespace velmora::raster {

// Coordinates beyond this are clamped: far outside any picture, still exact
// in double, and their squares stay finite.
inline constexpr double kCoordinateLimit = 1.0e7;

double clampCoordinate(double v);
// Rounds a clamped coordinate to a pixel index, halves to even like every
// real-to-integer conversion of the program.
int toPixel(double v);
QRgb opaque(const QColor& color);

// One pixel at finite (x, y), nothing outside the image.
void putPixel(QImage& image, double x, double y, QRgb rgb);
// Bresenham line including both ends, skipped when a coordinate is not
// finite; a dotted line shows two pixels of every four.
void drawSegment(QImage& image, double x1, double y1, double x2, double y2, QRgb rgb, bool dotted);
// Every pixel whose centre lies inside the triangle of finite corners or on
// its edges; false (nothing drawn) when it has no area.
bool fillTriangle(QImage& image, double x1, double y1, double x2, double y2, double x3, double y3, QRgb rgb);
// A circle of finite centre and radius >= 0: outline pixels in `outline`,
// the inside in `fill`.
void drawCircle(QImage& image, double x, double y, double radius, QRgb outline, QRgb fill);

enum class RasterShape { Rectangle, RoundedRectangle, Ellipse };

// A shape filling its box, with a border drawn inside the box; an unfilled
// one shows only its border.
struct ShapeBox {
    RasterShape shape = RasterShape::Rectangle;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    int borderWidth = 1;
    QRgb border = 0;
    QRgb fill = 0;
    bool filled = true;
};
void drawShape(QImage& image, const ShapeBox& box);

}  // namespace velmora::raster
