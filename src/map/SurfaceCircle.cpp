#include "map/SurfaceCircle.h"

#include <cmath>

#include "orbit/Geographic.h"
#include "orbit/Kepler.h"
#include "orbit/Turns.h"

namespace velmora {

double horizonAngle(double earthRadiusKm, double distanceKm) {
    return Acos(earthRadiusKm / distanceKm);
}

namespace {

// cos and sin of j degrees, j = 0..360, worked out once: every circle of
// every cycle walks the same angles.
struct UnitCircle {
    std::array<double, kSurfaceCirclePoints> cos{};
    std::array<double, kSurfaceCirclePoints> sin{};
    UnitCircle() {
        for (int j = 0; j < kSurfaceCirclePoints; ++j) {
            const double a = j * kDegToRad;
            cos[j] = std::cos(a);
            sin[j] = std::sin(a);
        }
    }
};

const UnitCircle& unitCircle() {
    static const UnitCircle circle;
    return circle;
}

}  // namespace

CirclePoints surfaceCirclePoints(double latDeg, double lonDeg, double psiRad, double radius) {
    const double r = radius;
    const TurnAngle north(-latDeg);
    const TurnAngle east(lonDeg);
    // The centre (0, 0, R) turned about x by -lat, then about y by lon.
    const Vec3 centre = turnAboutY(turnAboutX({0, 0, r}, north), east);
    const double ring = r * std::sin(psiRad);
    const double drop = r * std::cos(psiRad) - r;
    const UnitCircle& unit = unitCircle();
    CirclePoints points;
    for (int j = 0; j < kSurfaceCirclePoints; ++j) {
        const Vec3 offset{ring * unit.cos[j], ring * unit.sin[j], drop};
        points[j] = centre + turnAboutY(turnAboutX(offset, north), east);
    }
    return points;
}

SurfaceCircle surfaceCircle(double latDeg, double lonDeg, double psiRad, double earthRadiusKm) {
    const CirclePoints around = surfaceCirclePoints(latDeg, lonDeg, psiRad, earthRadiusKm);
    SurfaceCircle points;
    for (int j = 0; j < kSurfaceCirclePoints; ++j) points[j] = LAT_LON_3D(around[j]);
    return points;
}

}  // namespace velmora
