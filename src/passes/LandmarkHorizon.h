// The landmark's local horizon, and where a point looks from there.
//
// The landmark stands on the WGS-84 ellipsoid at height 0; its latitude is
// geodetic, the one maps and GPS give. Earth-fixed vectors use the program's
// axes (orbit/Vec3.h): y toward the north pole, z toward longitude 0 on the
// equator, x toward longitude 90 deg east; km.
#pragma once

#include "orbit/Vec3.h"

namespace velmora {

// Elevation above the horizon (deg, -90..90) and azimuth from north through
// east (deg, 0..360).
struct LookAngles {
    double elevation = 0;
    double azimuth = 0;
};

class LandmarkHorizon {
public:
    LandmarkHorizon(double latitudeDeg, double longitudeDeg);

    double latitude() const { return latitude_; }
    double longitude() const { return longitude_; }
    const Vec3& position() const { return position_; }

    // How an Earth-fixed point looks from the landmark; a point at the
    // landmark itself counts as straight below.
    LookAngles look(const Vec3& earthFixed) const;
    // The elevation alone, for searches that need no azimuth.
    double elevation(const Vec3& earthFixed) const;

private:
    double latitude_;
    double longitude_;
    Vec3 position_;
    Vec3 up_;
    Vec3 north_;
    Vec3 east_;
};

}  // namespace velmora
