/*
 * Turns a change in the landmark's daylight into a picture load and new label texts.
 * switchMapPicture asks noteDaylightChange first, and that call already records the new state, so
 * once FirstDrawDone is set a repeated call finds nothing to do.
 */
#include "map/MapPicture.h"

#include <QDir>


namespace velmora {

DaylightChange noteDaylightChange(ProgramState& state) {
    DaylightChange change;
    // Nothing here sets FirstDrawDone: while it is 0, each call reports FirstCycle and loads the
    // picture again.
    if (state.FirstDrawDone == 0) {
        change.kind = DaylightChange::FirstCycle;
    } else if (state.LandmarkDaylight != state.MapDaylightShown) {
        const bool sunrise = state.LandmarkDaylight == 1;
        change.kind = sunrise ? DaylightChange::Sunrise : DaylightChange::Sunset;
        change.text = fillTemplate(sunrise ? kSunriseTemplate : kSunsetTemplate,
                                   {std::to_string(state.NowTime[1]), std::to_string(state.NowTime[2])});
    }
    // Recorded before the load is tried, so after the first cycle a failed load is not repeated
    // until the daylight changes again.
    state.MapDaylightShown = state.LandmarkDaylight;
    return change;
}

MapPictureChange switchMapPicture(ProgramState& state, Surface& picMap, const QString& folder) {
    const DaylightChange daylight = noteDaylightChange(state);
    MapPictureChange change;
    switch (daylight.kind) {
    case DaylightChange::Unchanged:
        return change;
    case DaylightChange::FirstCycle:
        change.sunriseLabel = std::string();
        change.sunsetLabel = std::string();
        break;
    case DaylightChange::Sunrise:
        change.sunriseLabel = daylight.text;
        break;
    case DaylightChange::Sunset:
        change.sunsetLabel = daylight.text;
        break;
    }
    const char* file = state.LandmarkDaylight == 1 ? kDayMapFile : kNightMapFile;
    change.pictureLoaded = picMap.loadPicture(QDir(folder).filePath(QString::fromLatin1(file)));
    return change;
}

}  // namespace velmora
