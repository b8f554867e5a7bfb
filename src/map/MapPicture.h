// The map's background: the day or the night world map, chosen by daylight at
// the landmark, and the sunrise and sunset labels that go with a change.
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "app/ProgramState.h"
#include "ui/Surface.h"

namespace velmora {

inline constexpr const char* kDayMapFile = "w_map_605_301_w.jpg";
inline constexpr const char* kNightMapFile = "w_map_605_301_wd.jpg";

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
