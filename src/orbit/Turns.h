// The three elementary turns and the program's frames.
//
// Angles are degrees; each turn is the ordinary right-handed rotation of the
// vector. A turn about y by a moves a point eastward by a (from z toward x).
//
// Frames (all with y along a pole, see Vec3.h):
//   perifocal          z to perigee, y along the orbit normal
//   inertial equatorial z to the vernal equinox, y to the celestial pole
//   heliocentric ecliptic z to the vernal equinox, y to the ecliptic pole
//   Earth-fixed        z to latitude 0 / longitude 0, y to the north pole
//   display            the Earth-fixed frame of the moment tracking started
//   3D view            x right, y up on the screen, z toward the viewer
// Inertial -> Earth-fixed: about y by -EarthRotationAngle.
// Earth-fixed -> display: about y by TrackSlot[0].meanAnomalyNow.
// Display -> 3D view: about x by TiltAngle.
#pragma once

#include "orbit/Vec3.h"

namespace velmora {

// The sine and cosine of one angle (deg), worked out once for turning many
// vectors by it (the globe's vertices, the points of a circle).
struct TurnAngle {
    explicit TurnAngle(double angleDeg);
    double sin;
    double cos;
};

// x' = z sin a + x cos a, y' = y, z' = z cos a - x sin a.
Vec3 turnAboutY(const Vec3& v, double angleDeg);
// x' = x cos a - y sin a, y' = x sin a + y cos a, z' = z.
Vec3 turnAboutZ(const Vec3& v, double angleDeg);
// x' = x, y' = y cos a - z sin a, z' = y sin a + z cos a.
Vec3 turnAboutX(const Vec3& v, double angleDeg);
Vec3 turnAboutY(const Vec3& v, const TurnAngle& a);
Vec3 turnAboutZ(const Vec3& v, const TurnAngle& a);
Vec3 turnAboutX(const Vec3& v, const TurnAngle& a);

// A point at latitude lat, east longitude lon and distance d from the centre:
// (d cos lat sin lon, d sin lat, d cos lat cos lon).
Vec3 surfacePoint(double latDeg, double lonDeg, double distance);

}  // namespace velmora
