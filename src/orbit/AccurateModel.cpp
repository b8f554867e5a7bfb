/*
 * Computes the Earth's rotation, the Sun's direction and each satellite's state for NowJD with the
 * SGP4 model. A slot's elements are propagated to a position and velocity, from which the current
 * orbit shape and the Earth-fixed position are derived and stored back in the slot. Failures are
 * returned as values that name the slot.
 */
#include "orbit/AccurateModel.h"

#include <cmath>

#include "orbit/ApparentSun.h"
#include "orbit/Constants.h"
#include "orbit/Kepler.h"
#include "orbit/Osculating.h"
#include "orbit/Sidereal.h"
#include "orbit/SunEarth.h"

namespace velmora {

Vec3 earthAndSunAccurate(OrbitState& state) {
    state.EarthRotationAngle = greenwichMeanSidereal(state.NowJD) * kRadToDeg;
    state.EquinoxLongitude = equinoxLongitudeOf(state.EarthRotationAngle);
    const GeoPoint below = subsolarPoint(state.NowJD);
    state.SubsolarLat = below.lat;
    // Stored with the sign reversed; the map code negates it again before plotting.
    state.SubsolarLon = -below.lon;
    const double lambda = apparentSun(state.NowJD).eclipticLongitude * kDegToRad;
    // A unit vector with the ecliptic as its x-z plane: longitude 0 points along z and 90 degrees
    // along x.
    return {std::sin(lambda), 0, std::cos(lambda)};
}

namespace {

// SGP4's decay is the impact the simple model reports; every other error
// is a refusal of the elements.
SlotFailure sgp4Failure(int slot, const std::string& name, Sgp4Error error) {
    if (error == Sgp4Error::Decayed) return {slot, SlotFailureKind::Impact, error, name};
    return {slot, SlotFailureKind::Sgp4Refused, error, name};
}

}  // namespace

std::optional<SlotFailure> propagateSlotSgp4(OrbitState& state, int k) {
    TrackedBody& s = state.TrackSlot[k];
    // The propagator is built anew on each call, so it follows the slot's present elements.
    const Sgp4Init init = Sgp4::create(sgp4ElementsOf(s));
    if (!init.propagator) return sgp4Failure(k, s.name, init.error);
    const Sgp4State teme = init.propagator->atJulianDate(state.NowJD);
    if (!teme.ok()) return sgp4Failure(k, s.name, teme.error);

    const OsculatingElements o = osculatingElements(teme.position, teme.velocity, kWgs72Mu);
    const double a = o.semiMajorAxis;
    const double e = o.eccentricity;
    s.meanMotionNow = o.meanMotion;
    // Mean motion is in turns per day: 15 turns in a day of 86400 s give 5760 s.
    s.period = kSolarDaySec / s.meanMotionNow;
    s.meanAnomalyNow = o.meanAnomaly;
    s.eccentricAnomaly = o.eccentricAnomaly;
    s.semiMajorAxis = a;
    s.semiMinorAxis = a * std::sqrt(1 - e * e);
    // This equals a(1 - e²). For a = 10000 and e = 0.6, the semi-minor axis is 8000, the
    // semi-latus rectum 6400, the perigee distance 4000 and the apogee distance 16000.
    s.semiLatusRectum = s.semiMinorAxis * s.semiMinorAxis / a;
    s.perigeeDistance = a * (1 - e);
    s.apogeeDistance = a * (1 + e);
    s.raanNow = o.raan;
    s.argPerigeeNow = o.argPerigee;
    s.speed = o.speed;
    s.flightPathAngle = o.flightPathAngle;

    const EarthFixedState fixed = temeToEarthFixed(teme.position, teme.velocity, state.NowJD);
    storePosition(positionFromEarthFixed(state, programAxes(fixed.position)), s);

    // Written as !(e < 1) so that a NaN eccentricity fails as well. By this point the slot already
    // holds the new values, unlike after the SGP4 failures above.
    if (s.altitude < 0 || !(e < 1) || !derivedStateIsFinite(s)) {
        return SlotFailure{k, SlotFailureKind::Impact, Sgp4Error::None, s.name};
    }
    return std::nullopt;
}

}  // namespace velmora
