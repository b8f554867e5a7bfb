// Latitude and longitude of a vector, and the ecliptic -> Earth-fixed turn
// used for the subsolar point.
#pragma once

#include "orbit/OrbitState.h"
#include "orbit/Vec3.h"

namespace velmora {

// Latitude (-90..90) and east longitude (-180..180, deg) of a vector of the
// Earth-fixed frame or any frame of the same axes. Longitude is atan2(x, z):
// 180, not -180, straight behind z; the zero vector gives (0, 0).
GeoPoint LAT_LON_3D(const Vec3& v);

// The Earth's rotation angle at NowJD (deg, -360..360): the angle from the
// vernal-equinox direction eastward to the prime meridian, counted as a
// uniform sidereal turn from RotationPhase0 at EquinoxJD.
double earthRotationAt(const OrbitState& state);

// Turns `v` (heliocentric ecliptic axes, any length) into the Earth-fixed
// frame of NowJD in place, and returns its latitude and longitude.
GeoPoint PositSet(const OrbitState& state, Vec3& v);

}  // namespace velmora
