#include "map/MapPicture.h"

#include <QDir>

#include "orbit/SunEarth.h"

namespace velmora {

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
