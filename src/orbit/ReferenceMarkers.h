// The four fixed points marked on the 3D globe, and the Sun's and the
// landmark's vectors that the daylight test, the globe shading and the sky
// view read from them.
#pragma once

#include "orbit/OrbitState.h"
#include "orbit/Vec3.h"

namespace velmora {

// Points on the globe's surface (km) in the 3D view frame.
struct ReferencePoints {
    Vec3 primeMeridian;  // equator at longitude 0
    Vec3 vernalEquinox;  // equator under the vernal-equinox direction
    Vec3 subsolar;
    Vec3 landmark;
};

// Computes the four points for the current rotation and tilt, and stores
// SunDirection (the subsolar point) and the three columns of
// LandmarkPosition (before the turn, display frame, 3D view frame).
ReferencePoints setReferencePositions(OrbitState& state);

}  // namespace velmora
