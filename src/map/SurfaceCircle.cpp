#include "map/SurfaceCircle.h"

#include <cmath>

#include "orbit/Geographic.h"
#include "orbit/Kepler.h"
#include "orbit/Turns.h"

namespace velmora {

double horizonAngle(double earthRadiusKm, double distanceKm) {
    return Acos(earthRadiusKm / distanceKm);
}

SurfaceCircle surfaceCircle(double latDeg, double lonDeg, double psiRad, double earthRadiusKm) {
    const double r = earthRadiusKm;
    // The centre (0, 0, R) turned about x by -lat, then about y by lon.
    const Vec3 centre = turnAboutY(turnAboutX({0, 0, r}, -latDeg), lonDeg);
    const double ring = r * std::sin(psiRad);
    const double drop = r * std::cos(psiRad) - r;
    SurfaceCircle points;
    for (int j = 0; j < kSurfaceCirclePoints; ++j) {
        const double a = j * kDegToRad;
        const Vec3 offset{ring * std::cos(a), ring * std::sin(a), drop};
        points[j] = LAT_LON_3D(centre + turnAboutY(turnAboutX(offset, -latDeg), lonDeg));
    }
    return points;
}

}  // namespace velmora
