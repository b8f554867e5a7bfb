// The Earth's rotation, the Earth's orbit around the Sun, the Sun's
// direction, the subsolar point and daylight at the landmark.
//
// The Sun model: a fixed Kepler orbit of the Earth (elements set at tracking
// start), a fixed obliquity of 23.45 deg and a uniform sidereal rotation
// counted from the March equinox of 2014. Good to a few hundredths of a
// degree in the subsolar point, which is all the map and the 3D views need.
#pragma once

#include "orbit/OrbitState.h"
#include "orbit/Vec3.h"

namespace velmora {

// EarthRotationAngle (-360..360) brought into -180..180; exactly +-180 stay.
double equinoxLongitudeOf(double rotationAngleDeg);

// Heliocentric ecliptic position of a body (units of a) and its length.
struct HelioPosition {
    Vec3 position;
    double r = 0;
};

// Position on a Kepler orbit: eccentricity e, semi-major and semi-minor axes
// a and b, eccentric anomaly E, inclination, ascending node and argument of
// perihelion (deg). Perifocal (b sin E, 0, a cos E - e a), turned about y by
// the argument of perihelion, about z by the inclination, about y by the node.
HelioPosition OrbitSetE(double e, double a, double b, double E, double inclination,
                        double node, double argPerihelion);

// What the Earth-and-Sun step computed besides the stored angles.
struct SunGeometry {
    HelioPosition earth;  // AU
    Vec3 sunUnit;         // from the Earth toward the Sun, ecliptic axes
};

// First step after the time step: EarthRotationAngle, EquinoxLongitude, the
// Earth's place on its orbit, the Sun's direction, SubsolarLat, SubsolarLon.
// In the accurate model the Earth's turn is the sidereal time and the Sun the
// apparent Sun (the Earth's place then has distance 1: only its direction is
// computed).
SunGeometry earthAndSun(OrbitState& state);

// Distance (km) of the Sun for the sunrise horizon: daylight at the landmark
// and the day-night boundary on the map both take it.
inline constexpr double kSunDistanceKm = 1.5e8;

// LandmarkDaylight from the 3D-view vectors SunDirection and
// LandmarkPosition column 2 (set by setReferencePositions): 1 when the
// landmark's vertical lies within the horizon limit of a Sun 1.5e8 km away.
void setLandmarkDaylight(OrbitState& state);

}  // namespace velmora
