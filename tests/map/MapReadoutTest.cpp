// The map's pointer readout: the satellite text with its patterns, the legend,
// the fixed markers and which marker wins. Expected texts: the program's
// tooltip wording and the worked example of a satellite at -35.04 / 139.96,
// 408.26 km, 7.66 km/s.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "map/MapReadout.h"

namespace velmora {
namespace {

const std::string kLegend = "点線領域は視認・電波受信範囲、赤(青)点線は太陽光の日照境界";

// Markers far apart, each 7 x 7; the pointer is then placed on them.
struct Readout : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so a test may move boxes or change slots
    // without affecting the others.
    ProgramState state = testing::loadedState();
    MapMarkerBoxes boxes{};

    void SetUp() override {
        // The 60 pixel pitch against a width of 7 keeps the boxes apart, so a pointer on one
        // marker hits no other until a test stacks them.
        for (int i = 0; i < kMapMarkerCount; ++i) boxes[i] = markerBoxAt({30.0 + 60 * i, 100}, 7, 7);
        state.TrackedCount = 2;
        state.TrackSlot[1] = body("SAT ONE", 10, 20, 500, 7.6);
        state.TrackSlot[2] = body("ISS (ZARYA)", -35.04, 139.96, 408.26, 7.66);
        // Slot 3 gets a body as well as a box, so only TrackedCount = 2 can keep it out of the
        // readout.
        state.TrackSlot[3] = body("NOT TRACKED", 0, 0, 0, 0);
    }

    static TrackedBody body(const char* name, double lat, double lon, double alt, double speed) {
        TrackedBody b;
        b.name = name;
        b.latitude = lat;
        b.longitude = lon;
        b.altitude = alt;
        b.speed = speed;
        return b;
    }

    std::string on(int marker) {
        // Offset 3 is the middle of the 7 pixels 0 to 6, clear of the edges on both axes.
        return mapReadout(state, boxes, boxes[marker].left + 3, boxes[marker].top + 3);
    }
};

TEST_F(Readout, SatelliteMarkerShowsTheStateWithItsPatterns) {
    // Each value is rounded to one decimal, not cut: 139.96 gives 140.0, 408.26 gives 408.3 and
    // 7.66 gives 7.7.
    EXPECT_EQ(on(2), "ISS (ZARYA) (緯度: -35.0 経度: 140.0 高度: 408.3km 速度: 7.7km/s)");
    EXPECT_EQ(on(1), "SAT ONE (緯度: 10.0 経度: 20.0 高度: 500.0km 速度: 7.6km/s)");
}

TEST_F(Readout, ChoosesTheTextByWhatLiesUnderThePointer) {
    EXPECT_EQ(mapReadout(state, boxes, 5, 5), kLegend) << "between markers";
    EXPECT_EQ(on(3), kLegend) << "slot above TrackedCount is never tested";

    const struct {
        const char* name;
        int marker;
        const char* text;
    } fixed[] = {
        {"equator and prime meridian", kPrimeMeridianMarker, "赤道と子午線の交点"},
        {"landmark", kLandmarkMarker, "ランドマーク"},
        {"vernal equinox", kEquinoxMarker, "春分点"},
        {"subsolar point", kSubsolarMarker, "南(北)中点"},
    };
    for (const auto& row : fixed) EXPECT_EQ(on(row.marker), row.text) << row.name;
}

TEST_F(Readout, OverlappingMarkersFollowTheirOrder) {
    boxes[2] = boxes[1];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(on(1).rfind("SAT ONE (", 0), 0u) << "the lowest slot wins";
    // Three boxes now share one place: the landmark and satellites 1 and 2.
    boxes[kLandmarkMarker] = boxes[1];
    EXPECT_EQ(on(1), "ランドマーク") << "a fixed marker wins over a satellite";
}

TEST(MapToolTip, ReadsTheMarkersWhereverTheyAreShownOrNot) {
    ProgramState state = testing::loadedState();
    testing::MapSurface map;
    map.shaMap[kSubsolarMarker]->move(200, 40);
    // The marker must still be hidden here, or the next check would not show that position alone
    // decides the hit.
    ASSERT_FALSE(map.shaMap[kSubsolarMarker]->isVisible());
    EXPECT_EQ(mapToolTip(state, map.shaMap, 206, 46), QString::fromUtf8("南(北)中点"));
    // With the left edge at 200, x = 206 is still on the marker and 208 is past it.
    EXPECT_EQ(mapToolTip(state, map.shaMap, 208, 46), QString::fromStdString(kLegend));
}

}  // namespace
}  // namespace velmora
