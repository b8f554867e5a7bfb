// The pointer readouts of pic3D and pic3DZoom. Expected texts: the number
// patterns "#0.0", "##0.0", "#####0.0km" and "#0.0km/s)" (latitude 35.26,
// longitude -139.74, altitude 408.04 km and speed 7.666 km/s read 35.3,
// -139.7, 408.0km and 7.7km/s)).
#include <gtest/gtest.h>

#include "View3DFixture.h"
#include "ui/Controls.h"
#include "view3d/View3DReadout.h"

namespace velmora {
namespace {

struct ReadoutFixture : ::testing::Test {
    ReadoutFixture() {
        state.TrackedCount = 2;
        TrackedBody& iss = state.TrackSlot[1];
        iss.name = "ISS (ZARYA)";
        iss.latitude = 35.26;
        iss.longitude = -139.74;
        iss.altitude = 408.04;
        iss.speed = 7.666;
        state.TrackSlot[2].name = "HIMAWARI-9";
        state.TrackSlot[2].altitude = 35786;
        state.TrackSlot[2].speed = 3.07;
        // 5 x 5 boxes: satellite 1 at 10..15, satellite 2 at 13..18 over it,
        // the landmark at 16..21 over satellite 2, satellite 3 (not tracked)
        // at 50..55 and the subsolar marker hidden at 70..75.
        place(1, 10, true);
        place(2, 13, true);
        place(6, 16, true);
        place(3, 50, true);
        place(8, 70, false);
    }
    void place(int i, double at, bool shown) {
        sha3D[i]->move(at, at);
        sha3D[i]->setVisible(shown);
    }

    ProgramState state = testing::loadedViewState();
    testing::ViewPictures pics;
    View3DMarkers sha3D = addSlotMarkers(pics.pic3D, "sha3D", 5);
};

TEST_F(ReadoutFixture, TextsByWhatLiesUnderThePointer) {
    const std::string iss = "ISS (ZARYA) (緯度: 35.3 経度: -139.7 高度: 408.0km 速度: 7.7km/s)";
    const std::string himawari = "HIMAWARI-9 (緯度: 0.0 経度: 0.0 高度: 35786.0km 速度: 3.1km/s)";
    struct Case {
        const char* name;
        double x, y;
        std::string want;
    };
    const Case cases[] = {
        {"on no marker", 100, 100, kPic3DHint},
        {"satellite 1", 11, 12, iss},
        {"left and top edges included", 10, 10, iss},
        {"right and bottom edges included", 15, 15, iss},
        {"just past the right edge", 15.01, 12, kPic3DHint},
        {"two satellites overlap: the lower slot wins", 14, 14, iss},
        {"satellite 2 alone", 15.5, 15.5, himawari},
        {"the landmark wins over a satellite", 17, 17, "ランドマーク"},
        {"slot above TrackedCount", 52, 52, kPic3DHint},
        {"a hidden fixed marker", 72, 72, kPic3DHint},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pic3DToolTip(state, sha3D, c.x, c.y).toStdString(), c.want) << c.name;
    }
}

TEST_F(ReadoutFixture, HiddenSatelliteIsNotHitAndTheZoomHasItsOwnHint) {
    sha3D[1]->setVisible(false);
    EXPECT_EQ(pic3DToolTip(state, sha3D, 11, 11).toStdString(), kPic3DHint);
    EXPECT_EQ(zoomToolTip(state, sha3D, 100, 100).toStdString(), kZoomHint);
    EXPECT_EQ(zoomToolTip(state, sha3D, 20, 20).toStdString(), "ランドマーク");
}

}  // namespace
}  // namespace velmora
