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
    state.SubsolarLon = -below.lon;
    const double lambda = apparentSun(state.NowJD).eclipticLongitude * kDegToRad;
    return {std::sin(lambda), 0, std::cos(lambda)};
}

std::string sgp4FailureMessage(int slot, const std::string& name, Sgp4Error error) {
    if (error == Sgp4Error::Decayed) return impactMessage(slot);
    const char* reason = "";
    switch (error) {
        case Sgp4Error::MeanEccentricity: reason = "平均離心率が範囲外"; break;
        case Sgp4Error::MeanMotion: reason = "平均運動が0以下"; break;
        case Sgp4Error::PerturbedEccentricity: reason = "摂動後の離心率が範囲外"; break;
        case Sgp4Error::SemiLatusRectum: reason = "半直弦が負"; break;
        case Sgp4Error::EpochNotADate: reason = "元期が実在の日付でない"; break;
        case Sgp4Error::FarFromEpoch: reason = "元期から50年を超える"; break;
        case Sgp4Error::None:
        case Sgp4Error::Decayed: break;
    }
    return "SGP4で計算できません(" + std::string(reason) + ")。衛星「" + name.substr(0, name.find_last_not_of(' ') + 1) +
           "」の軌道要素が不正です。";
}

std::optional<SlotFailure> propagateSlotSgp4(OrbitState& state, int k) {
    TrackedBody& s = state.TrackSlot[k];
    const Sgp4Init init = Sgp4::create(sgp4ElementsOf(s));
    if (!init.propagator) return SlotFailure{k, sgp4FailureMessage(k, s.name, init.error)};
    const Sgp4State teme = init.propagator->atJulianDate(state.NowJD);
    if (!teme.ok()) return SlotFailure{k, sgp4FailureMessage(k, s.name, teme.error)};

    const OsculatingElements o = osculatingElements(teme.position, teme.velocity, kWgs72Mu);
    const double a = o.semiMajorAxis;
    const double e = o.eccentricity;
    s.meanMotionNow = o.meanMotion;
    s.period = kSolarDaySec / s.meanMotionNow;
    s.meanAnomalyNow = o.meanAnomaly;
    s.eccentricAnomaly = o.eccentricAnomaly;
    s.semiMajorAxis = a;
    s.semiMinorAxis = a * std::sqrt(1 - e * e);
    s.semiLatusRectum = s.semiMinorAxis * s.semiMinorAxis / a;
    s.perigeeDistance = a * (1 - e);
    s.apogeeDistance = a * (1 + e);
    s.raanNow = o.raan;
    s.argPerigeeNow = o.argPerigee;
    s.speed = o.speed;
    s.flightPathAngle = o.flightPathAngle;

    const EarthFixedState fixed = temeToEarthFixed(teme.position, teme.velocity, state.NowJD);
    storePosition(positionFromEarthFixed(state, programAxes(fixed.position)), s);

    if (s.altitude < 0 || !(e < 1) || !derivedStateIsFinite(s)) {
        return SlotFailure{k, impactMessage(k)};
    }
    return std::nullopt;
}

}  // namespace velmora
