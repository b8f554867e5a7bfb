// The map's background: the day or the night world map, chosen by daylight at
// the landmark, and the sunrise and sunset labels that go with a change.
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "platform/TranslationMark.h"
#include "run/ProgramState.h"
#include "ui/Surface.h"

namespace velmora {

inline constexpr const char* kDayMapFile = "w_map_605_301_w.jpg";
inline constexpr const char* kNightMapFile = "w_map_605_301_wd.jpg";

// What the sunrise/sunset labels do after the daylight test.
struct DaylightChange {
    enum Kind { FirstCycle, Unchanged, Sunrise, Sunset };
    Kind kind = Unchanged;
    std::string text;  // the sunrise or sunset label text
};

// Compares LandmarkDaylight with MapDaylightShown and updates the latter.
// The first cycle only records the state (both labels become empty); later a
// change gives the sunrise or sunset text with NowTime's hour and minute.
DaylightChange noteDaylightChange(ProgramState& state);
inline constexpr const char* kSunriseTemplate = QT_TRANSLATE_NOOP("Messages", "日の出時刻 ： %1 時 %2 分");
inline constexpr const char* kSunsetTemplate = QT_TRANSLATE_NOOP("Messages", "日の入時刻 ： %1 時 %2 分");

// What the cycle writes after the picture step. A label without a value
// keeps its text.
struct MapPictureChange {
    bool pictureLoaded = false;
    std::optional<std::string> sunriseLabel;  // lblInformation(3)
    std::optional<std::string> sunsetLabel;   // lblInformation(4)
};

// On the first cycle of a run (FirstDrawDone = 0), and later whenever
// LandmarkDaylight differs from MapDaylightShown: loads the picture for the
// daylight state from `folder` as the map's background. The first cycle
// empties both labels; a later change gives the sunrise or the sunset text.
// MapDaylightShown follows LandmarkDaylight in every case. A missing or
// unreadable picture leaves the old background in place and says nothing:
// the map stays usable, and a message on every sunrise would only nag.
MapPictureChange switchMapPicture(ProgramState& state, Surface& picMap, const QString& folder);

}  // namespace velmora
