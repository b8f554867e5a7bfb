/*
 * Computes where the five windows go, without touching any real window. Each target starts as the
 * home position, the tiled layout overrides four of them, and only windows in the normal state
 * take theirs. Sizes are returned unchanged.
 */
#include "app/WindowPlacement.h"

namespace velmora {

namespace {

constexpr int kGap = 120;        // 8 px between the orbit window and the right column
constexpr int kRowGap = 60;      // 4 px between stacked windows
constexpr int kZoomInset = 4110;  // 274 px: the zoom window sits under the orbit window's right part

}  // namespace

WindowFrames winpos(const WindowHomes& home, const WindowFrames& current, bool tiled) {
    const int homeLeftParameter = home[1][kParameter];
    const int homeTopTrace = home[2][kTrace];
    const int widthParameter = current[kParameter].width;
    const int widthTrace = current[kTrace].width;
    const int heightTrace = current[kTrace].height;
    const int heightView = current[kView].height;
    // With a home left of 0 and widths of 4500 and 9000, this is 13620 twips, or 908 pixels.
    const int rightColumn = homeLeftParameter + widthParameter + widthTrace + kGap;

    std::array<std::array<int, 2>, 5> target{};
    // The control panel keeps this home target even when tiled, as the other windows are lined up
    // from it.
    for (std::size_t k = 0; k < target.size(); ++k) target[k] = {home[1][k], home[2][k]};
    if (tiled) {
        target[kSatView] = {rightColumn, homeTopTrace + heightView + kRowGap};
        target[kView] = {rightColumn, homeTopTrace};
        target[k3DZoom] = {homeLeftParameter + widthParameter + widthTrace - kZoomInset,
                           homeTopTrace + heightTrace + kRowGap};
        target[kTrace] = {homeLeftParameter + widthParameter + kRowGap, homeTopTrace};
    }

    WindowFrames placed = current;
    for (std::size_t k = 0; k < placed.size(); ++k) {
        if (!placed[k].normal) continue;
        placed[k].left = target[k][0];
        placed[k].top = target[k][1];
    }
    return placed;
}

}  // namespace velmora
