// The globe of the 3D views: the mesh turned and tilted, faces judged by
// their first three corners and shaded from the sun vector, and what wframe
// draws on pic3D and pic3DZoom. Expected vectors are worked by hand from the
// turn formulas; picture checks use the shipped mesh (rings every 10 degrees
// of latitude, meridians every 10 degrees of longitude, radius 100).
#include <gtest/gtest.h>

#include <cmath>

#include "View3DFixture.h"
#include "app/BodyTable.h"
#include "view3d/GlobeDrawing.h"
#include "view3d/GlobeMesh.h"
#include "view3d/Wframe.h"

namespace velmora {
namespace {

using testing::countPixels;
using testing::kPic3DBack;
using testing::kZoomBack;
using testing::paletteRgb;
using testing::pixelAt;

// The palette numbers 8 and 15 are also the shade values orientFaces stores, so an unlit fill has
// the same grey as the outlines.
const QRgb kGrey = paletteRgb(8);
const QRgb kWhite = paletteRgb(15);

// The small tolerance is needed because the cosine of 90 degrees is not exactly zero in doubles.
void expectNear(const Vec3& got, const Vec3& want, const char* name) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << name;
    EXPECT_NEAR(got.y, want.y, 1e-9) << name;
    EXPECT_NEAR(got.z, want.z, 1e-9) << name;
}

// A mesh of the given vertices (mesh units) and one face over them.
void setMesh(ProgramState& state, const std::vector<Vec3>& vertices, const std::vector<int>& face) {
    // Vertices are stored from column 1 with x, y and z in rows 1 to 3, and the count tells the
    // code under test how many columns are valid.
    state.BodyCountA = static_cast<int16_t>(vertices.size());
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        state.BodyTableA[1][k + 1] = vertices[k].x;
        state.BodyTableA[2][k + 1] = vertices[k].y;
        state.BodyTableA[3][k + 1] = vertices[k].z;
    }
    // An empty face list gives a mesh with no faces, enough for tests that only turn vertices.
    state.BodyCountB = face.empty() ? 0 : 1;
    state.BodyTableB[1][1] = static_cast<double>(face.size());
    // Row 1 holds the corner count and the corners follow from row 2. Corner values count vertices
    // from 0 although the table stores them from column 1, so corner 0 means the vertex in column
    // 1.
    for (std::size_t c = 0; c < face.size(); ++c) state.BodyTableB[2 + c][1] = face[c];
}

// The turn gives x' = x cos + z sin and z' = z cos - x sin; the tilt then gives y' = y cos - z sin
// and z' = y sin + z cos. The last case pins the order: (0, 0, 100) turned by 180 is (0, 0, -100),
// and tilting that by 90 gives y = +100, while tilting first would end at y = -100.
TEST(TurnMesh, TurnsWithTheEarthThenTilts) {
    const double c30 = 100 * std::cos(M_PI / 6);
    struct Case {
        const char* name;
        Vec3 vertex;
        double turn, tilt;
        Vec3 want;
    };
    const Case cases[] = {
        {"tilt 0: the north pole straight up", {0, 100, 0}, 0, 0, {0, 100, 0}},
        {"tilt 90: the north pole at the centre, toward the viewer", {0, 100, 0}, 47, 90, {0, 0, 100}},
        {"tilt -90: the south pole at the centre", {0, -100, 0}, 0, -90, {0, 0, 100}},
        {"a turn of 90 moves longitude 0 to the right", {0, 0, 100}, 90, 0, {100, 0, 0}},
        {"tilt 30 tips the pole toward the viewer", {0, 100, 0}, 123, 30, {0, c30, 50}},
        {"minus a longitude brings that meridian to the front", {100, 0, 0}, -90, 0, {0, 0, 100}},
        {"turn first, then tilt", {0, 0, 100}, 180, 90, {0, 100, 0}},
    };
    for (const Case& c : cases) {
        ProgramState state = testing::loadedViewState();
        // A filler vertex comes first so that the checked one sits at index 1 of the result, which
        // counts from 0.
        setMesh(state, {{1, 2, 3}, c.vertex}, {});
        const MeshVertices v = turnMesh(state, c.turn, c.tilt);
        ASSERT_EQ(v.size(), 2u) << c.name;
        expectNear(v[1], c.want, c.name);
    }
}

// The normal is (second - first) x (third - first). For a, b, c that is (100, 0, 0) x (50, 100,
// 0), so z = +10000 and the face looks at the viewer. Only a negative z hides a face, and only a
// negative product with the sun vector makes it grey (8). Zero counts as visible and as lit, which
// settles the edge-on, collinear and zero-sun cases.
TEST(OrientFaces, FirstThreeCornersDecideFacingAndShade) {
    const Vec3 a{-50, -50, 0}, b{50, -50, 0}, c{0, 50, 0};  // counter-clockwise seen from +z
    struct Case {
        const char* name;
        std::vector<Vec3> corners;
        Vec3 sun;
        int hidden, shade;
    };
    const Case cases[] = {
        {"facing the viewer, sun behind the viewer", {a, b, c}, {0, 0, 6378}, 0, 15},
        {"corners the other way round: turned away and unlit", {a, c, b}, {0, 0, 6378}, 1, 8},
        {"facing the viewer, sun behind the globe", {a, b, c}, {0, 0, -1}, 0, 8},
        {"edge-on (normal z = 0) is drawn", {{0, -50, 0}, {0, 50, 0}, {0, 0, 50}}, {-1, 0, 0}, 0, 8},
        {"corners on one line: zero normal, drawn and lit",
         {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {-1, 0, 0}, 0, 15},
        {"zero sun lights a front face", {a, b, c}, {0, 0, 0}, 0, 15},
        {"zero sun lights a back face too", {a, c, b}, {0, 0, 0}, 1, 15},
        {"sun at right angles counts as lit", {a, b, c}, {6378, 0, 0}, 0, 15},
        {"a quad is judged by its first three corners", {a, b, c, {0, 0, -500}}, {0, 0, 1}, 0, 15},
    };
    for (const Case& k : cases) {
        ProgramState state = testing::loadedViewState();
        std::vector<int> face;
        for (std::size_t i = 0; i < k.corners.size(); ++i) face.push_back(static_cast<int>(i));
        setMesh(state, k.corners, face);
        // With turn and tilt 0 the vertices keep their coordinates, so the corners in the table
        // are the ones judged.
        orientFaces(state, turnMesh(state, 0, 0), k.sun);
        EXPECT_EQ(state.BodyTableB[kFaceHiddenColumn][1], k.hidden) << k.name;
        EXPECT_EQ(state.BodyTableB[kFaceShadeColumn][1], k.shade) << k.name;
    }
}

TEST(FaceCorners, FacesThatNameNoVertexAreLeftOut) {
    ProgramState state = testing::loadedViewState();
    setMesh(state, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    const MeshVertices v = turnMesh(state, 0, 0);
    ASSERT_TRUE(faceCorners(state, 1, v));
    // Row 4 is the third corner; with three vertices the valid values are 0 to 2.
    state.BodyTableB[4][1] = 3;  // one past the last vertex
    EXPECT_FALSE(faceCorners(state, 1, v));
    // The corner is made valid again first, so the next refusal can only come from the corner
    // count.
    state.BodyTableB[4][1] = 2;
    state.BodyTableB[1][1] = 5;
    EXPECT_FALSE(faceCorners(state, 1, v));
}

class WframeTest : public ::testing::Test {
protected:
    WframeTest() : state(testing::loadedViewState()) {}

    void loadShippedMesh() {
        // A 10 degree grid has 36 x 18 = 648 cells, so a count above 600 shows that the table was
        // read nearly whole.
        ASSERT_TRUE(readBodyTable(state, VELMORA_DATA_DIR "/planets2.csv").ok());
        ASSERT_GT(state.BodyCountB, 600);
    }
    // The components sit at indices 1 to 3; index 0 is just filler.
    void setSun(const Vec3& v) { state.SunDirection = {0, v.x, v.y, v.z}; }
    // By default the timer counts as stopped, which makes wframe draw the globe on pic3D as well
    // as on the zoom view.
    void draw(bool timerRunning = false) { wframe(state, timerRunning, pics.pic3D, pics.pic3DZoom); }

    // Pixels of the zoom view within `r` pixels of (cx, cy) for which keep holds.
    int zoomPixelsNear(double cx, double cy, double r, const std::function<bool(QRgb)>& keep) {
        return countPixels(pics.pic3DZoom, [&](int x, int y, QRgb c) {
            return std::hypot(x - cx, y - cy) <= r && keep(c);
        });
    }

    ProgramState state;
    testing::ViewPictures pics;
};

// The zoom view's globe has a radius of 6378 x 98.5 / 10000 = 62.8 px around
// (98.5, 98.5), which rounds to pixel 98.
TEST_F(WframeTest, TiltPutsTheEquatorOrThePoleInTheMiddle) {
    loadShippedMesh();
    struct Case {
        double tilt;
        bool poleAtCentre;     // the 36 meridians meet there
        bool equatorAcross;    // a straight grey row through the centre
    };
    // At tilt 0 the middle row is the equator. At -90 and 90 the equator lies on the rim and two
    // opposite meridians form the row instead. At 30 the equator curves away from the centre, so
    // neither mark appears.
    const Case cases[] = {{-90, true, true}, {0, false, true}, {30, false, false}, {90, true, true}};
    for (const Case& c : cases) {
        state.TiltAngle = c.tilt;
        // Drawing adds to what is there, so outlines of the previous tilt would be counted too.
        pics.pic3DZoom.clear();
        draw();
        const int near = zoomPixelsNear(98, 98, 3, [](QRgb) { return true; });
        const int greyNear = zoomPixelsNear(98, 98, 3, [](QRgb p) { return p == kGrey; });
        // There are 29 pixels within 3 of the centre, so at least 27 must be grey for the
        // meridians to count as meeting there.
        EXPECT_EQ(greyNear * 10 >= near * 9, c.poleAtCentre) << "tilt " << c.tilt << ": " << greyNear
                                                              << " of " << near;
        int greyRow = 0;
        for (int x = 98 - 55; x <= 98 + 55; ++x) greyRow += pixelAt(pics.pic3DZoom, x, 98) == kGrey;
        // The row from 98 - 55 to 98 + 55 has 111 pixels and stays inside the 62.8 px radius; a
        // single gap fails it.
        EXPECT_EQ(greyRow == 111, c.equatorAcross) << "tilt " << c.tilt << ": " << greyRow;
        // Nothing beyond the globe's disc.
        EXPECT_EQ(countPixels(pics.pic3DZoom,
                              [](int x, int y, QRgb p) { return std::hypot(x - 98.5, y - 98.5) > 64.5 && p != kZoomBack; }),
                  0) << "tilt " << c.tilt;
    }
}

TEST_F(WframeTest, ShadingOffDrawsGreyOutlinesOnly) {
    loadShippedMesh();
    // This sun would light the right half, so the absence of white shows that the vector is
    // ignored while shading is off.
    setSun({6378, 0, 0});
    draw();
    for (Surface* s : {&pics.pic3D, &pics.pic3DZoom}) {
        const QRgb back = s == &pics.pic3D ? kPic3DBack : kZoomBack;
        EXPECT_GT(countPixels(*s, [](int, int, QRgb p) { return p == kGrey; }), 300);
        EXPECT_EQ(countPixels(*s, [&](int, int, QRgb p) { return p != kGrey && p != back; }), 0);
    }
}

// Sun from the right: faces on the left half are unlit (grey), on the right
// lit (white); pic3D keeps its outlines as without shading.
TEST_F(WframeTest, ShadingFillsTheZoomFacesWhiteAndGrey) {
    loadShippedMesh();
    draw();
    // The deep copy keeps these pixels when the picture is cleared and drawn again.
    const QImage outlinesOnly3D = pics.pic3D.render().copy();
    pics.pic3D.clear();
    pics.pic3DZoom.clear();

    state.SunShading = 1;
    setSun({6378, 0, 0});
    draw();
    EXPECT_EQ(pics.pic3D.render(), outlinesOnly3D);
    const auto inDisc = [](int x, int y) { return std::hypot(x - 98.5, y - 98.5) < 60; };
    // A face is lit or unlit as a whole and can be 62.8 x sin 10 = 10.9 px wide near the middle,
    // so a band of about 10 px on either side of the centre is left unchecked.
    EXPECT_EQ(countPixels(pics.pic3DZoom, [&](int x, int y, QRgb p) { return inDisc(x, y) && x < 88 && p == kWhite; }), 0);
    EXPECT_GT(countPixels(pics.pic3DZoom, [&](int x, int y, QRgb p) { return inDisc(x, y) && x > 108 && p == kWhite; }), 3000);
    EXPECT_EQ(countPixels(pics.pic3DZoom, [&](int x, int y, QRgb p) { return inDisc(x, y) && p == kZoomBack; }), 0)
        << "every pixel of the disc covered";
}

// Before the first update the sun vector is zero: every front face is lit.
TEST_F(WframeTest, ZeroSunPaintsEveryFrontFaceWhite) {
    loadShippedMesh();
    draw();
    const QImage outlines = pics.pic3DZoom.render().copy();
    pics.pic3DZoom.clear();
    state.SunShading = 1;
    draw();
    const QImage& shaded = pics.pic3DZoom.render();
    int checked = 0;
    for (int y = 0; y < 197; ++y) {
        for (int x = 0; x < 197; ++x) {
            // Only pixels that were background in the outline drawing are checked, which leaves
            // out the grey edges. Setting the alpha bits makes the comparison depend on colour
            // alone.
            if (std::hypot(x - 98.5, y - 98.5) > 60 || (outlines.pixel(x, y) | 0xFF000000u) != kZoomBack) continue;
            ASSERT_EQ(shaded.pixel(x, y) | 0xFF000000u, kWhite) << x << "," << y;
            ++checked;
        }
    }
    // Guards against a mask that skips everything; a disc of radius 60 has about 11300 pixels.
    EXPECT_GT(checked, 5000);
}

TEST_F(WframeTest, Pic3DGetsTheGlobeOnlyInTheFirstUpdateAndAfterATiltChange) {
    loadShippedMesh();
    struct Case {
        bool timerRunning;
        int16_t tiltChanged;
        bool drawn;
    };
    const Case cases[] = {{false, 0, true}, {true, 0, false}, {true, 1, true}};
    for (const Case& c : cases) {
        // New pictures for each case keep an earlier globe from being taken for a new one.
        testing::ViewPictures fresh;
        state.TiltChanged = c.tiltChanged;
        wframe(state, c.timerRunning, fresh.pic3D, fresh.pic3DZoom);
        EXPECT_EQ(countPixels(fresh.pic3D, [](int, int, QRgb p) { return p == kGrey; }) > 0, c.drawn)
            << c.timerRunning << c.tiltChanged;
        EXPECT_GT(countPixels(fresh.pic3DZoom, [](int, int, QRgb p) { return p == kGrey; }), 0);
    }
}

TEST_F(WframeTest, EdgeOnFaceIsDrawnAndATurnedAwayFaceIsNot) {
    state.TiltAngle = 0;
    state.SunShading = 1;
    // In the plane x = 0 through the view axis: a vertical line on screen.
    setMesh(state, {{0, -50, 0}, {0, 50, 0}, {0, 0, 50}}, {0, 1, 2});
    draw();
    // 50 mesh units are 31.4 px of the zoom view.
    for (int y = 98 - 30; y <= 98 + 30; y += 10) EXPECT_EQ(pixelAt(pics.pic3DZoom, 98, y), kGrey) << y;
    // The centre of pic3D, 150.5, rounds to pixel 150.
    EXPECT_EQ(pixelAt(pics.pic3D, 150, 150), kGrey);

    testing::ViewPictures fresh;
    // Here the normal's z is 50 x 0 - 100 x 100 = -10000, so the face is hidden.
    setMesh(state, {{-50, -50, 0}, {0, 50, 0}, {50, -50, 0}}, {0, 1, 2});  // clockwise from the front
    // With the timer stopped pic3D would receive a visible face, so its emptiness comes from the
    // facing test.
    wframe(state, false, fresh.pic3D, fresh.pic3DZoom);
    EXPECT_EQ(countPixels(fresh.pic3DZoom, [](int, int, QRgb p) { return p != kZoomBack; }), 0);
    EXPECT_EQ(countPixels(fresh.pic3D, [](int, int, QRgb p) { return p != kPic3DBack; }), 0);
}

TEST_F(WframeTest, EmptyMeshLeavesBothPicturesAsTheyWere) {
    state.SunShading = 1;
    // One marked pixel in each picture shows that wframe neither draws nor clears when there are
    // no faces.
    pics.pic3D.setPixel(10, 10, Qt::red);
    pics.pic3DZoom.setPixel(20, 20, Qt::blue);
    const QImage before3D = pics.pic3D.render().copy();
    const QImage beforeZoom = pics.pic3DZoom.render().copy();
    draw();
    EXPECT_EQ(pics.pic3D.render(), before3D);
    EXPECT_EQ(pics.pic3DZoom.render(), beforeZoom);
}

}  // namespace
}  // namespace velmora
