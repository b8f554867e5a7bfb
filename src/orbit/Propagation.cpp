/*
 * Carries a slot from its epoch elements to NowJD and on through the frames. propagateSlot
 * advances the angles and derives the axes, OrbitSet places the body in its orbital plane and
 * turns it to the Earth-fixed frame, and positionFromEarthFixed adds the display and view frames.
 * Satellites read slot 0's current turn there, so slot 0 must be propagated first for the same
 * NowJD, and EarthRotationAngle must be current too.
 */
#include "orbit/Propagation.h"

#include <cmath>

#include "orbit/AccurateModel.h"
#include "orbit/Constants.h"
#include "orbit/Geographic.h"
#include "orbit/Kepler.h"
#include "orbit/Turns.h"

namespace velmora {

OrbitPosition OrbitSet(const OrbitState& state, double e, double a, double b, double E,
                       double i, double raanNow, double argPerigeeNow) {
    double Er = E * kDegToRad;
    // Perifocal: z toward perigee, x ninety degrees ahead along the motion.
    Vec3 v{b * std::sin(Er), 0, a * std::cos(Er) - e * a};
    // The order matters: perigee within the orbital plane, then the plane's tilt, then the node.
    // Subtracting EarthRotationAngle from the node merges the last turn with the step into the
    // Earth-fixed frame.
    v = turnAboutY(v, argPerigeeNow);
    v = turnAboutZ(v, i);
    return positionFromEarthFixed(state, turnAboutY(v, raanNow - state.EarthRotationAngle));
}

OrbitPosition positionFromEarthFixed(const OrbitState& state, const Vec3& earthFixed) {
    OrbitPosition p;
    p.earthFixed = earthFixed;
    p.display = turnAboutY(p.earthFixed, state.TrackSlot[0].meanAnomalyNow);
    p.view3d = turnAboutX(p.display, state.TiltAngle);
    // Turns keep length, so the radius would be the same in any of the three frames.
    p.radius = length(p.display);
    p.geo = LAT_LON_3D(p.earthFixed);
    return p;
}

void storePosition(const OrbitPosition& p, TrackedBody& s) {
    s.view3dX = p.view3d.x;
    s.view3dY = p.view3d.y;
    s.view3dZ = p.view3d.z;
    s.posX = p.display.x;
    s.posY = p.display.y;
    s.posZ = p.display.z;
    s.radius = p.radius;
    s.altitude = s.radius - kEarthRadius;
    s.latitude = p.geo.lat;
    s.longitude = p.geo.lon;
}

bool derivedStateIsFinite(const TrackedBody& s) {
    const double values[] = {
        s.raanNow, s.argPerigeeNow, s.meanAnomalyNow, s.meanMotionNow, s.period,
        s.eccentricAnomaly, s.semiMajorAxis, s.semiMinorAxis, s.semiLatusRectum,
        s.perigeeDistance, s.apogeeDistance, s.view3dX, s.view3dY, s.view3dZ,
        s.posX, s.posY, s.posZ, s.radius, s.altitude, s.latitude, s.longitude,
        s.speed, s.flightPathAngle};
    for (double v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

std::optional<SlotFailure> propagateSlot(OrbitState& state, int k) {
    if (k != 0 && state.Model == OrbitModel::Sgp4) return propagateSlotSgp4(state, k);
    TrackedBody& s = state.TrackSlot[k];
    const double dt = state.NowJD - s.epochJD;  // days
    const double e = s.eccentricity;

    s.meanMotionNow = s.meanMotion + s.meanMotionDot * dt;
    s.period = kSolarDaySec / s.meanMotionNow;
    // The linear term uses the epoch mean motion.
    s.meanAnomalyNow =
        frac(s.meanAnomaly / 360 + s.meanMotion * dt + s.meanMotionDot * dt * dt / 2) * 360;
    // The call may also add 360 to meanAnomalyNow, so the stored value ends up non-negative.
    s.eccentricAnomaly = M2E_set(s.meanAnomalyNow, e);

    double a;
    if (k == 0) {
        // Slot 0 stands for a point turning with the Earth, so its axis is the radius and not what
        // its mean motion would give.
        a = kEarthRadius;
    } else {
        a = semiMajorAxisFromMeanMotion(s.meanMotionNow);
    }
    s.semiMajorAxis = a;
    s.semiMinorAxis = a * std::sqrt(1 - e * e);
    s.semiLatusRectum = s.semiMinorAxis * s.semiMinorAxis / a;
    s.perigeeDistance = a * (1 - e);
    s.apogeeDistance = a * (1 + e);

    if (k == 0) {
        s.raanNow = s.raan;
        s.argPerigeeNow = s.argPerigee;
    } else {
        // Secular J2 drift: 0.174 rad/day is the nodal rate at a = EarthRadius,
        // scaled by (EarthRadius / a)^3.5; no (1 - e^2)^2 factor.
        double q = std::pow(a / kEarthRadius, 3.5);
        double i = s.inclination * kDegToRad;
        double sinI = std::sin(i);
        // The node moves west for inclinations below 90 and east above; at a = kEarthRadius and i
        // = 0 the rate is about 9.97 deg per day.
        s.raanNow = s.raan - 180 * 0.174 * std::cos(i) / (kPi * q) * dt;
        // The perigee rate changes sign where sin^2 i = 0.8, near 63.4 deg.
        s.argPerigeeNow = s.argPerigee + 180 * 0.174 * (2 - 2.5 * sinI * sinI) / (kPi * q) * dt;
    }

    OrbitPosition p = OrbitSet(state, e, a, s.semiMinorAxis, s.eccentricAnomaly, s.inclination,
                               s.raanNow, s.argPerigeeNow);
    storePosition(p, s);

    // kGravParam is per day squared, so the root is km per day until divided by the seconds of a
    // day.
    s.speed = std::sqrt(kGravParam * (2 / s.radius - 1 / a)) / kSolarDaySec;
    double h = std::sqrt(kGravParam * s.semiLatusRectum);  // km^2/day
    s.flightPathAngle = Acos(h / kSolarDaySec / (s.radius * s.speed)) * kRadToDeg;

    if (k == 0) return std::nullopt;
    bool elementsGiveAnOrbit = e >= 0 && e < 1 && s.meanMotionNow > 0;
    // A NaN altitude passes the comparison with 0, so the finite check is needed as well.
    if (s.altitude < 0 || !elementsGiveAnOrbit || !derivedStateIsFinite(s)) {
        return SlotFailure{k, SlotFailureKind::Impact, Sgp4Error::None, s.name};
    }
    return std::nullopt;
}

}  // namespace velmora
