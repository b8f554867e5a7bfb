// Circles on the Earth's surface: the visibility circle around a satellite's
// sub-satellite point and the day-night boundary around the subsolar point.
#pragma once

#include <array>

#include "orbit/Vec3.h"
#include "run/ProgramState.h"

namespace velmora {

// 361 points, one per degree of the circle, the first and the last the same.
inline constexpr int kSurfaceCirclePoints = 361;
using SurfaceCircle = std::array<GeoPoint, kSurfaceCirclePoints>;

// Earth-central angle (radians) from the point under a body at `distanceKm`
// from the centre to its horizon: Acos(earthRadius / distance).
double horizonAngle(double earthRadiusKm, double distanceKm);

// The points at angular distance `psiRad` (at the centre) around the point at
// latitude latDeg, longitude lonDeg of a sphere of radius `radius`, as
// vectors: the circle built around the z axis, (r sin psi cos j,
// r sin psi sin j, r cos psi - r) for j = 0..360 degrees, turned about x by
// -lat and about y by lon, and added to the centre turned the same way.
using CirclePoints = std::array<Vec3, kSurfaceCirclePoints>;
CirclePoints surfaceCirclePoints(double latDeg, double lonDeg, double psiRad, double radius);

// The points at angular distance `psiRad` (at the Earth's centre) around the
// surface point (latDeg, lonDeg): a small circle built around the point at
// latitude 0, longitude 0 (the z axis) of a sphere of radius `earthRadiusKm`,
// turned north to the latitude and east to the longitude, then read back as
// latitude and longitude.
SurfaceCircle surfaceCircle(double latDeg, double lonDeg, double psiRad, double earthRadiusKm);

}  // namespace velmora
