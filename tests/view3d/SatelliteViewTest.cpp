// The view from a satellite: the satellite-view frame, the Earth's size on
// the picture, where the markers go and when they hide, and the labels.
// Expected values: plain geometry on the 197 x 197 picture (centre 98.5) for
// viewpoints placed so that the directions are exact, the Earth's radius
// 6378 km x 98.5 / the viewpoint's radius, and the worked label example
// 35.26 / -139.74, 408.04 km, 7.666 km/s.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>

#include "View3DFixture.h"
#include "app/BodyTable.h"
#include "orbit/Constants.h"
#include "orbit/Kepler.h"
#include "orbit/Turns.h"
#include "run/LoadDefaults.h"
#include "ui/Controls.h"
#include "view3d/SatelliteView.h"
#include "view3d/SatelliteViewDrawing.h"
#include "view3d/Wframe2.h"

namespace velmora {
namespace {

constexpr double kCentre = 98.5;
// The tests give radii from the Earth's centre, not heights: 6378 + 400 = 6778.
constexpr double kLeo = 6778;   // 400 km up
constexpr double kGeo = 42164;  // geostationary

struct SatViewState : ::testing::Test {
    ProgramState state;

    void SetUp() override {
        finishCatalogLoad(state);
        // Half of the 197-pixel width. It is the middle of the picture and also enters the scale,
        // 6378 x 98.5 / radius.
        state.SatViewCenter = kCentre;
    }

    // Slot k at latitude, longitude and radius; its display position follows
    // the Earth's turn since the start (slot 0's mean anomaly).
    void place(int k, double lat, double lon, double radius) {
        // The count only grows here, so placing slot 1 again after slot 2 keeps both tracked.
        state.TrackedCount = std::max<int16_t>(state.TrackedCount, static_cast<int16_t>(k));
        TrackedBody& b = state.TrackSlot[k];
        b.latitude = lat;
        b.longitude = lon;
        b.radius = radius;
        b.altitude = radius - kEarthRadius;
        // Adding the turn takes the longitude into the display frame, so slot 0's meanAnomalyNow
        // has to be set before this call: longitude 30 with a turn of 123 deg is placed at 153.
        const Vec3 p = surfacePoint(lat, lon + state.TrackSlot[0].meanAnomalyNow, radius);
        b.posX = p.x;
        b.posY = p.y;
        b.posZ = p.z;
    }
    // Sets the display position alone; latitude, longitude and radius keep their former values.
    // That suits a satellite being looked at, not the viewpoint, whose radius sets the size of the
    // Earth's disc.
    void placeDisplay(int k, const Vec3& p) {
        state.TrackedCount = std::max<int16_t>(state.TrackedCount, static_cast<int16_t>(k));
        state.TrackSlot[k].posX = p.x;
        state.TrackSlot[k].posY = p.y;
        state.TrackSlot[k].posZ = p.z;
    }
};

// The scale is the disc's radius in pixels: 6378 x 98.5 / 6778 is about 92.7, and with 42164 about
// 14.9. The rounded table figures stand beside the formula, so an error shared by code and test
// would still show.
TEST_F(SatViewState, TheEarthsDiscShrinksWithTheViewpointsHeight) {
    const struct {
        const char* name;
        double radius;
        double scale;
    } cases[] = {{"400 km up", kLeo, 93}, {"geostationary", kGeo, 15}};
    for (const auto& c : cases) {
        place(1, 10, 20, c.radius);
        layOutSatelliteView(state, 1);
        EXPECT_NEAR(state.SatViewScale, c.scale, 0.5) << c.name;
        EXPECT_DOUBLE_EQ(state.SatViewScale, 6378 * kCentre / c.radius) << c.name;
        EXPECT_EQ(state.ViewpointSlot, 1);
    }
}

TEST_F(SatViewState, SatelliteViewFrameHasTheSubPointInFrontEastRightNorthUp) {
    place(1, 35, -139.74, kLeo);
    // PositSetSV takes no slot argument. The viewpoint comes from this field, set by hand because
    // no layout runs in this test.
    state.ViewpointSlot = 1;
    // x points east, y north and z towards the viewpoint. Seen from latitude 35 the pole has y =
    // 100 cos 35 = 81.9 and z = 100 sin 35 = 57.4. The eastern point is at -139.74 + 90 = -49.74,
    // the antipode at -139.74 + 180 = 40.26.
    const struct {
        const char* name;
        double lat;
        double lon;
        Vec3 expected;  // mesh units
    } cases[] = {
        {"under the viewpoint", 35, -139.74, {0, 0, 100}},
        {"north pole", 90, 0, {0, 100 * std::cos(35 * kDegToRad), 100 * std::sin(35 * kDegToRad)}},
        {"east along the equator", 0, -49.74, {100, 0, 0}},
        {"the antipode", -35, 40.26, {0, 0, -100}},
    };
    for (const auto& c : cases) {
        const Vec3 v = PositSetSV(state, c.lat, c.lon);
        EXPECT_NEAR(v.x, c.expected.x, 1e-9) << c.name;
        EXPECT_NEAR(v.y, c.expected.y, 1e-9) << c.name;
        EXPECT_NEAR(v.z, c.expected.z, 1e-9) << c.name;
    }
}

// The near side is the whole hemisphere facing the viewpoint, even from 400 km up: a point 90 deg
// away still shows on the disc's edge, one at 90.01 deg is hidden. A point at angle a lies scale x
// sin a from the centre, so 30 deg west gives 98.5 - 92.7 / 2 = 52.2. Picture y grows downwards,
// hence the minus for the north pole.
TEST_F(SatViewState, SurfaceMarkersShowOnTheNearSideAndOnTheLimbOnly) {
    place(1, 0, 0, kLeo);
    const double scale = 6378 * kCentre / kLeo;
    const struct {
        const char* name;
        double lat;
        double lon;
        std::optional<PicturePoint> centre;
    } cases[] = {
        {"under the viewpoint", 0, 0, PicturePoint{kCentre, kCentre}},
        {"exactly on the east limb", 0, 90, PicturePoint{kCentre + scale, kCentre}},
        {"just behind the east limb", 0, 90.01, std::nullopt},
        {"north pole on the limb", 90, 0, PicturePoint{kCentre, kCentre - scale}},
        {"far side", 10, 170, std::nullopt},
        {"30 deg west", 0, -30, PicturePoint{kCentre - scale / 2, kCentre}},
    };
    for (const auto& c : cases) {
        state.LandmarkLat = c.lat;
        state.LandmarkLon = c.lon;
        const SatelliteViewLayout layout = layOutSatelliteView(state, 1);
        // placed tells that the layout dealt with the marker; an empty centre tells that it is to
        // be hidden. A hidden marker is therefore placed but has no centre.
        EXPECT_TRUE(layout.placed[kLandmark3D]) << c.name;
        const auto& got = layout.centres[kLandmark3D];
        // An ASSERT, so that both centres are known to be filled, or both empty, before they are
        // read below.
        ASSERT_EQ(got.has_value(), c.centre.has_value()) << c.name;
        if (!got) continue;
        EXPECT_NEAR(got->x, c.centre->x, 1e-9) << c.name;
        EXPECT_NEAR(got->y, c.centre->y, 1e-9) << c.name;
    }
}

// The equinox and subsolar longitudes are stored west positive, unlike the landmark's and the
// satellites'. With a scale near 92.7 the equinox comes out at x = 98.5 - 31.7 = 66.8 and the
// subsolar point at 98.5 + 46.3 = 144.8.
TEST_F(SatViewState, TheFixedSurfacePointsComeFromTheirOwnCoordinates) {
    place(1, 0, 0, kLeo);
    state.EquinoxLongitude = 20;  // the equinox direction over 20 W
    state.SubsolarLat = 0;
    state.SubsolarLon = -30;      // the Sun over 30 E
    const SatelliteViewLayout layout = layOutSatelliteView(state, 1);
    const double scale = state.SatViewScale;
    const struct {
        const char* name;
        int marker;
        double east;  // longitude east of the viewpoint
    } cases[] = {
        {"equator and prime meridian", kPrimeMeridian3D, 0},
        {"vernal equinox", kEquinox3D, -20},
        {"subsolar point", kSubsolar3D, 30},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(layout.centres[c.marker]) << c.name;
        EXPECT_NEAR(layout.centres[c.marker]->x, kCentre + scale * std::sin(c.east * kDegToRad), 1e-9) << c.name;
        EXPECT_NEAR(layout.centres[c.marker]->y, kCentre, 1e-9) << c.name;
    }
}

TEST_F(SatViewState, TheViewpointAlwaysSitsAtTheCentre) {
    place(1, 51.6, -20, kLeo);
    SatelliteViewLayout alone = layOutSatelliteView(state, 1);
    ASSERT_TRUE(alone.centres[1]) << "the only tracked satellite";
    EXPECT_DOUBLE_EQ(alone.centres[1]->x, kCentre);
    EXPECT_DOUBLE_EQ(alone.centres[1]->y, kCentre);

    place(2, 0, 140.7, kGeo);
    place(3, -10, 100, kLeo + 400);
    const SatelliteViewLayout second = layOutSatelliteView(state, 2);
    ASSERT_TRUE(second.centres[2]);
    EXPECT_DOUBLE_EQ(second.centres[2]->x, kCentre);
    EXPECT_DOUBLE_EQ(second.centres[2]->y, kCentre);
    // Three slots are tracked by now. Leaving 4 and 5 unplaced lets a caller tell them from
    // satellites that are merely hidden.
    EXPECT_FALSE(second.placed[4]) << "slots above TrackedCount are left alone";
    EXPECT_FALSE(second.placed[5]);
}

// The viewpoint over latitude 0, longitude 0 (display frame +z); the other
// satellites by display position, so that the directions are exact.
TEST_F(SatViewState, OtherSatellitesByTheDirectionTheViewpointSeesThem) {
    // A direction at angle n from straight down lands 98.5 x sin n from the centre. For the target
    // 95 deg round from the viewpoint, n = atan(6752 / 42755), about 9.0 deg, which gives 15.4
    // pixels. That is just outside the disc of 14.9, so it shows; the target at 110 deg comes to
    // 14.0 pixels and is hidden.
    const double nadir95 = std::atan(kLeo * std::sin(95 * kDegToRad) /
                                     (kGeo - kLeo * std::cos(95 * kDegToRad)));
    // A level direction has sine 1 and reaches the picture's edge, 2 x 98.5 = 197; 1 km higher it
    // is above the horizontal and hidden. Lying within the disc hides a satellite only beyond the
    // plane through the Earth's centre, so the one straight below at 6778 km still shows.
    const struct {
        const char* name;
        double viewpointRadius;
        Vec3 target;
        std::optional<PicturePoint> centre;
    } cases[] = {
        {"level, to the east", kLeo, {1000, 0, kLeo}, PicturePoint{2 * kCentre, kCentre}},
        {"level, to the north", kLeo, {0, 1000, kLeo}, PicturePoint{kCentre, 0}},
        {"just above the horizontal plane", kLeo, {1000, 0, kLeo + 1}, std::nullopt},
        {"straight up", kLeo, {0, 0, kLeo + 1000}, std::nullopt},
        {"straight below, in front of the Earth", kGeo, {0, 0, kLeo}, PicturePoint{kCentre, kCentre}},
        {"straight below, beyond the Earth's centre", kGeo, {0, 0, -kLeo}, std::nullopt},
        {"beyond the centre, behind the disc", kGeo,
         surfacePoint(0, 110, kLeo), std::nullopt},
        {"beyond the centre, outside the disc", kGeo, surfacePoint(0, 95, kLeo),
         PicturePoint{kCentre + kCentre * std::sin(nadir95), kCentre}},
        {"on the plane through the centre", kGeo, surfacePoint(0, -90, kLeo),
         PicturePoint{kCentre - kCentre * std::sin(std::atan(kLeo / kGeo)), kCentre}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(1, 0, 0, c.viewpointRadius);
        placeDisplay(2, c.target);
        const SatelliteViewLayout layout = layOutSatelliteView(state, 1);
        EXPECT_TRUE(layout.placed[2]);
        const auto& got = layout.centres[2];
        ASSERT_EQ(got.has_value(), c.centre.has_value());
        if (got) {
            EXPECT_NEAR(got->x, c.centre->x, 1e-9);
            EXPECT_NEAR(got->y, c.centre->y, 1e-9);
        }
    }
}

TEST_F(SatViewState, TheEarthsTurnSinceTheStartDoesNotMoveTheView) {
    // The same satellites, once with the Earth not yet turned and once
    // 123 deg on: the view depends on the geography only.
    std::optional<PicturePoint> before;
    for (double turned : {0.0, 123.0}) {
        // Has to come before place, which adds this turn to the longitudes.
        state.TrackSlot[0].meanAnomalyNow = turned;
        place(1, 20, 30, kLeo);
        place(2, 25, 33, kLeo - 300);
        const SatelliteViewLayout layout = layOutSatelliteView(state, 1);
        ASSERT_TRUE(layout.centres[2]);
        // The first pass has nothing to compare with and only leaves its result for the second.
        if (before) {
            EXPECT_NEAR(layout.centres[2]->x, before->x, 1e-9);
            EXPECT_NEAR(layout.centres[2]->y, before->y, 1e-9);
        }
        before = layout.centres[2];
    }
    // Slot 2 is 3 deg further east and 5 deg further north. The sides are checked because a
    // mirrored picture would pass the comparison in the loop.
    EXPECT_GT(before->x, kCentre) << "east of the viewpoint";
    EXPECT_LT(before->y, kCentre) << "north of the viewpoint";
}

// With no distance between the two there is no direction in which to draw slot 2, so it gets no
// centre, while the viewpoint keeps its own marker.
TEST_F(SatViewState, TwoSlotsAtOnePositionHideTheOther) {
    place(1, 20, 30, kLeo);
    place(2, 20, 30, kLeo);
    const SatelliteViewLayout layout = layOutSatelliteView(state, 1);
    EXPECT_TRUE(layout.centres[1]);
    EXPECT_TRUE(layout.placed[2]);
    EXPECT_FALSE(layout.centres[2]);
}

TEST_F(SatViewState, LabelsGiveTheViewpointsPositionAltitudeAndSpeed) {
    const struct {
        double lat, lon, alt, speed;
        const char* latLon;
        const char* altSpeed;
    } cases[] = {
        {35.26, -139.74, 408.04, 7.666, "緯度：35.3度 経度：-139.7度", "高度：408.0km 速度：7.7km/s"},
        {-0.4, 140.7, 35786.1, 3.0747, "緯度：-0.4度 経度：140.7度", "高度：35786.1km 速度：3.1km/s"},
    };
    for (const auto& c : cases) {
        place(1, c.lat, c.lon, 6378 + c.alt);
        // place gets the altitude by subtraction and sets no speed. Writing the table's altitude
        // over it keeps rounding in radius - kEarthRadius out of the expected text.
        state.TrackSlot[1].altitude = c.alt;
        state.TrackSlot[1].speed = c.speed;
        const SatelliteViewLayout layout = layOutSatelliteView(state, 1);
        EXPECT_EQ(layout.latLon, c.latLon);
        EXPECT_EQ(layout.altSpeed, c.altSpeed);
    }
}

// The picture as the window makes it: 197 x 197 on pale green, the nine
// 7 x 7 markers; the shipped globe mesh.
struct SatViewPicture : SatViewState {
    Surface picSatView{197, 197};
    // Has to be declared after picSatView: members are initialised in order of declaration, and
    // the markers are made on that picture.
    View3DMarkers shaSV = addSlotMarkers(picSatView, "shaSV", 7);
    static constexpr QRgb kBack = 0xFFC0FFC0;

    void SetUp() override {
        SatViewState::SetUp();
        picSatView.setBackColor(QColor(kBack));
        // A failed ASSERT in SetUp keeps the test body from running, so no picture is judged
        // without its mesh.
        ASSERT_TRUE(readBodyTable(state, VELMORA_DATA_DIR "/planets2.csv").ok());
    }
    // Pixels for which keep(distance from the centre, x, colour) holds.
    int count(const std::function<bool(double, int, QRgb)>& keep) {
        return testing::countPixels(picSatView, [&](int x, int y, QRgb c) {
            return keep(std::hypot(x - kCentre, y - kCentre), x, c);
        });
    }
};

TEST_F(SatViewPicture, TheGlobeFillsTheEarthsDiscOfTheViewpointsHeight) {
    const QRgb grey = testing::paletteRgb(8);
    const struct {
        const char* name;
        double radius;
    } cases[] = {{"400 km up", kLeo}, {"geostationary", kGeo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the 92.7-pixel globe of the first case would remain around the 14.9-pixel
        // one of the second and break the check outside the disc.
        picSatView.clear();
        place(1, 35, 137, c.radius);
        state.ViewpointSlot = 1;
        state.SunShading = 0;
        wframe2(state, picSatView);
        // Read after the drawing: no layout runs here, so the test relies on wframe2 to leave the
        // current viewpoint's scale in the state.
        const double disc = state.SatViewScale;
        EXPECT_EQ(count([&](double r, int, QRgb col) { return r > disc + 1 && col != kBack; }), 0)
            << "nothing outside the disc";
        EXPECT_GT(count([&](double r, int, QRgb col) { return r > disc - 4 && col == grey; }), 0)
            << "outlines reach the limb";
        EXPECT_EQ(count([&](double, int, QRgb col) { return col != kBack && col != grey; }), 0)
            << "shading off: grey outlines only";
    }
}

// Shaded from the subsolar point in the viewpoint's frame: with the Sun over
// the point 90 deg east of the viewpoint the eastern (right) half is lit and
// the western half is not; with the Sun under the viewpoint all is lit.
TEST_F(SatViewPicture, ShadingLightsTheFacesTheSunShinesOn) {
    const QRgb white = testing::paletteRgb(15);
    const QRgb grey = testing::paletteRgb(8);
    place(1, 0, 10, kLeo);
    state.ViewpointSlot = 1;
    state.SunShading = 1;
    state.SubsolarLat = 0;
    state.SubsolarLon = -100;  // the Sun over 100 E
    wframe2(state, picSatView);
    const double disc = state.SatViewScale;
    // The viewpoint at 10 E and the Sun over 100 E put the day-night line on the vertical through
    // the centre. The counts leave out 25 pixels on either side of it, for the faces it crosses,
    // and 3 pixels at the limb. Each side then holds roughly 8200 pixels, so 2000 and 1500 are
    // loose lower bounds.
    auto inDisc = [&](double r) { return r < disc - 3; };
    EXPECT_EQ(count([&](double r, int x, QRgb col) { return inDisc(r) && x < kCentre - 25 && col == white; }), 0);
    EXPECT_GT(count([&](double r, int x, QRgb col) { return inDisc(r) && x < kCentre - 25 && col == grey; }), 2000);
    EXPECT_GT(count([&](double r, int x, QRgb col) { return inDisc(r) && x > kCentre + 25 && col == white; }), 1500);
    EXPECT_EQ(count([&](double r, int, QRgb col) { return inDisc(r) && col == kBack; }), 0)
        << "every pixel of the disc is painted";

    // Wiped so that the pixels counted below come from the second drawing alone.
    picSatView.clear();
    state.SubsolarLon = -10;  // the Sun straight below the viewpoint
    wframe2(state, picSatView);
    EXPECT_GT(count([&](double r, int, QRgb col) { return inDisc(r) && col == white; }),
              4 * count([&](double r, int, QRgb col) { return inDisc(r) && col == grey; }))
        << "all lit, grey only on the outlines";
}

TEST_F(SatViewPicture, MarkersAreCentredByTheirKindAndHiddenOnesGoOut) {
    place(1, 0, 0, kLeo);
    place(2, 0, 0, kGeo);  // straight up from slot 1: hidden
    state.TrackedCount = 2;
    state.LandmarkLat = 0;
    state.LandmarkLon = -30;
    // Shown beforehand, so that the check below proves the drawing hides it.
    shaSV[2]->setVisible(true);
    shaSV[5]->move(10, 10);
    shaSV[5]->setVisible(true);  // from an earlier run with five satellites
    picSatView.setPixel(20, 20, Qt::red);

    drawSatelliteView(state, 1, picSatView, shaSV);
    EXPECT_EQ(testing::pixelAt(picSatView, 20, 20), kBack) << "cleared";
    EXPECT_EQ(state.ViewpointSlot, 1);
    EXPECT_NEAR(state.SatViewScale, 92.7, 0.05);
    // The viewpoint by half its size, the surface points by their middle pixel.
    EXPECT_DOUBLE_EQ(shaSV[1]->left(), kCentre - 3.5);
    EXPECT_DOUBLE_EQ(shaSV[1]->top(), kCentre - 3.5);
    EXPECT_TRUE(shaSV[1]->isVisible());
    EXPECT_DOUBLE_EQ(shaSV[0]->left(), kCentre - 3);
    EXPECT_DOUBLE_EQ(shaSV[0]->top(), kCentre - 3);
    // 30 deg west of the viewpoint: 98.5 - 92.7 / 2 - 3 = 49.2.
    EXPECT_NEAR(shaSV[6]->left(), kCentre - state.SatViewScale / 2 - 3, 1e-9);
    EXPECT_TRUE(shaSV[6]->isVisible());
    EXPECT_FALSE(shaSV[2]->isVisible());
    EXPECT_TRUE(shaSV[5]->isVisible()) << "an untracked slot's marker is left as it was";
    EXPECT_EQ(shaSV[5]->left(), 10);
}

}  // namespace
}  // namespace velmora
