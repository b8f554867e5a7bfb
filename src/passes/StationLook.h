// What a ground station needs to follow one satellite: where to point the
// antenna and how far the Doppler shift moves the radio's frequencies.
//
// Accurate model throughout (SGP4, IAU 1982 sidereal time), the look angles
// the sky chart and the pass list show for the same moment.
#pragma once

#include <cstdint>
#include <optional>

#include "orbit/Sgp4.h"
#include "passes/LandmarkHorizon.h"

namespace velmora {

// The speed of light, km/s (exact by the SI definition of the metre).
inline constexpr double kLightSpeedKmPerSec = 299792.458;

struct StationLook {
    double azimuth = 0;    // deg from north through east, 0..360
    double elevation = 0;  // deg
    double rangeKm = 0;
    // Rate of change of the range, km/s: positive while the satellite
    // recedes. Taken from SGP4's velocity relative to the turning Earth.
    double rangeRateKmPerSec = 0;
};

// The satellite seen from the landmark at a UT Julian date; nothing where
// SGP4 gives no state.
std::optional<StationLook> stationLook(const Sgp4& sgp4, const LandmarkHorizon& landmark, double jd);

// The frequency to tune (Hz, whole) for a signal the satellite sends on
// `hz`: f (1 - rdot / c).
int64_t downlinkHz(double hz, double rangeRateKmPerSec);
// The frequency to transmit (Hz, whole) so that the satellite hears `hz`:
// f (1 + rdot / c).
int64_t uplinkHz(double hz, double rangeRateKmPerSec);

}  // namespace velmora
