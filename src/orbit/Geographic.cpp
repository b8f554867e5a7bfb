/*
 * Converts vectors to latitude and longitude, and turns ecliptic vectors into the Earth-fixed
 * frame with a uniform rotation that needs slot 0's mean motion and NowJD to be set.
 */
#include "orbit/Geographic.h"

#include <cmath>

#include "orbit/Constants.h"
#include "orbit/Kepler.h"
#include "orbit/Turns.h"

namespace velmora {

GeoPoint LAT_LON_3D(const Vec3& v) {
    GeoPoint p;
    double s = std::sqrt(v.x * v.x + v.z * v.z);
    if (s != 0) {
        p.lat = std::atan(v.y / s) * kRadToDeg;
    } else if (v.y > 0) {
        p.lat = 90;
    } else if (v.y < 0) {
        p.lat = -90;
    }
    // The arctangent gives only the acute angle a; the signs of x and z pick the quadrant. For x =
    // -1, z = -1, a is 45 and the longitude -135.
    if (v.z != 0) {
        double a = std::fabs(std::atan(v.x / v.z)) * kRadToDeg;
        if (v.x >= 0) {
            p.lon = v.z > 0 ? a : 180 - a;
        } else {
            p.lon = v.z > 0 ? -a : a - 180;
        }
    } else if (v.x > 0) {
        p.lon = 90;
    } else if (v.x < 0) {
        p.lon = -90;
    }
    return p;
}

double earthRotationAt(const OrbitState& state) {
    double turns = kRotationPhase0 +
                   state.TrackSlot[0].meanMotion * (state.NowJD - kEquinoxJD);
    return frac(turns) * 360;
}

GeoPoint PositSet(const OrbitState& state, Vec3& v) {
    // The obliquity turn must come first: the daily spin is about the equatorial pole, not the
    // ecliptic one.
    Vec3 equatorial = turnAboutZ(v, kObliquity);
    v = turnAboutY(equatorial, -earthRotationAt(state));
    return LAT_LON_3D(v);
}

}  // namespace velmora
