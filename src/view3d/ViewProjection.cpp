/*
 * Builds the projections of the 3D pictures from the centres and scales in the state, and tests
 * whether a point is behind the globe.
 */
#include "view3d/ViewProjection.h"

#include <cmath>

#include "orbit/Constants.h"

namespace velmora {

ViewProjection pic3DProjection(const ProgramState& state) {
    return {state.Globe3DCenter, state.Globe3DScale};
}

ViewProjection zoomProjection(const ProgramState& state) {
    return {state.ZoomCenter, state.ZoomScale};
}

ViewProjection meshProjection(const ViewProjection& kmProjection, double earthRadiusKm) {
    // With an Earth radius of 6400 km, 0.01 pixels per km becomes 0.64 per mesh unit.
    return {kmProjection.centre, kmProjection.scale * earthRadiusKm / kMeshUnitsPerRadius};
}

bool hiddenBehindGlobe(const Vec3& view3d) {
    return kEarthRadius > std::sqrt(view3d.x * view3d.x + view3d.y * view3d.y) && view3d.z < 0;
}

}  // namespace velmora
