#include "orbit/Turns.h"

#include "orbit/Kepler.h"

namespace velmora {

Vec3 turnAboutY(const Vec3& v, double angleDeg) {
    double a = angleDeg * kDegToRad;
    double s = std::sin(a);
    double c = std::cos(a);
    return {v.z * s + v.x * c, v.y, v.z * c - v.x * s};
}

Vec3 turnAboutZ(const Vec3& v, double angleDeg) {
    double a = angleDeg * kDegToRad;
    double s = std::sin(a);
    double c = std::cos(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vec3 turnAboutX(const Vec3& v, double angleDeg) {
    double a = angleDeg * kDegToRad;
    double s = std::sin(a);
    double c = std::cos(a);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

Vec3 surfacePoint(double latDeg, double lonDeg, double distance) {
    double lat = latDeg * kDegToRad;
    double lon = lonDeg * kDegToRad;
    return {distance * std::cos(lat) * std::sin(lon), distance * std::sin(lat),
            distance * std::cos(lat) * std::cos(lon)};
}

}  // namespace velmora
