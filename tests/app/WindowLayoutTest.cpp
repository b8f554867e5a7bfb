/*
 * Runs the window layout on real QWidgets, where positions are pixels while the stored homes are
 * twips. The fixture places five widgets and records their homes; the tests then call winpos to
 * tile them or send them back. A QApplication must exist before the fixture is built, as QWidget
 * requires one.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <vector>

#include "app/WindowLayout.h"
#include "app/WindowPlacement.h"

namespace velmora {
namespace {

struct Layout {
    int left, top, width, height;  // pixels
};

// frmParameter, frmTrace, frm3DZoom, frmView, frmSatView at their layout
// places and sizes.
constexpr Layout kLayout[5] = {
    {57, 68, 241, 593}, {378, 42, 625, 641}, {741, 406, 217, 217}, {205, 267, 256, 305}, {205, 84, 217, 345}};

class WindowLayoutTest : public ::testing::Test {
protected:
    WindowLayoutTest() {
        for (std::size_t k = 0; k < 5; ++k) {
            owned_.push_back(std::make_unique<QWidget>());
            windows_[k] = owned_.back().get();
            windows_[k]->setGeometry(kLayout[k].left, kLayout[k].top, kLayout[k].width, kLayout[k].height);
        }
        // Must follow the setGeometry calls, since the places at this moment become the homes.
        recordHomePositions(home_, windows_);
    }
    std::vector<std::unique_ptr<QWidget>> owned_;
    // Plain pointers to the widgets that owned_ keeps alive.
    PlacedWidgets windows_{};
    WindowHomes home_{};
};

TEST_F(WindowLayoutTest, HomePositionsAreTwips) {
    // Row 1 holds left and row 2 top, at 15 twips per pixel: 57 x 15 = 855 and 68 x 15 = 1020.
    EXPECT_EQ(home_[1][0], 855);
    EXPECT_EQ(home_[2][0], 1020);
    EXPECT_EQ(home_[1][2], 11115);
    EXPECT_EQ(home_[2][2], 6090);
}

// Pixels of the worked layout example: 57,68; 302,42; 649,687; 931,42; 931,351.
TEST_F(WindowLayoutTest, TiledLayoutMovesTheWindowsInPixels) {
    winpos(home_, windows_, true);
    const QPoint expected[5] = {{57, 68}, {302, 42}, {649, 687}, {931, 42}, {931, 351}};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(windows_[k]->pos(), expected[k]) << "window " << k;
}

TEST_F(WindowLayoutTest, HomeLayoutRestoresAndSkipsMinimisedWindows) {
    winpos(home_, windows_, true);
    // Minimised only after tiling, so the place it must keep differs from its home at 205,267.
    windows_[kView]->setWindowState(Qt::WindowMinimized);
    winpos(home_, windows_, false);
    EXPECT_EQ(windows_[kTrace]->pos(), QPoint(378, 42));
    EXPECT_EQ(windows_[k3DZoom]->pos(), QPoint(741, 406));
    EXPECT_EQ(windows_[kSatView]->pos(), QPoint(205, 84));
    EXPECT_EQ(windows_[kView]->pos(), QPoint(931, 42));  // kept its tiled place
}

}  // namespace
}  // namespace velmora
