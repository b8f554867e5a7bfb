// The sky chart's pointer readout. Expected texts: the satellite wording of
// the program's tooltips for the worked example 35.26 / -139.74, 408.04 km,
// 7.666 km/s.
#include <gtest/gtest.h>

#include "map/MapProjection.h"
#include "skyview/SkyReadout.h"

namespace velmora {
namespace {

struct SkyReadoutTest : ::testing::Test {
    ProgramState state;
    std::array<MarkerBox, kMaxTracked + 1> boxes{};
    std::array<bool, kMaxTracked + 1> shown{};

    void SetUp() override {
        state.TrackedCount = 3;
        const char* names[] = {"", "ISS (ZARYA)", "HIMAWARI-8", "NOAA 19", "OLD", "OLDER"};
        for (int i = 1; i <= kMaxTracked; ++i) {
            state.TrackSlot[i].name = names[i];
            boxes[i] = {20.0 * i, 100, 7, 7};
            shown[i] = true;
        }
        TrackedBody& iss = state.TrackSlot[1];
        iss.latitude = 35.26;
        iss.longitude = -139.74;
        iss.altitude = 408.04;
        iss.speed = 7.666;
    }
    std::string at(double x, double y) { return skyReadout(state, boxes, shown, x, y); }
};

TEST_F(SkyReadoutTest, NamesTheSatelliteUnderThePointerWithItsState) {
    EXPECT_EQ(at(23, 103), "ISS (ZARYA) (緯度: 35.3 経度: -139.7 高度: 408.0km 速度: 7.7km/s)");
}

TEST_F(SkyReadoutTest, EmptyUnlessOverAShownMarkerOfATrackedSlot) {
    boxes[2] = boxes[3];  // two markers on one spot: the lower slot wins
    shown[1] = false;     // below the horizon, its old box still in place
    const struct {
        const char* name;
        double x;
        double y;
        const char* text;
    } cases[] = {
        {"between markers", 35, 103, ""},
        {"far off", 0, 0, ""},
        {"hidden marker", 23, 103, ""},
        {"overlap", 63, 103, "HIMAWARI-8 ("},
        {"right and bottom edges included", 67, 107, "HIMAWARI-8 ("},
        {"top left corner included", 60, 100, "HIMAWARI-8 ("},
        {"just past the right edge", 67.01, 103, ""},
        {"slot above TrackedCount", 83, 103, ""},
    };
    for (const auto& c : cases) {
        const std::string expected = c.text;
        const std::string text = at(c.x, c.y);
        if (expected.empty()) {
            EXPECT_EQ(text, "") << c.name;
        } else {
            EXPECT_EQ(text.substr(0, expected.size()), expected) << c.name;
        }
    }
}

}  // namespace
}  // namespace velmora
