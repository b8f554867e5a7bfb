// What a cycle draws on the map surface: track segments and TrackPrevious,
// marker placement, visibility circles and the day-night boundary, checked at
// the pixels that matter. Expected places come from the projection's edges and
// hand arithmetic; colours from the palette (slot 1 is colour 12, red).
#include <gtest/gtest.h>

#include <vector>

#include "MapFixture.h"
#include "map/MapDrawing.h"
#include "map/MapMarkers.h"
#include "orbit/Constants.h"
#include "ui/Palette.h"

namespace velmora {
namespace {

constexpr QRgb kRed = 0xFFFF0000;   // colour 12: slot 1, the boundary by day
constexpr QRgb kBlue = 0xFF0000FF;  // colour 9: slot 2, the boundary by night

struct MapDrawing : ::testing::Test {
    ProgramState state = testing::loadedState();
    testing::MapSurface map;

    void SetUp() override { state.TrackedCount = 2; }

    // One cycle's map step for slot k at (lat, lon).
    void step(int k, GeoPoint at, bool rangeTicked) {
        state.TrackSlot[k].latitude = at.lat;
        state.TrackSlot[k].longitude = at.lon;
        drawSlotOnMap(state, k, rangeTicked, map.picMap, map.shaMap);
        state.FirstDrawDone = 1;
    }

    GeoPoint midway(GeoPoint a, GeoPoint b) { return {(a.lat + b.lat) / 2, (a.lon + b.lon) / 2}; }
    bool drawn(GeoPoint at, QRgb colour) { return map.drawnNear(mapPoint(state, at), colour); }

    // The drawing and the background without the markers above them.
    QImage drawingOnly() {
        std::vector<bool> shown;
        for (Marker* m : map.shaMap) {
            shown.push_back(m->isVisible());
            m->setVisible(false);
        }
        QImage image = map.picMap.render();
        for (size_t i = 0; i < shown.size(); ++i) map.shaMap[i]->setVisible(shown[i]);
        return image;
    }

    std::vector<QPoint> pixelsOf(QRgb colour) {
        std::vector<QPoint> found;
        const QImage image = drawingOnly();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) | 0xFF000000u) == colour) found.emplace_back(x, y);
        return found;
    }

    // Separate dots of the colour: 4-connected groups of its pixels.
    int dotsOf(QRgb colour) {
        const QImage image = drawingOnly();
        std::vector<char> seen(static_cast<size_t>(image.width() * image.height()), 0);
        int groups = 0;
        for (const QPoint& start : pixelsOf(colour)) {
            if (seen[static_cast<size_t>(start.y() * image.width() + start.x())]) continue;
            ++groups;
            std::vector<QPoint> todo{start};
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                if (p.x() < 0 || p.y() < 0 || p.x() >= image.width() || p.y() >= image.height()) continue;
                char& s = seen[static_cast<size_t>(p.y() * image.width() + p.x())];
                if (s || (image.pixel(p) | 0xFF000000u) != colour) continue;
                s = 1;
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) todo.push_back(p + d);
            }
        }
        return groups;
    }
};

TEST_F(MapDrawing, TrackSkipsTheAntimeridianAndResumesAfterIt) {
    const GeoPoint a{10, 170}, b{10, 179}, c{10, -179}, d{10, -170};
    step(1, a, false);
    EXPECT_TRUE(pixelsOf(kRed).empty()) << "the first cycle only records the point";
    step(1, b, false);
    EXPECT_TRUE(drawn(midway(a, b), kRed));
    step(1, c, false);
    for (int x = 20; x < 585; ++x) {  // between the two drawn steps
        ASSERT_EQ(map.at(x, 132), testing::kMapBack) << "a line across the map at x " << x;
    }
    step(1, d, false);
    EXPECT_TRUE(drawn(midway(c, d), kRed)) << "the next step draws from -179";
}

TEST_F(MapDrawing, TrackCrossesThePrimeMeridian) {
    step(1, {10, 5}, false);
    step(1, {10, -5}, false);
    EXPECT_TRUE(drawn({10, 0}, kRed));
}

TEST_F(MapDrawing, TrackPreviousIsKeptWhileCirclesAreShown) {
    const GeoPoint a{-20, 40}, b{-22, 50}, c{-24, 60};
    step(1, a, true);
    step(1, b, true);
    EXPECT_FALSE(drawn(midway(a, b), kRed)) << "no tracks while chkRange is ticked";
    EXPECT_EQ(state.TrackPrevious[1].lat, b.lat);
    EXPECT_EQ(state.TrackPrevious[1].lon, b.lon);
    step(1, c, false);
    EXPECT_TRUE(drawn(midway(b, c), kRed)) << "the first segment starts at the last cycle's point";
    EXPECT_TRUE(drawn(b, kRed));
}

TEST_F(MapDrawing, MarkersAreCentredOnTheirPointsAndShown) {
    step(2, {35, 137}, true);
    const Marker& sat = *map.shaMap[2];
    EXPECT_TRUE(sat.isVisible());
    EXPECT_NEAR(sat.left(), 532.736111 - 3, 1e-6);
    EXPECT_NEAR(sat.top(), 89.972222 - 3, 1e-6);
    EXPECT_EQ(map.at(533, 90), kBlue) << "slot 2's marker colour at its centre";

    state.LandmarkLat = -33.9;
    state.LandmarkLon = 18.4;
    state.EquinoxLongitude = 74.25;  // equinox direction above longitude -74.25
    state.SubsolarLat = -0.055;
    state.SubsolarLon = 74.38;       // subsolar point at longitude -74.38
    placeFixedMarkers(state, map.shaMap);
    const struct {
        const char* name;
        int marker;
        GeoPoint at;
    } rows[] = {
        {"equator and prime meridian", kPrimeMeridianMarker, {0, 0}},
        {"landmark", kLandmarkMarker, {-33.9, 18.4}},
        {"vernal equinox", kEquinoxMarker, {0, -74.25}},
        {"subsolar point", kSubsolarMarker, {-0.055, -74.38}},
    };
    for (const auto& row : rows) {
        const Marker& m = *map.shaMap[row.marker];
        const MapPoint p = mapPoint(state, row.at);
        EXPECT_TRUE(m.isVisible()) << row.name;
        EXPECT_NEAR(m.left(), p.x - 3, 1e-9) << row.name;
        EXPECT_NEAR(m.top(), p.y - 3, 1e-9) << row.name;
    }
    EXPECT_NEAR(map.shaMap[kPrimeMeridianMarker]->top(), state.MapCenterY - 2 - 3, 1e-12);
}

TEST_F(MapDrawing, VisibilityCircleOfA400KmSatelliteReachesAboutTwentyDegrees) {
    state.TrackSlot[1].latitude = 0;
    state.TrackSlot[1].longitude = 0;
    state.TrackSlot[1].radius = kEarthRadius + 400;
    drawVisibilityCircle(state, 1, true, map.picMap);
    const std::vector<QPoint> dots = pixelsOf(kRed);
    ASSERT_FALSE(dots.empty());
    int top = 1000, bottom = -1000, left = 1000, right = -1000;
    for (const QPoint& p : dots) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        left = std::min(left, p.x());
        right = std::max(right, p.x());
    }
    // 19.78 deg: 33.1 px of latitude and 33.2 px of longitude from (302.5, 148.5).
    EXPECT_NEAR(top, 148.5 - 33.1, 1.0);
    EXPECT_NEAR(bottom, 148.5 + 33.1, 1.0);
    EXPECT_NEAR(left, 302.5 - 33.2, 1.0);
    EXPECT_NEAR(right, 302.5 + 33.2, 1.0);

    map.picMap.clear();
    drawVisibilityCircle(state, 1, false, map.picMap);
    EXPECT_TRUE(pixelsOf(kRed).empty()) << "no circle while chkRange is not ticked";
}

TEST_F(MapDrawing, VisibilityCircleAroundAPoleSpansTheMapWithoutLines) {
    state.TrackSlot[1].latitude = 80;
    state.TrackSlot[1].longitude = 30;
    state.TrackSlot[1].radius = kEarthRadius + 400;
    drawVisibilityCircle(state, 1, true, map.picMap);
    bool band[10] = {};
    for (const QPoint& p : pixelsOf(kRed)) {
        ASSERT_LE(p.y(), MapY(state, 60)) << "a stray pixel below the circle at x " << p.x();
        band[std::min(p.x() / 61, 9)] = true;
    }
    for (int b = 0; b < 10; ++b) EXPECT_TRUE(band[b]) << "no dot in band " << b << " of the width";
}

TEST_F(MapDrawing, DayNightBoundaryIs121DotsRedByDayBlueByNight) {
    // Subsolar point at 0 N 0 E: the boundary runs along the meridians 90 E and
    // 90 W. Of the 121 dots the first and the last share a spot and the one at
    // the north pole lies above the map, so 119 separate dots show.
    state.SubsolarLat = 0;
    state.SubsolarLon = 0;
    const struct {
        const char* name;
        int16_t daylight;
        QRgb colour, other;
    } rows[] = {{"day", 1, kRed, kBlue}, {"night", 0, kBlue, kRed}};
    for (const auto& row : rows) {
        map.picMap.clear();
        state.LandmarkDaylight = row.daylight;
        drawDayNightBoundary(state, true, map.picMap);
        EXPECT_EQ(dotsOf(row.colour), 119) << row.name;
        EXPECT_TRUE(pixelsOf(row.other).empty()) << row.name;
        for (const QPoint& p : pixelsOf(row.colour)) {
            const bool onMeridian = std::abs(p.x() - 151.25) < 2.5 || std::abs(p.x() - 453.75) < 2.5;
            const bool atSouthPole = p.y() >= 297;
            EXPECT_TRUE(onMeridian || atSouthPole) << row.name << " stray dot at " << p.x() << "," << p.y();
        }
        EXPECT_TRUE(map.drawnNear({453.75, 148.5}, row.colour)) << row.name << ": equator at 90 E";
    }
}

TEST_F(MapDrawing, DayNightBoundaryIsAbsentWhileChkRangeIsNotTicked) {
    state.LandmarkDaylight = 1;
    drawDayNightBoundary(state, false, map.picMap);
    const QImage& image = map.picMap.render();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y) | 0xFF000000u, testing::kMapBack) << x << "," << y;
}

TEST_F(MapDrawing, BoundaryDotsAreFilledWithTheMapsFillColour) {
    // A dot centred on a pixel: its middle pixel is inside the outline.
    state.SubsolarLat = 0;
    state.SubsolarLon = 0;
    state.MapCenterX = 300;  // meridian 90 E at x 450 exactly
    state.MapCenterY = 150;  // equator at y 148 exactly
    state.LandmarkDaylight = 1;
    drawDayNightBoundary(state, true, map.picMap);
    EXPECT_EQ(map.at(450, 148), 0xFF000000u) << "black inside";
    EXPECT_EQ(map.at(451, 148), kRed) << "red outline";
}

}  // namespace
}  // namespace velmora
