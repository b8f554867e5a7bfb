/*
 * Derives the orbit's shape from energy and angular momentum, and its orientation from three
 * directions: the orbit normal, the node line and the eccentricity vector. Angles between these
 * directions come from one signed-angle helper, so each lands in the right half-turn. Position and
 * velocity must be nonzero and not parallel, because the length of their cross product is a
 * divisor.
 */
#include "orbit/Osculating.h"

#include <cmath>

#include "orbit/Kepler.h"

namespace velmora {

namespace {

double dotOf(const TemeVector& a, const TemeVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TemeVector crossOf(const TemeVector& a, const TemeVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Angle from a to b (deg, 0..360), counted positive about the axis n.
double angleAbout(const TemeVector& a, const TemeVector& b, const TemeVector& n) {
    // The lengths of a and b scale both arguments alike and cancel, so neither need be a unit
    // vector; n must be one.
    double deg = std::atan2(dotOf(crossOf(a, b), n), dotOf(a, b)) * kRadToDeg;
    return deg < 0 ? deg + 360 : deg;
}

}  // namespace

OsculatingElements osculatingElements(const TemeVector& r, const TemeVector& v, double mu) {
    OsculatingElements o;
    const double rLen = std::sqrt(dotOf(r, r));
    const double v2 = dotOf(v, v);
    const TemeVector h = crossOf(r, v);
    const double hLen = std::sqrt(dotOf(h, h));
    const TemeVector hUnit{h.x / hLen, h.y / hLen, h.z / hLen};
    const double rv = dotOf(r, v);

    o.speed = std::sqrt(v2);
    o.flightPathAngle = Acos(hLen / (rLen * o.speed)) * kRadToDeg;
    // The vis-viva equation solved for the axis, so speed and distance alone fix it.
    o.semiMajorAxis = 1 / (2 / rLen - v2 / mu);
    // This vector points to perigee and its length is the eccentricity.
    const TemeVector eVec{((v2 - mu / rLen) * r.x - rv * v.x) / mu,
                          ((v2 - mu / rLen) * r.y - rv * v.y) / mu,
                          ((v2 - mu / rLen) * r.z - rv * v.z) / mu};
    o.eccentricity = std::sqrt(dotOf(eVec, eVec));
    o.inclination = Acos(hUnit.z) * kRadToDeg;

    // Node line; for an equatorial orbit the x axis stands in for it.
    const TemeVector node{-h.y, h.x, 0};
    // The tolerance scales with hLen, so the test depends on the tilt and not on the orbit's size.
    const bool equatorial = std::hypot(node.x, node.y) <= 1e-12 * hLen;
    const TemeVector nodeDir = equatorial ? TemeVector{1, 0, 0} : node;
    o.raan = equatorial ? 0 : angleAbout({1, 0, 0}, nodeDir, {0, 0, 1});
    // Perigee; for a circular orbit the node stands in for it.
    const bool circular = o.eccentricity <= 1e-12;
    const TemeVector perigeeDir = circular ? nodeDir : eVec;
    o.argPerigee = circular ? 0 : angleAbout(nodeDir, eVec, hUnit);

    const double trueAnomaly = angleAbout(perigeeDir, r, hUnit) * kDegToRad;
    const double e = o.eccentricity;
    // The half-angle form yields -180..180 degrees, hence the added turn: with e = 0, a true
    // anomaly of 270 gives -90, then 270.
    double E = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(trueAnomaly / 2));
    if (E < 0) E += 2 * kPi;
    double M = E - e * std::sin(E);
    if (M < 0) M += 2 * kPi;
    o.eccentricAnomaly = E * kRadToDeg;
    o.meanAnomaly = M * kRadToDeg;
    // The root is in radians per second; 86400 / (2 pi) makes it revolutions per day.
    o.meanMotion = std::sqrt(mu / std::pow(o.semiMajorAxis, 3)) * 86400 / (2 * kPi);
    return o;
}

}  // namespace velmora
