// From the 3D view frame to the pictures of the 3D views.
//
// The 3D view frame (km): x to the right, y up on the screen, z toward the
// viewer; it is the display frame tilted about x by TiltAngle (see
// orbit/Turns.h). A square picture maps (X, Y) to (C + X S, C - Y S) with
// one centre C for both axes and S pixels per km. The globe mesh is in units
// of EarthRadius / 100, so its scale is S EarthRadius / 100.
#pragma once

#include "orbit/Vec3.h"
#include "run/ProgramState.h"

namespace velmora {

// A point of a picture in pixels, before any rounding.
struct PicturePoint {
    double x = 0;
    double y = 0;
};

struct ViewProjection {
    double centre = 0;
    double scale = 0;  // pixels per unit of the projected vectors

    PicturePoint at(double X, double Y) const { return {centre + X * scale, centre - Y * scale}; }
    PicturePoint at(const Vec3& v) const { return at(v.x, v.y); }
};

// Mesh units per Earth radius.
inline constexpr double kMeshUnitsPerRadius = 100;

// pic3D: 45000 km from the centre to the edge.
ViewProjection pic3DProjection(const ProgramState& state);
// pic3DZoom: 10000 km from the centre to the edge.
ViewProjection zoomProjection(const ProgramState& state);
// The same picture for vectors in mesh units.
ViewProjection meshProjection(const ViewProjection& kmProjection, double earthRadiusKm);

// A point of the 3D view frame (km) lies behind the globe's disc: nearer the
// view axis than EarthRadius and on the far side (Z < 0). Points on the limb
// or beside the disc stay visible.
bool hiddenBehindGlobe(const Vec3& view3d);

}  // namespace velmora
