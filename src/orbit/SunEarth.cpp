/*
 * Works out where the Earth and Sun stand for one cycle, then whether the landmark has daylight.
 * With the Sgp4 model earthAndSun hands the work to earthAndSunAccurate; otherwise time gives a
 * mean anomaly, then an eccentric anomaly, an orbit position and the subsolar point.
 * setLandmarkDaylight reads SunDirection and LandmarkPosition from the state, so both must be
 * current before it runs.
 */
#include "orbit/SunEarth.h"

#include "orbit/AccurateModel.h"
#include "orbit/Constants.h"
#include "orbit/Geographic.h"
#include "orbit/Kepler.h"
#include "orbit/Turns.h"

namespace velmora {

double equinoxLongitudeOf(double theta) {
    if (theta > 180 && theta < 360) return theta - 360;
    if (theta > -360 && theta < -180) return theta + 360;
    return theta;
}

HelioPosition OrbitSetE(double e, double a, double b, double E, double inclination,
                        double node, double argPerihelion) {
    double Er = E * kDegToRad;
    // At E = 0 this is (0, 0, a(1 - e)), perihelion on the z axis. The turns do not commute, so
    // their order matters.
    Vec3 v{b * std::sin(Er), 0, a * std::cos(Er) - e * a};
    v = turnAboutY(v, argPerihelion);
    v = turnAboutZ(v, inclination);
    v = turnAboutY(v, node);
    return {v, length(v)};
}

SunGeometry earthAndSun(OrbitState& state) {
    if (state.Model == OrbitModel::Sgp4) {
        SunGeometry sun;
        sun.sunUnit = earthAndSunAccurate(state);
        sun.earth = {-1 * sun.sunUnit, 1};
        return sun;
    }
    state.EarthRotationAngle = earthRotationAt(state);
    state.EquinoxLongitude = equinoxLongitudeOf(state.EarthRotationAngle);

    // Counted in whole orbits: a starting anomaly of 90 and a quarter period elapsed give 0.5, so
    // M = 180.
    double turns = state.EarthOrbitMeanAnomaly0 / 360 +
                   (state.NowJD - kEquinoxJD) / state.EarthOrbitPeriod;
    double M = frac(turns) * 360;
    double E = M2E_set(M, state.EarthOrbitEccentricity);

    SunGeometry sun;
    sun.earth = OrbitSetE(state.EarthOrbitEccentricity, state.EarthOrbitSemiMajorAxis,
                          state.EarthOrbitSemiMinorAxis, E, state.EarthOrbitInclination,
                          state.EarthOrbitRaan, state.EarthOrbitArgPerihelion);
    // At zero distance sunUnit stays the zero vector instead of dividing by zero.
    if (sun.earth.r != 0) sun.sunUnit = (-1 / sun.earth.r) * sun.earth.position;

    Vec3 subsolar = kEarthRadius * sun.sunUnit;
    GeoPoint p = PositSet(state, subsolar);
    state.SubsolarLat = p.lat;
    state.SubsolarLon = -p.lon;
    return sun;
}

void setLandmarkDaylight(OrbitState& state) {
    const auto& lp = state.LandmarkPosition;
    Vec3 u = unitOrZero({lp[1][2], lp[2][2], lp[3][2]});
    Vec3 w = unitOrZero({state.SunDirection[1], state.SunDirection[2], state.SunDirection[3]});
    double zenith = Acos(dot(u, w)) * kRadToDeg;
    // The horizon for a Sun at 150 million km, about 89.99756 deg.
    double limit = Acos(kEarthRadius / kSunDistanceKm) * kRadToDeg;
    state.LandmarkDaylight = limit >= zenith ? 1 : 0;
}

}  // namespace velmora
