/*
 * Turns a geodetic latitude and longitude into a point on the ellipsoid and a local frame of up,
 * north and east unit vectors. The constructor computes these once; later queries subtract the
 * position and project the line of sight on the frame.
 */
#include "passes/LandmarkHorizon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

// WGS-84 ellipsoid (NIMA TR8350.2).
constexpr double kEquatorialRadiusKm = 6378.137;
constexpr double kFlattening = 1 / 298.257223563;
constexpr double kDegToRad = std::numbers::pi / 180;
constexpr double kRadToDeg = 180 / std::numbers::pi;

}  // namespace

LandmarkHorizon::LandmarkHorizon(double latitudeDeg, double longitudeDeg)
    : latitude_(latitudeDeg), longitude_(longitudeDeg) {
    const double phi = latitudeDeg * kDegToRad;
    const double lambda = longitudeDeg * kDegToRad;
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
    const double e2 = kFlattening * (2 - kFlattening);
    // Radius of curvature in the prime vertical.
    const double n = kEquatorialRadiusKm / std::sqrt(1 - e2 * sinPhi * sinPhi);
    // The factor 1 - e2 flattens the polar coordinate: at latitude 90 it leaves y = a sqrt(1 -
    // e2), the polar radius.
    position_ = {n * cosPhi * sinLambda, n * (1 - e2) * sinPhi, n * cosPhi * cosLambda};
    // The ellipsoid's normal, which away from the equator and poles differs from the direction of
    // position_.
    up_ = {cosPhi * sinLambda, sinPhi, cosPhi * cosLambda};
    north_ = {-sinPhi * sinLambda, cosPhi, -sinPhi * cosLambda};
    east_ = {cosLambda, 0, -sinLambda};
}

double LandmarkHorizon::elevation(const Vec3& earthFixed) const {
    const Vec3 sight = earthFixed - position_;
    const double range = length(sight);
    if (range == 0) return -90;
    // Rounding can push the ratio just past 1, where asin would return NaN.
    return std::asin(std::clamp(dot(sight, up_) / range, -1.0, 1.0)) * kRadToDeg;
}

LookAngles LandmarkHorizon::look(const Vec3& earthFixed) const {
    const Vec3 sight = earthFixed - position_;
    LookAngles out;
    out.elevation = elevation(earthFixed);
    double azimuth = std::atan2(dot(sight, east_), dot(sight, north_)) * kRadToDeg;
    if (azimuth < 0) azimuth += 360;
    // A tiny negative azimuth plus 360 can round to exactly 360, so it becomes 0.
    out.azimuth = azimuth >= 360 ? 0 : azimuth;
    return out;
}

}  // namespace velmora
