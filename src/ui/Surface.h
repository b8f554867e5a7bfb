// A picture surface that keeps its drawing, in the manner of a classic
// picture box: a background (picture or colour), a drawing layer that clear()
// empties while the background stays, and marker shapes and line controls
// that sit above the drawing and are not touched by clear().
//
// Coordinates are pixels of the drawing area, origin top left, y down; a
// pixel's centre is at whole coordinates. Nothing is antialiased. A primitive
// with a non-finite coordinate is skipped; finite ones are clamped to a safe
// range before any conversion to int.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <algorithm>
#include <limits>
#include <vector>

namespace velmora {

class Surface;

// A marker shape over the drawing: rectangle, rounded rectangle or ellipse
// filling its box, with a border drawn inside the box.
class Marker : public QObject {
    Q_OBJECT
public:
    enum class Shape { Rectangle, RoundedRectangle, Ellipse };

    Shape shape() const { return shape_; }
    void setShape(Shape shape);

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);
    void move(double left, double top);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& color);
    // An unfilled shape shows only its border.
    bool isFilled() const { return filled_; }
    void setFilled(bool filled);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);

private:
    friend class Surface;
    explicit Marker(Surface& surface);
    void changed();

    Surface& surface_;
    Shape shape_ = Shape::Rectangle;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    bool visible_ = false;
    QColor borderColor_ = Qt::black;
    QColor fillColor_ = Qt::black;
    bool filled_ = true;
    int borderWidth_ = 1;
};

// A straight line control over the drawing, solid or dotted, one pixel wide.
class LineControl : public QObject {
    Q_OBJECT
public:
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    // Non-finite values leave the old end points in place.
    void setPoints(double x1, double y1, double x2, double y2);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    bool isDotted() const { return dotted_; }
    void setDotted(bool dotted);

private:
    friend class Surface;
    explicit LineControl(Surface& surface);
    void changed();

    Surface& surface_;
    double x1_ = 0;
    double y1_ = 0;
    double x2_ = 0;
    double y2_ = 0;
    bool visible_ = false;
    QColor color_ = Qt::black;
    bool dotted_ = false;
};

class Surface : public QObject {
    Q_OBJECT
public:
    Surface(int width, int height, QObject* parent = nullptr);

    // The drawing area.
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    QSize size() const { return size_; }

    // Background: a picture placed at the top left over the background colour.
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    // Loads a picture file (JPEG, PNG) as the background. Returns false and
    // keeps the old background when the file cannot be read.
    bool loadPicture(const QString& path);
    void setPicture(const QImage& picture);
    bool hasPicture() const { return !picture_.isNull(); }

    // Drawing layer.
    void clear();
    void setPixel(double x, double y, const QColor& color);
    // Both end points are drawn.
    void line(double x1, double y1, double x2, double y2, const QColor& color);
    // A filled triangle: every pixel whose centre lies inside it or on its
    // edges, in `color`. A triangle without area sets no pixel.
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                  const QColor& color);
    // A circle around (x, y): its outline in `color`, its inside in the
    // surface's fill colour.
    void circle(double x, double y, double radius, const QColor& color);
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& color);
    // Text with its top left corner at (x, y), in the surface's font.
    void text(double x, double y, const QString& text, const QColor& color);
    QFont font() const { return font_; }
    void setFont(const QFont& font);

    // Controls over the drawing, drawn in the order they were added: line
    // controls first, then markers. The surface owns them; they start hidden.
    Marker* addMarker(const QString& name);
    LineControl* addLine(const QString& name);
    const std::vector<Marker*>& markers() const { return markers_; }
    const std::vector<LineControl*>& lines() const { return lines_; }

    // Background, drawing, line controls and markers composed into one image
    // of the drawing area's size.
    const QImage& render();
    // Where the composed image differs from the one the last call saw (the
    // whole area at the first call), composing first when needed: a view
    // repaints only these parts. Coarse: whole tiles of kChangeTile pixels
    // across by kChangeBand rows.
    QRegion takeChanges();
    static constexpr int kChangeTile = 32;
    static constexpr int kChangeBand = 16;

signals:
    // Emitted at the first change after the last render(), so a view can
    // schedule one repaint however many primitives follow.
    void changed();

private:
    friend class Marker;
    friend class LineControl;

    void markChanged();
    void compose();
    // Adds the tiles within `area` where the frame differs from the frame
    // before to the changes, and brings that copy up to date.
    void noteChanges(const QRect& area);
    void drawControls();
    // The box of every shown line control and marker.
    QRect controlsBox() const;
    // The pixel box around real coordinates, a pixel wider on each side so
    // that rounding cannot leave a pixel out, cut to the drawing area.
    QRect boxAround(double left, double top, double right, double bottom) const;
    // Widens the drawing's extent by that of a primitive just drawn, in
    // finite coordinates.
    void noteDrawn(double left, double top, double right, double bottom) {
        drawnLeft_ = std::min(drawnLeft_, left);
        drawnTop_ = std::min(drawnTop_, top);
        drawnRight_ = std::max(drawnRight_, right);
        drawnBottom_ = std::max(drawnBottom_, bottom);
    }
    QRect drawnBox() const;

    QSize size_;
    QColor backColor_ = Qt::white;
    QColor fillColor_ = Qt::black;
    QFont font_;
    QImage picture_;
    QImage background_;  // the colour with the picture over it
    bool backgroundChanged_ = true;
    QImage drawing_;  // premultiplied ARGB, transparent where nothing is drawn
    // The extent of what was drawn since the last clear: the drawing is
    // transparent outside; empty while right < left.
    static constexpr double kNone = std::numeric_limits<double>::infinity();
    double drawnLeft_ = kNone;
    double drawnTop_ = kNone;
    double drawnRight_ = -kNone;
    double drawnBottom_ = -kNone;
    QImage frame_;
    QImage previousFrame_;  // the frame as the changes last saw it
    QRegion changes_;
    QRect shownBox_;  // where the frame may be other than the background
    bool dirty_ = true;
    std::vector<Marker*> markers_;
    std::vector<LineControl*> lines_;
};

}  // namespace velmora
