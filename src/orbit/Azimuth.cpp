#include "orbit/Azimuth.h"

#include <cmath>

#include "orbit/Kepler.h"
#include "orbit/Turns.h"

namespace velmora {

namespace {

// Direction of (x, y) from +x toward +y, deg 0..360; 0 for the zero vector.
double planeDirection(double x, double y) {
    double rho = std::sqrt(x * x + y * y);
    if (rho == 0) return 0;
    double a = Acos(x / rho) * kRadToDeg;
    return y < 0 ? 360 - a : a;
}

// The angle of the line of sight off the vertical; 180 (not visible) when
// either has no length. True when the angle is within 0..90, so that the
// caller goes on to the direction.
bool sightAngle(const Vec3& vertical, const Vec3& sight, SightLine& out) {
    if (length(vertical) == 0 || length(sight) == 0) {
        out.angle = 180;
        return false;
    }
    out.angle = Acos(dot(unitOrZero(vertical), unitOrZero(sight))) * kRadToDeg;
    return out.angle >= 0 && out.angle <= 90;
}

}  // namespace

SightLine view_azimuth(const Vec3& observer, const Vec3& target) {
    SightLine out;
    Vec3 sight = target - observer;
    if (!sightAngle(observer, sight, out)) return out;

    Vec3 u = unitOrZero(observer);
    Vec3 s = unitOrZero(sight);
    // Turn the observer's meridian onto -z, then its vertical onto -z too:
    // beta = atan2(ux, -uz), kappa = atan2(-J, -H); in the resulting frame
    // +x points west and +y north.
    // An observer on the polar axis has no meridian; it keeps beta = 0.
    double rho = std::sqrt(u.x * u.x + u.z * u.z);
    double beta = rho == 0 ? 0 : std::atan2(u.x, -u.z) * kRadToDeg;
    Vec3 u1 = turnAboutY(u, beta);
    double kappa = std::atan2(-u1.y, -u1.z) * kRadToDeg;
    Vec3 local = turnAboutX(turnAboutY(s, beta), kappa);
    out.azimuth = planeDirection(local.x, local.y);
    return out;
}

SightLine view_azimuth2(const Vec3& first, const Vec3& second) {
    SightLine out;
    Vec3 sight = first - second;
    if (!sightAngle(first, sight, out)) return out;
    Vec3 s = unitOrZero(sight);
    out.azimuth = planeDirection(s.x, s.y);
    return out;
}

}  // namespace velmora
