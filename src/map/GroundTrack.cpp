/*
 * Decides from signs and starting position alone whether a track step is drawn.
 */
#include "map/GroundTrack.h"

#include <cmath>

namespace velmora {

bool trackSegmentDrawn(const GeoPoint& previous, const GeoPoint& current) {
    // A zero product counts as kept, so touching 0 is no crossing.
    const bool latitudeSignKept = previous.lat * current.lat >= 0;
    const bool longitudeSignKept = previous.lon * current.lon >= 0;
    return (latitudeSignKept && longitudeSignKept) ||
           (longitudeSignKept && std::fabs(previous.lat) <= 45) ||
           (latitudeSignKept && std::fabs(previous.lon) <= 90);
}

}  // namespace velmora
