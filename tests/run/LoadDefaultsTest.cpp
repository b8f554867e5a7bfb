#include <gtest/gtest.h>

#include <array>

#include "run/LoadDefaults.h"

namespace velmora {
namespace {

// Expected values: half of each drawing size; 45000 km and 10000 km from the
// centre to the edge of the 3D and zoom views.
TEST(LoadDefaults, GeometryAndRunDefaults) {
    ProgramState state;
    state.TiltAngle = -60;
    state.SunShading = 1;
    finishCatalogLoad(state);

    EXPECT_DOUBLE_EQ(state.MapCenterX, 302.5);
    EXPECT_DOUBLE_EQ(state.MapCenterY, 150.5);
    EXPECT_DOUBLE_EQ(state.Globe3DCenter, 150.5);
    EXPECT_DOUBLE_EQ(state.Globe3DScale, 150.5 / 45000);
    EXPECT_DOUBLE_EQ(state.ZoomCenter, 98.5);
    EXPECT_DOUBLE_EQ(state.ZoomScale, 0.00985);
    EXPECT_DOUBLE_EQ(state.TiltAngle, 30);
    EXPECT_DOUBLE_EQ(state.SatViewGlobeRadius, 6378);
    EXPECT_EQ(state.SlotColor, (std::array<int16_t, 6>{2, 12, 9, 13, 8, 3}));
    EXPECT_EQ(state.SunShading, 0);
}

TEST(LoadDefaults, GeometryFollowsTheDrawingSizes) {
    ProgramState state;
    finishCatalogLoad(state, DrawingSizes{400, 200, 300, 100});
    EXPECT_DOUBLE_EQ(state.MapCenterX, 200);
    EXPECT_DOUBLE_EQ(state.MapCenterY, 100);
    EXPECT_DOUBLE_EQ(state.Globe3DScale, 150.0 / 45000);
    EXPECT_DOUBLE_EQ(state.ZoomScale, 50.0 / 10000);
}

}  // namespace
}  // namespace velmora
