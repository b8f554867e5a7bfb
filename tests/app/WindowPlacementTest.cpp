/*
 * Checks the layout arithmetic of winpos on plain numbers, without widgets. It takes the home
 * positions, the current frames and a flag for tiled or home layout, and returns the new frames.
 * Tiled places derive from home positions and current sizes, home places from the homes alone, and
 * a frame whose last field is false is not moved.
 */
#include <gtest/gtest.h>

#include "app/WindowPlacement.h"

namespace velmora {
namespace {

// Home positions in twips of frmParameter, frmTrace, frm3DZoom, frmView and
// frmSatView: their layout places (pixels x 15).
WindowHomes layoutHomes() {
    // Row 1 is left and row 2 is top, both indexed by window; row 0 is not set here and stays
    // zero.
    WindowHomes home{};
    const int left[5] = {855, 5670, 11115, 3075, 3075};
    const int top[5] = {1020, 630, 6090, 4005, 1260};
    for (std::size_t k = 0; k < 5; ++k) {
        home[1][k] = static_cast<int16_t>(left[k]);
        home[2][k] = static_cast<int16_t>(top[k]);
    }
    return home;
}

// Windows at their home places with their layout sizes (pixels x 15):
// 241 x 593, 625 x 641, 217 x 217, 256 x 305, 217 x 345.
WindowFrames layoutFrames() {
    return {{{855, 1020, 3615, 8895, true},
             {5670, 630, 9375, 9615, true},
             {11115, 6090, 3255, 3255, true},
             {3075, 4005, 3840, 4575, true},
             {3075, 1260, 3255, 5175, true}}};
}

struct Place {
    int left;
    int top;
};

// Expected places from the worked layout example: P = 855, T = 630,
// Wp = 3615, Wt = 9375, Ht = 9615, Hv = 4575 twips.
TEST(winpos, TiledLayoutPlacesEveryWindowOnAnSxgaScreen) {
    // Gaps are 60 twips. frmTrace starts at 855 + 3615 + 60 = 4530, and frmView at 855 + 3615 +
    // 9375 + 120 = 13965. frm3DZoom is at 855 + 3615 + 9375 - 4110 = 9735, with its top at 630 +
    // 9615 + 60 = 10305. frmSatView sits below frmView at 630 + 4575 + 60 = 5265.
    const Place expected[5] = {{855, 1020}, {4530, 630}, {9735, 10305}, {13965, 630}, {13965, 5265}};
    WindowFrames placed = winpos(layoutHomes(), layoutFrames(), true);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(placed[k].left, expected[k].left) << "window " << k;
        EXPECT_EQ(placed[k].top, expected[k].top) << "window " << k;
        // Inside 1280 x 1024 pixels.
        EXPECT_LE(placed[k].left + placed[k].width, 1280 * kTwipsPerPixel) << "window " << k;
        // The lowest edge is that of frm3DZoom: 10305 + 3255 = 13560 twips, or 904 pixels.
        EXPECT_LE(placed[k].top + placed[k].height, 1024 * kTwipsPerPixel) << "window " << k;
    }
}

TEST(winpos, TiledLayoutFollowsTheCurrentSizes) {
    // Only the sizes that the formulas use are changed, so fixed numbers in place of the current
    // sizes would fail.
    WindowFrames frames = layoutFrames();
    frames[kParameter].width = 4000;
    frames[kTrace].width = 10000;
    frames[kTrace].height = 9000;
    frames[kView].height = 5000;
    WindowFrames placed = winpos(layoutHomes(), frames, true);
    EXPECT_EQ(placed[kTrace].left, 855 + 4000 + 60);
    EXPECT_EQ(placed[kView].left, 855 + 4000 + 10000 + 120);
    EXPECT_EQ(placed[kSatView].top, 630 + 5000 + 60);
    EXPECT_EQ(placed[k3DZoom].left, 855 + 4000 + 10000 - 4110);
    EXPECT_EQ(placed[k3DZoom].top, 630 + 9000 + 60);
}

TEST(winpos, HomeLayoutBringsMovedWindowsBack) {
    WindowFrames moved = layoutFrames();
    for (WindowFrame& frame : moved) {
        // The two axes shift by different amounts and in opposite directions, so each has to be
        // restored by itself.
        frame.left += 1500;
        frame.top -= 300;
    }
    WindowFrames placed = winpos(layoutHomes(), moved, false);
    const WindowHomes home = layoutHomes();
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(placed[k].left, home[1][k]) << "window " << k;
        EXPECT_EQ(placed[k].top, home[2][k]) << "window " << k;
    }
}

TEST(winpos, MinimisedOrMaximisedWindowsKeepTheirPlace) {
    for (bool tiled : {true, false}) {
        WindowFrames frames = layoutFrames();
        frames[kView] = {100, 200, 3840, 4575, false};
        frames[kParameter] = {300, 400, 3615, 8895, false};
        WindowFrames placed = winpos(layoutHomes(), frames, tiled);
        EXPECT_EQ(placed[kView].left, 100) << tiled;
        EXPECT_EQ(placed[kView].top, 200) << tiled;
        EXPECT_EQ(placed[kParameter].left, 300) << tiled;
        EXPECT_EQ(placed[kParameter].top, 400) << tiled;
        // The tiled place still counts from frmParameter's home at 855, not from its present left
        // of 300, which would give 13410.
        EXPECT_EQ(placed[kSatView].left, tiled ? 13965 : 3075) << tiled;
    }
}

}  // namespace
}  // namespace velmora
