#include "passes/EarthShadow.h"

namespace velmora {

namespace {

constexpr double kEarthRadiusKm = 6378.137;  // WGS-84 equatorial radius

}  // namespace

double sunlightMargin(const Vec3& satellite, const Vec3& sun) {
    const Vec3 towardSun = unitOrZero(sun - satellite);
    // Distance along the line to its point nearest the Earth's centre; when
    // that point lies behind the satellite the Earth is not in the way.
    const double along = -dot(satellite, towardSun);
    if (along <= 0) return length(satellite) - kEarthRadiusKm;
    const Vec3 nearest = satellite + along * towardSun;
    return length(nearest) - kEarthRadiusKm;
}

}  // namespace velmora
