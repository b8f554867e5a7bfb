// The rows of the orbit element window: how many and their captions. Plain
// constants without Qt, because the element table's file repeats the captions.
#pragma once

#include <array>

#include "platform/TranslationMark.h"

namespace velmora {

inline constexpr int kTableRowCount = 25;

// Rows 0..13 are the elements, 14..24 the state now. Rows 5 and 14 share a
// caption: the mean anomaly at the epoch and now.
inline constexpr int kFirstStateRow = 14;

inline constexpr std::array<const char*, kTableRowCount> kTableRowCaptions = {
    QT_TRANSLATE_NOOP("OrbitElementRows", "元期(日)"),         QT_TRANSLATE_NOOP("OrbitElementRows", "元期(JD日)"),       QT_TRANSLATE_NOOP("OrbitElementRows", "軌道傾斜角(度)"),   QT_TRANSLATE_NOOP("OrbitElementRows", "昇交点赤経(度)"),
    QT_TRANSLATE_NOOP("OrbitElementRows", "近地点離角(度)"),   QT_TRANSLATE_NOOP("OrbitElementRows", "平均近点離角(度)"), QT_TRANSLATE_NOOP("OrbitElementRows", "平均運動(回/日)"),  QT_TRANSLATE_NOOP("OrbitElementRows", "軌道周期(秒/回)"),
    QT_TRANSLATE_NOOP("OrbitElementRows", "離心率"),           QT_TRANSLATE_NOOP("OrbitElementRows", "長半径(km)"),       QT_TRANSLATE_NOOP("OrbitElementRows", "短半径(km)"),       QT_TRANSLATE_NOOP("OrbitElementRows", "半直弦(km)"),
    QT_TRANSLATE_NOOP("OrbitElementRows", "近点距離(km)"),     QT_TRANSLATE_NOOP("OrbitElementRows", "遠点距離(km)"),     QT_TRANSLATE_NOOP("OrbitElementRows", "平均近点離角(度)"), QT_TRANSLATE_NOOP("OrbitElementRows", "離心近点離角(度)"),
    QT_TRANSLATE_NOOP("OrbitElementRows", "位置x(km)"),        QT_TRANSLATE_NOOP("OrbitElementRows", "位置y(km)"),        QT_TRANSLATE_NOOP("OrbitElementRows", "位置z(km)"),        QT_TRANSLATE_NOOP("OrbitElementRows", "動径(km)"),
    QT_TRANSLATE_NOOP("OrbitElementRows", "緯度(度)"),         QT_TRANSLATE_NOOP("OrbitElementRows", "経度(度)"),         QT_TRANSLATE_NOOP("OrbitElementRows", "高度(km)"),         QT_TRANSLATE_NOOP("OrbitElementRows", "速度(km/秒)"),
    QT_TRANSLATE_NOOP("OrbitElementRows", "飛行経路角(度)"),
};

}  // namespace velmora
