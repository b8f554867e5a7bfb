// Where SGP4 puts a satellite in the Earth-fixed frame.
#pragma once

#include <optional>

#include "orbit/AccurateModel.h"
#include "orbit/Sidereal.h"

namespace velmora {

// Km, the program's Earth-fixed axes (LandmarkHorizon's), turned from TEME by
// the IAU 1982 sidereal time; nothing where SGP4 gives no state.
inline std::optional<Vec3> earthFixedSatellite(const Sgp4& sgp4, double jd) {
    const Sgp4State state = sgp4.atJulianDate(jd);
    if (!state.ok()) return std::nullopt;
    return programAxes(temeToEarthFixed(state.position, {}, jd).position);
}

}  // namespace velmora
