// The rows of the orbit element window: how many and their captions. Plain
// constants without Qt, because the element table's file repeats the captions.
#pragma once

#include <array>

namespace velmora {

inline constexpr int kTableRowCount = 25;

// Rows 0..13 are the elements, 14..24 the state now. Rows 5 and 14 share a
// caption: the mean anomaly at the epoch and now.
inline constexpr int kFirstStateRow = 14;

inline constexpr std::array<const char*, kTableRowCount> kTableRowCaptions = {
    "元期(日)",         "元期(JD日)",       "軌道傾斜角(度)",   "昇交点赤経(度)",
    "近地点離角(度)",   "平均近点離角(度)", "平均運動(回/日)",  "軌道周期(秒/回)",
    "離心率",           "長半径(km)",       "短半径(km)",       "半直弦(km)",
    "近点距離(km)",     "遠点距離(km)",     "平均近点離角(度)", "離心近点離角(度)",
    "位置x(km)",        "位置y(km)",        "位置z(km)",        "動径(km)",
    "緯度(度)",         "経度(度)",         "高度(km)",         "速度(km/秒)",
    "飛行経路角(度)",
};

}  // namespace velmora
