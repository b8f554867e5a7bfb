// Osculating Kepler elements of a position and velocity: the two-body orbit
// that the satellite would follow from this moment on. The accurate model
// shows these where the simple model shows its mean elements.
#pragma once

#include "orbit/Sgp4.h"

namespace velmora {

struct OsculatingElements {
    double semiMajorAxis = 0;     // km (negative for an open orbit)
    double eccentricity = 0;
    double inclination = 0;       // deg, 0..180
    double raan = 0;              // deg, 0..360 (0 for an equatorial orbit)
    double argPerigee = 0;        // deg, 0..360 (0 for a circular orbit)
    double eccentricAnomaly = 0;  // deg, 0..360
    double meanAnomaly = 0;       // deg, 0..360
    double meanMotion = 0;        // revolutions per day
    double speed = 0;             // km/s
    double flightPathAngle = 0;   // deg, 0..90, without sign
};

// Elements of position r (km) and velocity v (km/s) around a body of
// gravitational parameter mu (km^3/s^2); classical axes (z to the pole).
OsculatingElements osculatingElements(const TemeVector& r, const TemeVector& v, double mu);

}  // namespace velmora
