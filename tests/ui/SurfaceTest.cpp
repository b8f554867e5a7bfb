/*
 * Checks the drawing surface by drawing on it, composing it with render() and comparing pixels,
 * and checks the palette's colour numbers. A surface combines a background colour, a picture, the
 * drawing, and markers and line controls; clear() empties just the drawing. Many tests share a
 * fixture with a new 40 by 30 surface, while those that go through many shapes or states build
 * their own and compare whole pictures. Two tests cover what a view relies on: the changed signal
 * fires once until the next render(), and takeChanges() hands over the tiles to repaint and then
 * starts again from none.
 */
#include "ui/Palette.h"
#include "ui/Surface.h"

#include <gtest/gtest.h>

#include <QRegion>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr QRgb kBack = 0xFF102030;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// Composes the surface at each call, so a check sees what was drawn just before it. The top byte
// is forced to opaque because the constants above carry it, and the comparison should rest on the
// colour alone. The position must lie on the surface.
QRgb at(Surface& s, int x, int y) { return s.render().pixel(x, y) | 0xFF000000u; }

// GoogleTest builds a new fixture for each test, so no drawing or marker carries over. The
// background differs from the other test colours, which lets a check tell an untouched pixel from
// a drawn one.
struct SurfaceFixture : ::testing::Test {
    Surface surface{40, 30};
    void SetUp() override { surface.setBackColor(QColor(kBack)); }
};

TEST_F(SurfaceFixture, ClearEmptiesTheDrawingButKeepsTheBackground) {
    // The picture is smaller than the surface, so (5, 5) lies on it and (20, 20) beyond it. After
    // clear() the two points show the two different things that can lie under the drawing.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(kBlue);
    surface.setPicture(picture);
    surface.setPixel(5, 5, QColor(kRed));
    surface.setPixel(20, 20, QColor(kRed));
    ASSERT_EQ(at(surface, 5, 5), kRed);
    ASSERT_EQ(at(surface, 20, 20), kRed);

    surface.clear();
    EXPECT_EQ(at(surface, 5, 5), kBlue) << "picture shows again where the drawing was";
    EXPECT_EQ(at(surface, 20, 20), kBack) << "background colour beyond the picture";
}

TEST_F(SurfaceFixture, ANewBackgroundKeepsTheDrawing) {
    // The pixel is drawn before the picture and the colour are set: it survives only if the
    // drawing is kept apart from the background and not painted into it. The neighbour at (4, 4)
    // proves that the new picture did arrive.
    surface.setPixel(3, 4, QColor(kRed));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(kBlue);
    surface.setPicture(picture);
    EXPECT_EQ(at(surface, 3, 4), kRed);
    EXPECT_EQ(at(surface, 4, 4), kBlue);
    surface.setBackColor(QColor(kWhite));
    EXPECT_EQ(at(surface, 3, 4), kRed);
}

TEST_F(SurfaceFixture, LinesDrawBothEndsAndNothingBeside) {
    // Each row names three pixels the line must set and one just past its end or beside it that
    // must stay clear. A single point still draws one pixel, so its row repeats that pixel to fill
    // the three places.
    const struct {
        const char* name;
        double x1, y1, x2, y2;
        QPoint on[3];
        QPoint off;
    } rows[] = {
        {"horizontal", 2, 3, 9, 3, {{2, 3}, {5, 3}, {9, 3}}, {10, 3}},
        {"vertical upwards", 4, 20, 4, 10, {{4, 20}, {4, 15}, {4, 10}}, {4, 9}},
        {"diagonal", 1, 1, 6, 6, {{1, 1}, {3, 3}, {6, 6}}, {2, 1}},
        {"single point", 7, 7, 7, 7, {{7, 7}, {7, 7}, {7, 7}}, {8, 7}},
        {"clipped at the left edge", -50, 12, 3, 12, {{0, 12}, {1, 12}, {3, 12}}, {4, 12}},
    };
    for (const auto& row : rows) {
        // Without this the pixels of earlier rows would stay and could satisfy or spoil the checks
        // of a later one.
        surface.clear();
        surface.line(row.x1, row.y1, row.x2, row.y2, QColor(kRed));
        for (const QPoint& p : row.on) {
            EXPECT_EQ(at(surface, p.x(), p.y()), kRed) << row.name << " at " << p.x() << "," << p.y();
        }
        EXPECT_EQ(at(surface, row.off.x(), row.off.y()), kBack) << row.name;
    }
}

// The pixels of `image` in `rgb`.
std::vector<QPoint> pixelsIn(const QImage& image, QRgb rgb) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000u) == rgb) found.emplace_back(x, y);
        }
    }
    return found;
}

// A line between pixel centres is one pixel per step along its longer axis,
// from end to end, each within half a pixel of the true line, in every
// direction, steep or shallow.
TEST_F(SurfaceFixture, LinesAreOnePixelPerStepOfTheLongerAxisWithinHalfAPixel) {
    const QPoint from(20, 15);
    // The longest reach is 9 pixels, so from (20, 15) the lines stay within 11 to 29 across and 6
    // to 24 down. None is cut by the edge, which would upset the pixel counts below.
    const QPoint offsets[] = {{9, 0}, {9, 2}, {9, 4}, {9, 9}, {4, 9}, {2, 9}, {0, 9}, {7, 3}, {3, 7}, {1, 1}, {1, 0}};
    for (const QPoint& offset : offsets) {
        // The signs mirror each offset into the four directions. An offset with a zero in it gives
        // some lines twice, which does no harm.
        for (const QPoint sign : {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)}) {
            const QPoint to(from.x() + sign.x() * offset.x(), from.y() + sign.y() * offset.y());
            surface.clear();
            surface.line(from.x(), from.y(), to.x(), to.y(), QColor(kRed));
            const std::vector<QPoint> drawn = pixelsIn(surface.render(), kRed);
            const int dx = to.x() - from.x();
            const int dy = to.y() - from.y();
            const bool steep = std::abs(dy) > std::abs(dx);
            const int steps = std::max(std::abs(dx), std::abs(dy));
            const std::string name = "to " + std::to_string(to.x()) + "," + std::to_string(to.y());
            // Both ends count, so a line of n steps has n + 1 pixels: the offset (9, 4) has 9
            // steps and must give 10. The check has to stop the test on failure, since the ones
            // below build on the count.
            ASSERT_EQ(drawn.size(), static_cast<std::size_t>(steps + 1)) << name;
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), from), drawn.end()) << name;
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), to), drawn.end()) << name;
            std::vector<int> perStep(steps + 1, 0);
            for (const QPoint& p : drawn) {
                // The major axis is the longer one and the minor the other, both measured from the
                // start. At 45 degrees either would do, and x is taken.
                const int major = steep ? p.y() - from.y() : p.x() - from.x();
                const int minor = steep ? p.x() - from.x() : p.y() - from.y();
                const int majorEnd = steep ? dy : dx;
                const int minorEnd = steep ? dx : dy;
                // Keeps each pixel on the side of the start where the line runs and within its
                // length. It must come before the next line, which uses the distance as an index
                // into perStep.
                ASSERT_TRUE(major * majorEnd >= 0 && std::abs(major) <= steps) << name;
                ++perStep[std::abs(major)];
                // For the offset (9, 4) the true line is 1.33 off the start row after 3 steps, so
                // only 1 passes. The longer side of each offset is odd (9, 7 or 1), so the true
                // line never runs exactly halfway between two pixels and there are no ties to
                // settle. No offset is (0, 0), so majorEnd is not zero.
                EXPECT_LE(std::abs(minor - static_cast<double>(major) * minorEnd / majorEnd), 0.5) << name;
            }
            // The total alone would allow a step with two pixels and another with none; here each
            // step must have exactly one.
            EXPECT_EQ(std::count(perStep.begin(), perStep.end(), 1), steps + 1) << name;
        }
    }
}

// Cut at an edge, a line shows what the same line shows on a larger surface
// in the same place: nothing wraps into the next row, nothing is lost at the
// border. Lines that end just outside (at -1 or at the size) are included.
TEST_F(SurfaceFixture, LinesCutAtEachEdgeShowWhatALargerSurfaceShowsThere) {
    // The large surface has 50 pixels more on each side, and the lines are shifted by that whole
    // number, so their positions between pixel centres stay the same. The line down to y = 90
    // leaves the large surface too, but well below the part that is compared.
    constexpr int kMargin = 50;
    Surface large(40 + 2 * kMargin, 30 + 2 * kMargin);
    large.setBackColor(QColor(kBack));
    const struct {
        double x1, y1, x2, y2;
    } rows[] = {
        {-20, 4, 10, 4},   {30, 7, 40, 7},    {30, 8, 60, 8},   {5, -10, 5, 12},  {9, 20, 9, 30},
        {12, 25, 12, 90},  {-5, -5, 10, 10},  {35, 20, 45, 30}, {39, 0, 40, 1},   {0, 29, -1, 30},
        {-1, 3, 39, 3},    {0, 5, 40, 5},     {6, -1, 6, 29},   {6, 0, 6, 30},    {-40, 20, 80, 21},
        {-1, -1, -1, 29},  {40, 0, 40, 29},   {0, -1, 39, -1},  {0, 30, 39, 30},  {-30, -30, -1, -1},
        {60, 10, 70, 10},  {41, 31, 40, 30},
    };
    for (const auto& row : rows) {
        surface.clear();
        large.clear();
        surface.line(row.x1, row.y1, row.x2, row.y2, QColor(kRed));
        large.line(row.x1 + kMargin, row.y1 + kMargin, row.x2 + kMargin, row.y2 + kMargin, QColor(kRed));
        // Cutting must not change the path of a line. The one from (-40, 20) to (80, 21) moves
        // down a row around x = 20; if it were drawn afresh from a rounded point on the left edge,
        // that step would move and the pictures would differ.
        EXPECT_EQ(surface.render(), large.render().copy(kMargin, kMargin, 40, 30))
            << row.x1 << "," << row.y1 << " to " << row.x2 << "," << row.y2;
    }
}

TEST_F(SurfaceFixture, CirclesAreFilledWithTheFillColourInsideTheirOutline) {
    // The fill colour is a setting of the surface that applies to the circles drawn after it,
    // while the outline colour goes with each call.
    surface.setFillColor(QColor(kBlack));
    surface.circle(20, 15, 4, QColor(kRed));
    EXPECT_EQ(at(surface, 20, 15), kBlack) << "centre";
    EXPECT_EQ(at(surface, 22, 15), kBlack) << "inside";
    EXPECT_EQ(at(surface, 24, 15), kRed) << "rightmost point of the outline";
    EXPECT_EQ(at(surface, 20, 11), kRed) << "top of the outline";
    // With radius 4 around (20, 15) the outline reaches x = 24 and y = 11, so x = 25 is the first
    // column outside. The next point, (24, 18), is within the box but 5 pixels from the centre.
    EXPECT_EQ(at(surface, 25, 15), kBack) << "outside";
    EXPECT_EQ(at(surface, 24, 18), kBack) << "outside the round edge (corner of the box)";

    surface.setFillColor(QColor(kBlue));
    surface.circle(5, 5, 0, QColor(kGreen));
    EXPECT_EQ(at(surface, 5, 5), kGreen) << "radius 0 is one pixel of outline";
}

TEST_F(SurfaceFixture, MarkersSitAboveTheDrawingAndSurviveClear) {
    // The surface hands out a pointer that the test goes on using after clear(), so clear() has to
    // leave the marker object in place as well as its look.
    Marker* square = surface.addMarker(QStringLiteral("shaMap(0)"));
    square->setShape(Marker::Shape::RoundedRectangle);
    square->setBorderColor(QColor(kBlack));
    square->setFillColor(QColor(kGreen));
    square->move(10, 10);
    square->setWidth(7);
    square->setHeight(7);
    EXPECT_EQ(at(surface, 13, 13), kBack) << "markers start hidden";
    square->setVisible(true);

    // Drawn after the marker was made visible, the pixel still lies under it: what is on top
    // depends on the layer and not on the order of calls.
    surface.setPixel(13, 13, QColor(kRed));
    EXPECT_EQ(at(surface, 13, 13), kGreen) << "fill covers the drawing";
    EXPECT_EQ(at(surface, 13, 10), kBlack) << "border on the top edge";
    EXPECT_EQ(at(surface, 10, 10), kBack) << "rounded corner left out";
    EXPECT_EQ(at(surface, 11, 11), kBlack) << "border follows the rounded corner";
    EXPECT_EQ(at(surface, 12, 12), kGreen) << "inside the rounded corner";
    // A marker 7 wide at x = 10 covers columns 10 to 16, so 17 is the first one outside.
    EXPECT_EQ(at(surface, 17, 13), kBack) << "right of the 7-pixel box";

    surface.clear();
    EXPECT_EQ(at(surface, 13, 13), kGreen);
    EXPECT_EQ(at(surface, 13, 10), kBlack);

    square->setVisible(false);
    EXPECT_EQ(at(surface, 13, 13), kBack);
}

TEST_F(SurfaceFixture, CircleAndOpenMarkers) {
    Marker* circle = surface.addMarker(QStringLiteral("shaMap(1)"));
    circle->setShape(Marker::Shape::Ellipse);
    circle->setBorderColor(QColor(kRed));
    circle->setFillColor(QColor(kRed));
    circle->move(0, 0);
    circle->setWidth(7);
    circle->setHeight(7);
    circle->setVisible(true);
    EXPECT_EQ(at(surface, 3, 3), kRed);
    EXPECT_EQ(at(surface, 3, 0), kRed) << "top of the circle";
    EXPECT_EQ(at(surface, 0, 0), kBack) << "corner outside the circle";

    // No shape is set on this marker, and its corner pixels are expected in the border colour: a
    // new marker is a rectangle with a visible border.
    Marker* open = surface.addMarker(QStringLiteral("shaCDWN"));
    open->setBorderColor(QColor(kWhite));
    open->setFilled(false);
    open->move(20, 10);
    open->setWidth(9);
    open->setHeight(9);
    open->setVisible(true);
    EXPECT_EQ(at(surface, 20, 10), kWhite) << "square corner";
    EXPECT_EQ(at(surface, 28, 18), kWhite) << "opposite corner";
    EXPECT_EQ(at(surface, 24, 14), kBack) << "unfilled inside";
    // Colour 12 is pure red, which is why the next check expects kRed. Both the colour and the
    // filled setting are needed, as the marker was made unfilled above.
    open->setFillColor(Palette::color(12));
    open->setFilled(true);
    EXPECT_EQ(at(surface, 24, 14), kRed) << "filled once made solid";
}

// Markers of every shape, size and border width: each is mirror-symmetric in
// its box, every row and column of it one run, the border the same whether
// filled or not, and a marker cut by the surface's edges is the uncut one
// cropped.
TEST(SurfaceMarkers, EveryShapeIsOneSymmetricRunPerRowAndCutCleanlyAtTheEdges) {
    // This position keeps the marker uncut on the 120 by 100 surface, and leaves room for both
    // crops taken below: over all sizes they span 10 to 105 across and 10 to 80 down.
    constexpr int kLeft = 50;
    constexpr int kTop = 40;
    const auto draw = [](Surface& s, Marker::Shape shape, int w, int h, int border, bool filled, int left, int top) {
        s.setBackColor(QColor(kBack));
        Marker* m = s.addMarker(QStringLiteral("m"));
        m->setShape(shape);
        m->setBorderColor(QColor(kRed));
        m->setFillColor(QColor(kGreen));
        m->setBorderWidth(border);
        m->setFilled(filled);
        m->move(left, top);
        m->setWidth(w);
        m->setHeight(h);
        m->setVisible(true);
        // The copy has its own pixels, so the picture does not depend on what becomes of the
        // surface.
        return s.render().copy();
    };
    for (const auto shape : {Marker::Shape::Rectangle, Marker::Shape::RoundedRectangle, Marker::Shape::Ellipse}) {
        // The sizes are odd and even and go down to 1, so some boxes are thinner than their two
        // borders together, such as 2x2 with a border of 3, where no room for the fill is left.
        for (const int w : {1, 2, 3, 4, 7, 8, 13, 24, 31}) {
            for (const int h : {1, 2, 5, 6, 9, 20}) {
                for (const int border : {0, 1, 2, 3}) {
                    SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(shape) << ", " << w << "x" << h
                                                      << ", border " << border);
                    Surface filledSurface(120, 100);
                    Surface openSurface(120, 100);
                    const QImage filled = draw(filledSurface, shape, w, h, border, true, kLeft, kTop);
                    const QImage open = draw(openSurface, shape, w, h, border, false, kLeft, kTop);
                    const auto px = [&](const QImage& image, int i, int j) {
                        return image.pixel(kLeft + i, kTop + j) | 0xFF000000u;
                    };
                    // The loops run one pixel beyond the box on each side, so paint that spills
                    // over its edge is caught too.
                    for (int j = -1; j <= h; ++j) {
                        int runs = 0;
                        for (int i = -1; i <= w; ++i) {
                            const QRgb here = px(filled, i, j);
                            const bool inBox = i >= 0 && j >= 0 && i < w && j < h;
                            if (!inBox) {
                                ASSERT_EQ(here, kBack) << "outside the box at " << i << "," << j;
                                continue;
                            }
                            ASSERT_EQ(here, px(filled, w - 1 - i, j)) << "left-right mirror at " << i << "," << j;
                            ASSERT_EQ(here, px(filled, i, h - 1 - j)) << "top-bottom mirror at " << i << "," << j;
                            // An unfilled marker must show the background exactly where the filled
                            // one has its fill, and match it everywhere else.
                            ASSERT_EQ(px(open, i, j), here == kGreen ? kBack : here) << "open at " << i << "," << j;
                            // A run starts where the pixel to the left is background. For i = 0
                            // that neighbour is column -1, which was just found to be background,
                            // so a run touching the box's edge is counted as well. A gap in a row
                            // would make it two.
                            if (here != kBack && px(filled, i - 1, j) == kBack) ++runs;
                        }
                        ASSERT_LE(runs, 1) << "row " << j;
                    }
                    if (shape == Marker::Shape::Rectangle) {
                        // With a border of 0 the fill reaches the corner, so the expected colour
                        // changes with the border.
                        const QRgb corner = border > 0 ? kRed : kGreen;
                        ASSERT_EQ(px(filled, 0, 0), corner) << "a rectangle fills its whole box";
                        ASSERT_EQ(px(filled, w - 1, h - 1), corner);
                    }
                    // The same marker on a smaller surface whose top left
                    // corner, then its bottom right one, lies at its middle.
                    const QPoint cuts[] = {{kLeft + w / 2, kTop + h / 2}, {kLeft + w / 2 - 40, kTop + h / 2 - 30}};
                    for (const QPoint& at : cuts) {
                        Surface cut(40, 30);
                        const QImage image = draw(cut, shape, w, h, border, true, kLeft - at.x(), kTop - at.y());
                        // QImage counts pictures of different formats as unequal whatever their
                        // pixels, so the crop is brought to the format of the other one first.
                        ASSERT_EQ(image, filled.copy(at.x(), at.y(), 40, 30).convertToFormat(image.format()))
                            << "cut at " << at.x() << "," << at.y();
                    }
                }
            }
        }
    }
}

TEST_F(SurfaceFixture, LineControlsAreDottedOrSolidAndSurviveClear) {
    LineControl* dotted = surface.addLine(QStringLiteral("linMap(3)"));
    dotted->setPoints(0, 5, 39, 5);
    dotted->setColor(QColor(kBlue));
    dotted->setDotted(true);
    EXPECT_EQ(at(surface, 0, 5), kBack) << "line controls start hidden";
    dotted->setVisible(true);
    surface.clear();
    // The dots are two pixels on and two off, counted from the start of the line: 0 and 1 are set,
    // 2 and 3 are not, and 4 begins the next dot.
    EXPECT_EQ(at(surface, 0, 5), kBlue);
    EXPECT_EQ(at(surface, 1, 5), kBlue);
    EXPECT_EQ(at(surface, 2, 5), kBack);
    EXPECT_EQ(at(surface, 3, 5), kBack);
    EXPECT_EQ(at(surface, 4, 5), kBlue);

    dotted->setDotted(false);
    EXPECT_EQ(at(surface, 2, 5), kBlue);
}

// A surface composed again after changes shows what a new surface given only
// the final state shows: what was drawn, cleared, moved or hidden since the
// last picture leaves nothing behind, and what is new is all there.
TEST(SurfaceCompose, AChangedSurfaceShowsWhatANewOneInTheSameStateShows) {
    const auto picture = [](int w, int h, QRgb rgb) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(rgb);
        // One pixel of another colour keeps the picture from being uniform, so a picture put in
        // the wrong place can show.
        image.setPixel(w / 2, h / 2, kWhite);
        return image;
    };
    // Uses each kind of drawing call. The text colour is partly transparent, so text blended over
    // remains of itself would come out in another shade, and the last pixel is the bottom right
    // corner of a 40 by 30 surface.
    const auto scene = [](Surface& s) {
        s.line(2, 3, 37, 25, QColor(kRed));
        s.circle(30, 8, 5, QColor(kGreen));
        s.triangle(1, 28, 12, 20, 15, 29, QColor(kBlue));
        s.text(4, 10, QStringLiteral("Wg|42"), QColor(0x80, 0x40, 0x20, 0x90));
        s.setPixel(39, 29, QColor(kWhite));
    };
    // The final step must set all that the first one changed, apart from the drawing, because
    // clear() leaves markers, line controls and the background alone. In the picture case the
    // second picture is smaller than the first, so the background colour has to return beyond 25
    // by 12.
    const struct {
        const char* name;
        std::function<void(Surface&)> first;  // then a picture, a clear and the final state
        std::function<void(Surface&)> final;
    } cases[] = {
        {"drawing cleared, a pixel left", scene, [](Surface& s) { s.setPixel(5, 5, QColor(kRed)); }},
        {"drawing redrawn", scene, scene},
        {"marker moved",
         [](Surface& s) { s.markers()[0]->move(3, 4); s.markers()[0]->setVisible(true); },
         [](Surface& s) { s.markers()[0]->move(25, 18); s.markers()[0]->setVisible(true); }},
        {"marker hidden", [](Surface& s) { s.markers()[0]->setVisible(true); },
         [](Surface& s) { s.markers()[0]->setVisible(false); }},
        {"line control moved",
         [](Surface& s) { s.lines()[0]->setPoints(0, 2, 39, 6); s.lines()[0]->setVisible(true); },
         [](Surface& s) { s.lines()[0]->setPoints(3, 29, 20, 12); s.lines()[0]->setVisible(true); }},
        {"new picture over the drawing",
         [&](Surface& s) { s.setPicture(picture(40, 30, kBlue)); scene(s); },
         [&](Surface& s) { s.setPicture(picture(25, 12, kGreen)); scene(s); }},
        {"new background colour", scene, [&](Surface& s) { s.setBackColor(QColor(kWhite)); scene(s); }},
    };
    // Both surfaces get the same marker and line control, both hidden. The cases reach them as
    // markers()[0] and lines()[0], so this has to run before any step of a case.
    const auto controls = [](Surface& s) {
        s.setBackColor(QColor(kBack));
        Marker* marker = s.addMarker(QStringLiteral("shpMarker"));
        marker->setShape(Marker::Shape::Ellipse);
        marker->setWidth(9);
        marker->setHeight(7);
        marker->setFillColor(QColor(kGreen));
        s.addLine(QStringLiteral("linMark"))->setColor(QColor(kBlack));
    };
    for (const auto& c : cases) {
        Surface changed(40, 30);
        controls(changed);
        c.first(changed);
        // Composes the first state, so that the render() below starts from an earlier picture.
        // Without this call the surface would be composed once, at the end, and remains of an
        // older picture could not show.
        changed.render();
        changed.clear();
        c.final(changed);
        Surface fresh(40, 30);
        controls(fresh);
        c.final(fresh);
        EXPECT_EQ(changed.render(), fresh.render()) << c.name;
    }
}

// A filled triangle covers exactly the pixels whose centres lie inside it or
// on its edges, whichever way its corners run.
TEST_F(SurfaceFixture, TrianglesFillThePixelCentresTheyCover) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x3, y3;
    };
    const Case cases[] = {
        {"clockwise on screen", 2, 2, 12, 2, 2, 12},
        {"counter-clockwise", 2, 2, 2, 12, 12, 2},
        {"corners between pixel centres", 1.5, 1.5, 12.5, 1.5, 1.5, 12.5},
    };
    for (const Case& c : cases) {
        Surface s(40, 30);
        s.setBackColor(QColor(kBack));
        s.triangle(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, QColor(kRed));
        const QImage& image = s.render();
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                // The right-angled triangle with legs along x and y.
                const double lo = std::min(c.x1, std::min(c.x2, c.x3));
                const double hi = std::max(c.x1, std::max(c.x2, c.x3));
                // The triangle has equal legs, so lo and hi, taken from x, hold for y too. For the
                // corners 2 and 12 the slanted edge is x + y = 14: (7, 7) lies on it and is
                // filled, (8, 7) is not. The corners at 1.5 and 12.5 give the same sum, so all
                // three cases fill the same pixels.
                const bool inside = x >= lo && y >= lo && x + y <= hi + lo;
                ASSERT_EQ(image.pixel(x, y) | 0xFF000000u, inside ? kRed : kBack)
                    << c.name << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(SurfaceFixture, TrianglesWithoutAreaOrOffTheSurfaceSetNothing) {
    // A copy of its own, so that later renders cannot alter the picture compared against.
    const QImage blank = surface.render().copy();
    surface.triangle(2, 2, 10, 10, 20, 20, QColor(kRed));  // on one line
    surface.triangle(5, 5, 5, 5, 5, 5, QColor(kRed));
    surface.triangle(-50, -50, -10, -50, -50, -10, QColor(kRed));
    surface.triangle(std::numeric_limits<double>::quiet_NaN(), 0, 10, 0, 0, 10, QColor(kRed));
    EXPECT_EQ(surface.render(), blank);

    // The slanted edge of this triangle runs along x + y = 0 and so passes through (0, 0), while
    // (39, 29) lies beyond it. Clamping has to treat both signs and both axes alike, or the edge
    // would shift away from the corner.
    surface.triangle(-1e300, -1e300, 1e300, -1e300, -1e300, 1e300, QColor(kRed));
    EXPECT_EQ(at(surface, 0, 0), kRed) << "a huge triangle is clamped and still covers the corner";
    EXPECT_EQ(at(surface, 39, 29), kBack);
}

TEST_F(SurfaceFixture, NonFiniteCoordinatesDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QImage blank = surface.render().copy();
    // Converting NaN or an infinity to an integer is undefined in C++, so such values have to be
    // turned away before any pixel position is worked out. One bad value is enough to drop the
    // whole call, and a negative radius is treated the same way.
    surface.setPixel(nan, 3, QColor(kRed));
    surface.setPixel(3, inf, QColor(kRed));
    surface.line(nan, 0, 10, 10, QColor(kRed));
    surface.line(0, 0, 10, -inf, QColor(kRed));
    surface.circle(10, 10, nan, QColor(kRed));
    surface.circle(inf, 10, 3, QColor(kRed));
    surface.circle(10, 10, -1, QColor(kRed));
    surface.text(nan, 5, QStringLiteral("x"), QColor(kRed));
    EXPECT_EQ(surface.render(), blank);

    Marker* marker = surface.addMarker(QStringLiteral("m"));
    marker->move(4, 6);
    // The earlier position, (4, 6), has to stay as it was.
    marker->move(nan, inf);
    EXPECT_EQ(marker->left(), 4);
    EXPECT_EQ(marker->top(), 6);
}

TEST_F(SurfaceFixture, FarOutCoordinatesAreClampedNotConverted) {
    // These numbers are finite but far beyond the range of int, so a plain conversion would be
    // undefined. Unlike NaN they still mean something: the line crosses the whole surface and must
    // fill row 7 from edge to edge.
    surface.line(-1e300, 7, 1e300, 7, QColor(kRed));
    EXPECT_EQ(at(surface, 0, 7), kRed);
    EXPECT_EQ(at(surface, 39, 7), kRed);
    EXPECT_EQ(at(surface, 20, 8), kBack);

    surface.setPixel(1e300, -1e300, QColor(kRed));
    surface.circle(1e300, 1e300, 1e300, QColor(kRed));
    Marker* marker = surface.addMarker(QStringLiteral("m"));
    // The marker is huge in width but its top lies far below the surface, so none of it may show;
    // nor may the pixel or the circle above.
    marker->move(-1e300, 1e300);
    marker->setWidth(1e300);
    marker->setHeight(7);
    marker->setVisible(true);
    EXPECT_EQ(at(surface, 20, 20), kBack);
}

TEST_F(SurfaceFixture, LoadsAJpegAndKeepsTheOldPictureWhenAFileCannotBeRead) {
    QTemporaryDir dir;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    const QString path = dir.filePath(QStringLiteral("map.jpg"));
    ASSERT_TRUE(picture.save(path, "JPG"));

    ASSERT_TRUE(surface.loadPicture(path));
    // JPEG is lossy, so the blue may come back slightly off 200; hence the tolerance of 8.
    EXPECT_NEAR(qBlue(at(surface, 20, 15)), 200, 8);
    EXPECT_FALSE(surface.loadPicture(dir.filePath(QStringLiteral("missing.jpg"))));
    // Loading the missing file must return false and leave the earlier picture and the size of the
    // surface untouched.
    EXPECT_NEAR(qBlue(at(surface, 20, 15)), 200, 8);
    EXPECT_EQ(surface.size(), QSize(40, 30));
}

TEST_F(SurfaceFixture, ReportsOneChangeUntilTheNextRender) {
    int changes = 0;
    QObject::connect(&surface, &Surface::changed, [&changes] { ++changes; });
    // Takes in the changes made during setup, so that the count starts from a composed surface.
    // After that a hundred pixels give one signal, and the next render() makes the surface ready
    // to report again, which brings the count to 2 with clear().
    surface.render();
    for (int i = 0; i < 100; ++i) {
        surface.setPixel(i % 40, 1, QColor(kRed));
    }
    EXPECT_EQ(changes, 1);
    surface.render();
    surface.clear();
    EXPECT_EQ(changes, 2);
}

// The pixels that differ between two renders.
QRegion differing(const QImage& before, const QImage& after) {
    QRegion region;
    // Both pictures must have the same size and format, since positions are taken from the first
    // one and raw pixel values are compared.
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) region += QRect(x, y, 1, 1);
        }
    }
    return region;
}

// The tiles a view repaints after a change: every changed pixel, and no tile
// where nothing changed (a picture redrawn the same repaints nothing).
TEST(SurfaceChanges, CoverWhatChangedAndNothingElse) {
    const auto scene = [](Surface& s) {
        s.line(0, 3, 99, 60, QColor(kRed));
        s.circle(70, 40, 12, QColor(kGreen));
    };
    // The marker case expects two tiles, the one it leaves and the one it enters. A new background
    // colour touches all 4 x 5 = 20. The count of -1 means that the number is not checked, just
    // that the reported tiles fit the changed pixels.
    const struct {
        const char* name;
        std::function<void(Surface&)> change;
        int tiles;  // whole tiles expected to be repainted
    } cases[] = {
        {"nothing", [](Surface&) {}, 0},
        {"the same picture drawn again", [&](Surface& s) { s.clear(); scene(s); }, 0},
        {"one pixel", [](Surface& s) { s.setPixel(40, 20, QColor(kBlue)); }, 1},
        {"one pixel on a tile corner", [](Surface& s) { s.setPixel(63, 47, QColor(kBlue)); }, 1},
        {"marker moved to another tile", [](Surface& s) { s.markers()[0]->move(36, 52); }, 2},
        {"drawing cleared", [](Surface& s) { s.clear(); }, -1},
        {"new background colour", [](Surface& s) { s.setBackColor(QColor(kWhite)); }, 20},
    };
    for (const auto& c : cases) {
        Surface surface(100, 70);  // 4 tiles across, 5 bands down, the last ones cut
        surface.setBackColor(QColor(kBack));
        Marker* marker = surface.addMarker(QStringLiteral("shpMarker"));
        marker->move(2, 2);
        marker->setWidth(4);
        marker->setHeight(4);
        marker->setVisible(true);
        scene(surface);
        // A new surface reports itself whole. Taking this here also empties the list, so the next
        // call reports just what the case changes.
        EXPECT_EQ(surface.takeChanges(), QRegion(0, 0, 100, 70)) << c.name << ": whole at first";
        const QImage before = surface.render().copy();

        c.change(surface);
        // The changes are asked for before render() is called again, so they must be right without
        // the caller composing the surface first.
        const QRegion changes = surface.takeChanges();
        const QRegion changed = differing(before, surface.render());
        EXPECT_TRUE((changed - changes).isEmpty()) << c.name << ": a changed pixel left out";
        // A region may join neighbouring tiles into one rectangle, so just the top left corners
        // are checked against the grid here, and the tiles are counted one by one below.
        for (const QRect& tile : changes) {
            EXPECT_EQ(tile.top() % Surface::kChangeBand, 0) << c.name;
            EXPECT_EQ(tile.left() % Surface::kChangeTile, 0) << c.name;
        }
        int tiles = 0;
        for (int top = 0; top < 70; top += Surface::kChangeBand) {
            for (int left = 0; left < 100; left += Surface::kChangeTile) {
                // The last column and the last band reach past the 100 by 70 surface, so they are
                // cut to it.
                const QRect tile = QRect(left, top, Surface::kChangeTile, Surface::kChangeBand) & QRect(0, 0, 100, 70);
                if (!changes.intersects(tile)) continue;
                ++tiles;
                // The other half of the rule: the check above finds changed pixels left out of the
                // region, this one finds tiles reported without a changed pixel.
                EXPECT_TRUE(changed.intersects(tile)) << c.name << ": repaints an unchanged tile at " << left
                                                      << "," << top;
            }
        }
        if (c.tiles >= 0) {
            EXPECT_EQ(tiles, c.tiles) << c.name;
        }
        EXPECT_TRUE(surface.takeChanges().isEmpty()) << c.name << ": taken once";
    }
}

TEST(Palette, ColourNumbersAndSlotMarkerColours) {
    // Numbers outside 0 to 15, here 16 and -1, give black. QColor::rgb() fills in an opaque top
    // byte, which is masked off before comparing.
    const struct {
        int number;
        QRgb rgb;
    } palette[] = {{0, 0x000000}, {1, 0x000080}, {7, 0xC0C0C0}, {8, 0x808080},
                   {9, 0x0000FF}, {12, 0xFF0000}, {15, 0xFFFFFF}, {16, 0x000000}, {-1, 0x000000}};
    for (const auto& row : palette) {
        EXPECT_EQ(Palette::color(row.number).rgb() & 0xFFFFFF, row.rgb) << "colour " << row.number;
    }
    // Index 8 has the same red as index 1, and 9 falls back to black.
    const struct {
        int index;
        QRgb rgb;
    } markers[] = {{0, 0x00C000}, {1, 0xFF0000}, {4, 0x404040}, {5, 0x00C0C0},
                   {6, 0xFFFF00}, {7, 0xFF8000}, {8, 0xFF0000}, {9, 0x000000}};
    for (const auto& row : markers) {
        EXPECT_EQ(Palette::markerColor(row.index).rgb() & 0xFFFFFF, row.rgb) << "marker " << row.index;
    }
}

}  // namespace
}  // namespace velmora
