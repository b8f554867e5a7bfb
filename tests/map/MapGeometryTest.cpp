// The map projection, marker boxes, the ground-track rule and the surface
// circles. Expected values: the projection's edges (longitude 180 is the right
// edge, latitude 90 sits 2 pixels above the top), hand arithmetic, and for the
// circles the spherical law of cosines, which does not share the code's turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "MapFixture.h"
#include "map/GroundTrack.h"
#include "map/MapProjection.h"
#include "map/SurfaceCircle.h"
#include "orbit/Constants.h"
#include "orbit/SunEarth.h"

namespace velmora {
namespace {

constexpr double kPixelTolerance = 1e-9;

TEST(MapProjection, MapsLatitudeAndLongitudeToPixels) {
    const ProgramState state = testing::loadedState();
    // The pixel values in the rows hold for this centre only, so a different default stops the
    // test here instead of failing row by row.
    ASSERT_EQ(state.MapCenterX, 302.5);
    ASSERT_EQ(state.MapCenterY, 150.5);
    const struct {
        const char* name;
        double lat, lon, x, y;
    } rows[] = {
        {"equator at the prime meridian", 0, 0, 302.5, 148.5},
        {"longitude 180 is the right edge", 0, 180, 605, 148.5},
        {"longitude -180 is the left edge", 0, -180, 0, 148.5},
        {"latitude 90 is two pixels above the top", 90, 0, 302.5, -2},
        {"latitude -90", -90, 0, 302.5, 299},
        {"landmark 35 N 137 E", 35, 137, 532.736111111, 89.972222222},
    };
    // By hand, x = 302.5 + lon * 302.5 / 180 and y = 148.5 - lat * 150.5 / 90. For 35 N 137 E that
    // is 302.5 + 230.236 = 532.736 and 148.5 - 58.528 = 89.972.
    for (const auto& row : rows) {
        const MapPoint p = mapPoint(state, {row.lat, row.lon});
        EXPECT_NEAR(p.x, row.x, 1e-8) << row.name;
        EXPECT_NEAR(p.y, row.y, 1e-8) << row.name;
    }
}

// The offset is half of the size less one: 3 for a marker of 7, 2 for one of 5. The hit box is
// closed on all sides and as wide as the marker, so a left edge of 97 gives a right edge of 97 + 7
// = 104, which still hits.
TEST(MarkerBox, CentresTheMarkerAndHitsItsEdges) {
    const MarkerBox seven = markerBoxAt({100, 50}, 7, 7);
    EXPECT_NEAR(seven.left, 97, kPixelTolerance) << "left X - 3";
    EXPECT_NEAR(seven.top, 47, kPixelTolerance) << "top Y - 3";
    const MarkerBox five = markerBoxAt({100.5, 50.5}, 5, 5);
    EXPECT_NEAR(five.left, 98.5, kPixelTolerance);
    EXPECT_NEAR(five.top, 48.5, kPixelTolerance);

    const struct {
        const char* name;
        double x, y;
        bool hit;
    } rows[] = {
        {"top left corner", 97, 47, true},
        {"bottom right corner", 104, 54, true},
        {"centre", 100, 50, true},
        {"just left", 96.99, 50, false},
        {"just right", 104.01, 50, false},
        {"just above", 100, 46.99, false},
        {"just below", 100, 54.01, false},
    };
    for (const auto& row : rows) EXPECT_EQ(boxHit(seven, row.x, row.y), row.hit) << row.name;
}

// A change of sign in longitude alone does not decide: 5 to -5 is drawn, 179 to -179 is not. When
// both signs change the step is left out even if it is as short as the one from (1, 1) to (-1,
// -1).
TEST(GroundTrack, LeavesOutStepsThatWrapAroundTheMap) {
    const struct {
        const char* name;
        GeoPoint previous, current;
        bool drawn;
    } rows[] = {
        {"across the antimeridian eastward", {10, 179}, {10, -179}, false},
        {"across the antimeridian westward", {-20, -178}, {-20, 178}, false},
        {"the step after the antimeridian", {10, -179}, {10, -177}, true},
        {"across the prime meridian", {10, 5}, {10, -5}, true},
        {"across the equator at low latitude", {10, 100}, {-10, 101}, true},
        {"across the equator from beyond 45 deg", {50, 100}, {-50, 101}, false},
        {"both signs change near the origin", {1, 1}, {-1, -1}, false},
        {"within one quadrant", {-40, -60}, {-42, -58}, true},
        {"from longitude 0 counts as either side", {30, 0}, {30, -3}, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(trackSegmentDrawn(row.previous, row.current), row.drawn) << row.name;
    }
}

// Angle at the Earth's centre between two surface points (deg).
double centralAngleDeg(const GeoPoint& a, const GeoPoint& b) {
    constexpr double d = std::numbers::pi / 180;
    // Longitude enters only through the cosine of a difference, so a circle that wraps past 180
    // needs no special care: from -170 to 175 is 345 degrees, with the same cosine as 15.
    const double c = std::sin(a.lat * d) * std::sin(b.lat * d) +
                     std::cos(a.lat * d) * std::cos(b.lat * d) * std::cos((a.lon - b.lon) * d);
    // Rounding can push the cosine slightly past 1 for points that nearly coincide, and acos would
    // then return NaN.
    return std::acos(std::clamp(c, -1.0, 1.0)) / d;
}

TEST(SurfaceCircle, EveryPointLiesAtTheAngularRadiusFromTheCentre) {
    const double psi = 19.782270649752228;  // acos(6378 / 6778): 400 km altitude
    const struct {
        const char* name;
        GeoPoint centre;
    } rows[] = {
        {"over the equator", {0, 0}},
        {"over the landmark", {35, 137}},
        {"beside the antimeridian", {-60, -170}},
        {"around the north pole", {80, 30}},
    };
    for (const auto& row : rows) {
        // The centre is given in degrees but the angular radius in radians, hence the conversion
        // of psi alone.
        const SurfaceCircle circle =
            surfaceCircle(row.centre.lat, row.centre.lon, psi * std::numbers::pi / 180, 6378);
        for (int j = 0; j < kSurfaceCirclePoints; ++j) {
            ASSERT_NEAR(centralAngleDeg(circle[j], row.centre), psi, 1e-9) << row.name << " j " << j;
        }
        // Index 360 is a full turn on from index 0, so the ring closes on itself.
        EXPECT_NEAR(circle[0].lat, circle[360].lat, 1e-9) << row.name;
        EXPECT_NEAR(circle[0].lon, circle[360].lon, 1e-9) << row.name;
    }
}

TEST(SurfaceCircle, FourHundredKilometreCircleSpansAboutTwentyDegreesEachWay) {
    const ProgramState state = testing::loadedState();
    const double psi = horizonAngle(kEarthRadius, kEarthRadius + 400);
    EXPECT_NEAR(psi * 180 / std::numbers::pi, 19.78, 0.01);
    // The centre lies on the equator because only there do latitude and longitude both reach
    // exactly psi; at higher latitudes the same circle covers a wider range of longitudes.
    const SurfaceCircle circle = surfaceCircle(0, 0, psi, kEarthRadius);
    const auto [minLat, maxLat] = std::minmax_element(
        circle.begin(), circle.end(), [](const GeoPoint& a, const GeoPoint& b) { return a.lat < b.lat; });
    const auto [minLon, maxLon] = std::minmax_element(
        circle.begin(), circle.end(), [](const GeoPoint& a, const GeoPoint& b) { return a.lon < b.lon; });
    EXPECT_NEAR(maxLat->lat, 19.78, 0.01);
    EXPECT_NEAR(minLat->lat, -19.78, 0.01);
    EXPECT_NEAR(maxLon->lon, 19.78, 0.01);
    EXPECT_NEAR(minLon->lon, -19.78, 0.01);
}

// The centre is 10 degrees from the pole and the radius is 19.78, so the pole lies inside the
// circle. The lowest point is at 80 - 19.78 = 60.22, which is why 60 serves as the limit.
TEST(SurfaceCircle, ACircleAroundAPoleRunsThroughEveryLongitude) {
    const SurfaceCircle circle = surfaceCircle(80, 30, 19.78 * std::numbers::pi / 180, 6378);
    bool band[36] = {};
    for (const GeoPoint& p : circle) {
        EXPECT_GT(p.lat, 60) << "stays near the pole";
        // Ten-degree bands counted from -180: longitude 30 falls in band 21. Longitude 180 would
        // give 36, so the clamp puts it in band 35.
        band[std::clamp(static_cast<int>((p.lon + 180) / 10), 0, 35)] = true;
    }
    for (int b = 0; b < 36; ++b) EXPECT_TRUE(band[b]) << "no point in longitudes from " << b * 10 - 180;
}

TEST(SurfaceCircle, TheSunsHorizonIsJustShortOfNinetyDegrees) {
    // acos(6378 / 1.5e8): the boundary circle of the day-night line.
    EXPECT_NEAR(horizonAngle(6378, kSunDistanceKm) * 180 / std::numbers::pi, 89.99756, 1e-5);
    // The ratio is exactly 1 and acos(1) is exactly 0, so no tolerance is needed.
    EXPECT_EQ(horizonAngle(6378, 6378), 0) << "a body on the ground sees nothing";
}

}  // namespace
}  // namespace velmora
