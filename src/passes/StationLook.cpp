#include "passes/StationLook.h"

#include <cmath>

#include "orbit/AccurateModel.h"
#include "orbit/Sidereal.h"

namespace velmora {

std::optional<StationLook> stationLook(const Sgp4& sgp4, const LandmarkHorizon& landmark, double jd) {
    const Sgp4State state = sgp4.atJulianDate(jd);
    if (!state.ok()) return std::nullopt;
    const EarthFixedState fixed = temeToEarthFixed(state.position, state.velocity, jd);
    const Vec3 position = programAxes(fixed.position);
    const LookAngles look = landmark.look(position);
    const Vec3 sight = position - landmark.position();
    StationLook out;
    out.azimuth = look.azimuth;
    out.elevation = look.elevation;
    out.rangeKm = length(sight);
    // The landmark turns with the Earth, so the Earth-fixed velocity is the
    // velocity relative to it; its part along the line of sight is the rate.
    out.rangeRateKmPerSec = out.rangeKm > 0 ? dot(sight, programAxes(fixed.velocity)) / out.rangeKm : 0;
    return out;
}

int64_t downlinkHz(double hz, double rangeRateKmPerSec) {
    return std::llround(hz * (1 - rangeRateKmPerSec / kLightSpeedKmPerSec));
}

int64_t uplinkHz(double hz, double rangeRateKmPerSec) {
    return std::llround(hz * (1 + rangeRateKmPerSec / kLightSpeedKmPerSec));
}

}  // namespace velmora
