/*
 * Rotates vectors about single axes and places points on a sphere. The overloads taking degrees
 * build a TurnAngle and pass it on, so each axis has its formula in one place.
 */
#include "orbit/Turns.h"

#include "orbit/Kepler.h"

namespace velmora {

TurnAngle::TurnAngle(double angleDeg)
    : sin(std::sin(angleDeg * kDegToRad)), cos(std::cos(angleDeg * kDegToRad)) {}

Vec3 turnAboutY(const Vec3& v, const TurnAngle& a) {
    // For a = 90 deg, (0, 0, 1) becomes (1, 0, 0).
    return {v.z * a.sin + v.x * a.cos, v.y, v.z * a.cos - v.x * a.sin};
}

Vec3 turnAboutZ(const Vec3& v, const TurnAngle& a) {
    return {v.x * a.cos - v.y * a.sin, v.x * a.sin + v.y * a.cos, v.z};
}

Vec3 turnAboutX(const Vec3& v, const TurnAngle& a) {
    return {v.x, v.y * a.cos - v.z * a.sin, v.y * a.sin + v.z * a.cos};
}

Vec3 turnAboutY(const Vec3& v, double angleDeg) { return turnAboutY(v, TurnAngle(angleDeg)); }

Vec3 turnAboutZ(const Vec3& v, double angleDeg) { return turnAboutZ(v, TurnAngle(angleDeg)); }

Vec3 turnAboutX(const Vec3& v, double angleDeg) { return turnAboutX(v, TurnAngle(angleDeg)); }

// Equals (0, 0, distance) turned about x by -latDeg, then about y by lonDeg.
Vec3 surfacePoint(double latDeg, double lonDeg, double distance) {
    double lat = latDeg * kDegToRad;
    double lon = lonDeg * kDegToRad;
    return {distance * std::cos(lat) * std::sin(lon), distance * std::sin(lat),
            distance * std::cos(lat) * std::cos(lon)};
}

}  // namespace velmora
