/*
 * Drawing goes into a transparent layer whose used extent is remembered, while setters on the
 * surface, its markers and its line controls just store values and call markChanged(). Nothing is
 * composed until render() or takeChanges() finds the surface dirty. compose() then restores the
 * background where something was or will be shown, puts the drawing and the controls over it, and
 * has noteChanges() compare the result with the previous frame. Code that writes to the drawing
 * layer has to report its extent through noteDrawn(), or its pixels may never reach the frame.
 */
#include "ui/Surface.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "ui/Raster.h"

namespace velmora {

namespace {

using raster::clampCoordinate;
using raster::kCoordinateLimit;
using raster::opaque;

bool finite(double a) { return std::isfinite(a); }

// The smallest box holding both, an empty box holding nothing.
QRect united(const QRect& a, const QRect& b) {
    // QRect::united() sets aside only null rectangles, so an empty one that still has a position
    // would stretch the result. Two empty boxes give a null one.
    if (a.isEmpty()) return b.isEmpty() ? QRect() : b;
    if (b.isEmpty()) return a;
    return a.united(b);
}

raster::RasterShape rasterShape(Marker::Shape shape) {
    switch (shape) {
    case Marker::Shape::Rectangle: return raster::RasterShape::Rectangle;
    case Marker::Shape::RoundedRectangle: return raster::RasterShape::RoundedRectangle;
    case Marker::Shape::Ellipse: return raster::RasterShape::Ellipse;
    }
    // Reached only by a value outside the enumeration. With no default label, a compiler can warn
    // when a new shape lacks its case.
    return raster::RasterShape::Rectangle;
}

QFont defaultSurfaceFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
    // At 96 dots per inch this is 8.25 * 96 / 72 = 11 pixels.
    font.setPointSizeF(8.25);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

// ---- Marker ----

Marker::Marker(Surface& surface) : QObject(&surface), surface_(surface) {}

void Marker::changed() { surface_.markChanged(); }

void Marker::setShape(Shape shape) {
    shape_ = shape;
    changed();
}

void Marker::setLeft(double left) {
    if (finite(left)) {
        left_ = clampCoordinate(left);
        changed();
    }
}

void Marker::setTop(double top) {
    if (finite(top)) {
        top_ = clampCoordinate(top);
        changed();
    }
}

void Marker::setWidth(double width) {
    if (finite(width)) {
        // A negative width becomes 0, so left + width is never left of the marker's left edge, as
        // controlsBox() needs.
        width_ = std::clamp(width, 0.0, kCoordinateLimit);
        changed();
    }
}

void Marker::setHeight(double height) {
    if (finite(height)) {
        height_ = std::clamp(height, 0.0, kCoordinateLimit);
        changed();
    }
}

// Each coordinate is checked by itself: with a NaN left and a finite top, only the top moves.
void Marker::move(double left, double top) {
    setLeft(left);
    setTop(top);
}

void Marker::setVisible(bool visible) {
    visible_ = visible;
    changed();
}

void Marker::setBorderColor(const QColor& color) {
    borderColor_ = color;
    changed();
}

void Marker::setFillColor(const QColor& color) {
    fillColor_ = color;
    changed();
}

void Marker::setFilled(bool filled) {
    filled_ = filled;
    changed();
}

void Marker::setBorderWidth(int pixels) {
    borderWidth_ = std::clamp(pixels, 0, 64);
    changed();
}

// ---- LineControl ----

LineControl::LineControl(Surface& surface) : QObject(&surface), surface_(surface) {}

void LineControl::changed() { surface_.markChanged(); }

void LineControl::setPoints(double x1, double y1, double x2, double y2) {
    // All four values are checked before the first is stored, so a line never mixes old and new
    // end points.
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2)) {
        return;
    }
    x1_ = clampCoordinate(x1);
    y1_ = clampCoordinate(y1);
    x2_ = clampCoordinate(x2);
    y2_ = clampCoordinate(y2);
    changed();
}

void LineControl::setVisible(bool visible) {
    visible_ = visible;
    changed();
}

void LineControl::setColor(const QColor& color) {
    color_ = color;
    changed();
}

void LineControl::setDotted(bool dotted) {
    dotted_ = dotted;
    changed();
}

// ---- Surface ----

Surface::Surface(int width, int height, QObject* parent)
    : QObject(parent),
      size_(std::max(width, 1), std::max(height, 1)),
      font_(defaultSurfaceFont()),
      background_(size_, QImage::Format_RGB32),
      drawing_(size_, QImage::Format_ARGB32_Premultiplied),
      frame_(size_, QImage::Format_RGB32),
      previousFrame_(size_, QImage::Format_RGB32),
      changes_(frame_.rect()) {
    // A new QImage holds undefined pixels, so the two images read before they are fully written
    // are filled here. The first compose() writes the background and the frame completely.
    drawing_.fill(Qt::transparent);
    previousFrame_.fill(Qt::black);
}

void Surface::markChanged() {
    // The flag is set before the signal goes out, so a slot that calls render() leaves the surface
    // unmarked and the next change is announced again. A new surface starts dirty and emits
    // nothing until its first render().
    if (!dirty_) {
        dirty_ = true;
        emit changed();
    }
}

void Surface::setBackColor(const QColor& color) {
    backColor_ = color;
    backgroundChanged_ = true;
    markChanged();
}

bool Surface::loadPicture(const QString& path) {
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull()) {
        return false;
    }
    setPicture(picture);
    return true;
}

void Surface::setPicture(const QImage& picture) {
    // Background and frame share this format. A null picture stays null through the conversion and
    // leaves the plain background colour.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    backgroundChanged_ = true;
    markChanged();
}

void Surface::clear() {
    // Only a drawing drawn on since the last clear can be other than transparent.
    if (drawnLeft_ <= drawnRight_) {
        // Emptying the extent does not lose the old place: shownBox_ still covers it, and the next
        // compose() brings the background back there.
        drawing_.fill(Qt::transparent);
        drawnLeft_ = drawnTop_ = kNone;
        drawnRight_ = drawnBottom_ = -kNone;
    }
    markChanged();
}

void Surface::setPixel(double x, double y, const QColor& color) {
    if (!finite(x) || !finite(y)) {
        return;
    }
    raster::putPixel(drawing_, x, y, opaque(color));
    noteDrawn(x, y, x, y);
    markChanged();
}

void Surface::line(double x1, double y1, double x2, double y2, const QColor& color) {
    raster::drawSegment(drawing_, x1, y1, x2, y2, opaque(color), false);
    // An infinite coordinate would stretch the extent until the next clear(), although
    // drawSegment() draws nothing for it.
    if (finite(x1) && finite(y1) && finite(x2) && finite(y2)) {
        noteDrawn(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    }
    markChanged();
}

void Surface::triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                       const QColor& color) {
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2) || !finite(x3) || !finite(y3)) {
        return;
    }
    // Without area no pixel was set, so neither the extent nor the frame needs to change.
    if (!raster::fillTriangle(drawing_, x1, y1, x2, y2, x3, y3, opaque(color))) {
        return;
    }
    noteDrawn(std::min({x1, x2, x3}), std::min({y1, y2, y3}), std::max({x1, x2, x3}), std::max({y1, y2, y3}));
    markChanged();
}

void Surface::circle(double x, double y, double radius, const QColor& color) {
    if (!finite(x) || !finite(y) || !finite(radius) || radius < 0.0) {
        return;
    }
    raster::drawCircle(drawing_, x, y, radius, opaque(color), opaque(fillColor_));
    // One pixel more than the radius leaves room for rounding of the outline: centre 10 and radius
    // 3 give 6 to 14.
    noteDrawn(x - radius - 1.0, y - radius - 1.0, x + radius + 1.0, y + radius + 1.0);
    markChanged();
}

void Surface::setFillColor(const QColor& color) {
    // Circles already drawn keep their colour, so there is nothing to recompose.
    fillColor_ = color;
}

void Surface::text(double x, double y, const QString& text, const QColor& color) {
    if (!finite(x) || !finite(y) || text.isEmpty()) {
        return;
    }
    QPainter painter(&drawing_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(color);
    const QFontMetricsF metrics(font_, &drawing_);
    // drawText() places the baseline, so the ascent is added to make y the top: y 20 with an
    // ascent of 11 draws at 31.
    const QPointF baseline(clampCoordinate(x), clampCoordinate(y) + metrics.ascent());
    painter.drawText(baseline, text);
    // The text's ink, with a line's height of room on every side for glyphs
    // that reach beyond their advance or the font's ascent and descent.
    const QRectF ink = metrics.boundingRect(text).translated(baseline);
    const double room = metrics.height();
    noteDrawn(std::min(ink.left(), baseline.x()) - room, ink.top() - room,
              std::max(ink.right(), baseline.x() + metrics.horizontalAdvance(text)) + room, ink.bottom() + room);
    markChanged();
}

void Surface::setFont(const QFont& font) {
    font_ = font;
    // The caller's font may carry another strategy, so antialiasing is switched off again.
    font_.setStyleStrategy(QFont::NoAntialias);
}

Marker* Surface::addMarker(const QString& name) {
    auto* marker = new Marker(*this);
    marker->setObjectName(name);
    markers_.push_back(marker);
    markChanged();
    return marker;
}

LineControl* Surface::addLine(const QString& name) {
    auto* line = new LineControl(*this);
    line->setObjectName(name);
    lines_.push_back(line);
    markChanged();
    return line;
}

const QImage& Surface::render() {
    if (dirty_) {
        compose();
        dirty_ = false;
    }
    return frame_;
}

QRegion Surface::takeChanges() {
    // Changes gathered by earlier render() calls are still in the region, so none is lost between
    // two calls. A second call with no change in between returns an empty region.
    render();
    return std::exchange(changes_, QRegion());
}

void Surface::compose() {
    if (backgroundChanged_) {
        background_.fill(backColor_);
        if (!picture_.isNull()) {
            QPainter painter(&background_);
            // The picture is not scaled: a larger one is cut off, a smaller one leaves the
            // background colour at the right and bottom.
            painter.drawImage(0, 0, picture_);
        }
        backgroundChanged_ = false;
        // The old frame no longer matches the new background anywhere, so all of it is copied
        // again.
        shownBox_ = frame_.rect();
    }
    // Outside what was shown and what is to be shown, the frame already is
    // the background; inside, the background comes back and the drawing goes
    // over it where it may have something.
    const QRect drawn = drawnBox();
    const QRect showing = united(drawn, controlsBox());
    // The old box is needed as well as the new one, or a moved control would leave its image
    // behind. A marker 8 wide moved from left 10 to 50 has boxes 9 to 19 and 49 to 59, so columns
    // 9 to 59 are redone.
    const QRect redo = united(shownBox_, showing);
    const uchar* back = background_.constBits();
    uchar* bits = frame_.bits();
    for (int row = redo.top(); row <= redo.bottom(); ++row) {
        // One offset serves both images because they have the same size and format, with 4 bytes
        // to a pixel.
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(row) * frame_.bytesPerLine() + redo.left() * 4;
        std::memcpy(bits + at, back + at, static_cast<std::size_t>(redo.width()) * 4);
    }
    if (!drawn.isEmpty()) {
        QPainter painter(&frame_);
        painter.drawImage(drawn.topLeft(), drawing_, drawn);
    }
    shownBox_ = showing;
    drawControls();
    noteChanges(redo);
}

void Surface::noteChanges(const QRect& area) {
    if (area.isEmpty()) return;
    const int stride = frame_.bytesPerLine();
    const uchar* now = frame_.constBits();
    uchar* before = previousFrame_.bits();
    // Tiles lie on a grid fixed at the origin, not at the area: x 30 to 70 touches tiles 0 to 2,
    // and an area starting at row 20 begins with the band at 16.
    const int firstTile = area.left() / kChangeTile;
    const int lastTile = area.right() / kChangeTile;
    std::vector<char> changedTiles(static_cast<std::size_t>(lastTile - firstTile + 1));
    for (int bandTop = area.top() / kChangeBand * kChangeBand; bandTop <= area.bottom(); bandTop += kChangeBand) {
        std::fill(changedTiles.begin(), changedTiles.end(), 0);
        const int top = std::max(bandTop, area.top());
        const int bottom = std::min(bandTop + kChangeBand - 1, area.bottom());
        for (int row = top; row <= bottom; ++row) {
            for (int tile = firstTile; tile <= lastTile; ++tile) {
                const int left = std::max(tile * kChangeTile, area.left());
                const int right = std::min(tile * kChangeTile + kChangeTile - 1, area.right());
                const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(row) * stride + left * 4;
                const auto bytes = static_cast<std::size_t>(right - left + 1) * 4;
                // Copying just the differing pieces keeps previousFrame_ equal to the frame after
                // each pass. Pixels outside the area were not touched by compose() and need no
                // comparison.
                if (std::memcmp(now + at, before + at, bytes) != 0) {
                    std::memcpy(before + at, now + at, bytes);
                    changedTiles[static_cast<std::size_t>(tile - firstTile)] = 1;
                }
            }
        }
        // Runs of changed tiles become one rectangle each.
        for (int tile = firstTile; tile <= lastTile;) {
            if (!changedTiles[static_cast<std::size_t>(tile - firstTile)]) {
                ++tile;
                continue;
            }
            const int runStart = tile;
            while (tile <= lastTile && changedTiles[static_cast<std::size_t>(tile - firstTile)]) ++tile;
            // Tiles 1 and 2 changed give x 32 and width 64. The cut matters at the right and
            // bottom edges, where a tile may reach past the frame.
            changes_ += QRect(runStart * kChangeTile, bandTop, (tile - runStart) * kChangeTile, kChangeBand)
                            .intersected(frame_.rect());
        }
    }
}

QRect Surface::controlsBox() const {
    QRect box;
    for (const LineControl* line : lines_) {
        if (line->isVisible()) {
            box = united(box, boxAround(std::min(line->x1(), line->x2()), std::min(line->y1(), line->y2()),
                                        std::max(line->x1(), line->x2()), std::max(line->y1(), line->y2())));
        }
    }
    for (const Marker* m : markers_) {
        if (m->isVisible()) {
            box = united(box, boxAround(m->left(), m->top(), m->left() + m->width(), m->top() + m->height()));
        }
    }
    return box;
}

QRect Surface::drawnBox() const {
    if (drawnRight_ < drawnLeft_) return {};
    return boxAround(drawnLeft_, drawnTop_, drawnRight_, drawnBottom_);
}

QRect Surface::boxAround(double left, double top, double right, double bottom) const {
    const auto low = [](double v) { return static_cast<int>(std::floor(clampCoordinate(v))) - 1; };
    const auto high = [](double v) { return static_cast<int>(std::ceil(clampCoordinate(v))) + 1; };
    // Left 2.5 and right 10 give columns 1 to 11. A box wholly outside the frame comes out empty
    // and is ignored by united().
    const QRect box(QPoint(low(left), low(top)), QPoint(high(right), high(bottom)));
    return box.intersected(frame_.rect());
}

void Surface::drawControls() {
    // These go straight into the frame, never into the drawing layer, which is why clear() leaves
    // them alone.
    for (const LineControl* line : lines_) {
        if (line->isVisible()) {
            raster::drawSegment(frame_, line->x1(), line->y1(), line->x2(), line->y2(), opaque(line->color()),
                                line->isDotted());
        }
    }
    for (const Marker* m : markers_) {
        if (m->isVisible()) {
            raster::drawShape(frame_, {rasterShape(m->shape()), m->left(), m->top(), m->width(), m->height(),
                                       m->borderWidth(), opaque(m->borderColor()), opaque(m->fillColor()),
                                       m->isFilled()});
        }
    }
}

}  // namespace velmora
