/*
 * Brings the globe mesh into a view in two steps. turnMesh returns turned copies of the vertices,
 * then orientFaces judges the faces from those copies and writes the flags and colours into
 * BodyTableB. The vertex table itself stays unturned, so another view can start from it afresh,
 * but the face columns are shared and hold only the view judged last.
 */
#include "view3d/GlobeMesh.h"

#include <algorithm>
#include <cmath>

#include "orbit/Turns.h"

namespace velmora {

namespace {

Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

MeshVertices turnMesh(const ProgramState& state, double turnDeg, double tiltDeg) {
    const TurnAngle turn(turnDeg);
    const TurnAngle tilt(tiltDeg);
    const auto& a = state.BodyTableA;
    // A negative count becomes an empty list, and faceCorners then rejects every face.
    MeshVertices vertices(static_cast<std::size_t>(std::max<int>(state.BodyCountA, 0)));
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const Vec3 fixed{a[1][k + 1], a[2][k + 1], a[3][k + 1]};
        vertices[k] = turnAboutX(turnAboutY(fixed, turn), tilt);
    }
    return vertices;
}

std::optional<FaceCorners> faceCorners(const ProgramState& state, int face,
                                       const MeshVertices& vertices) {
    const auto& b = state.BodyTableB;
    const double count = b[1][face];
    if (count != 3 && count != 4) return std::nullopt;
    FaceCorners corners;
    corners.count = static_cast<int>(count);
    for (int c = 0; c < corners.count; ++c) {
        const double number = std::nearbyint(b[2 + c][face]);
        // The test is negated so that a NaN, which fails both comparisons, is rejected before the
        // cast to int.
        if (!(number >= 0 && number < static_cast<double>(vertices.size()))) return std::nullopt;
        corners.vertex[c] = static_cast<int>(number);
    }
    return corners;
}

void orientFaces(ProgramState& state, const MeshVertices& vertices, const Vec3& sun) {
    auto& b = state.BodyTableB;
    const Vec3 sunUnit = unitOrZero(sun);
    for (int j = 1; j <= state.BodyCountB; ++j) {
        Vec3 normal;
        if (const auto corners = faceCorners(state, j, vertices)) {
            const Vec3& c1 = vertices[corners->vertex[0]];
            const Vec3& c2 = vertices[corners->vertex[1]];
            const Vec3& c3 = vertices[corners->vertex[2]];
            // Corners (0,0,100), (100,0,100), (0,100,100) give the product (0,0,10000), so the
            // normal (0,0,1) faces the viewer: corners must run anticlockwise as seen from
            // outside.
            normal = unitOrZero(cross(c2 - c1, c3 - c1));
        }
        // Angles of at most 90 degrees, to the viewer and to the Sun.
        const bool facing = normal.z >= 0;
        const bool lit = dot(sunUnit, normal) >= 0;
        b[kFaceHiddenColumn][j] = facing ? 0 : 1;
        b[kFaceShadeColumn][j] = lit ? kLitFaceColour : kUnlitFaceColour;
    }
}

}  // namespace velmora
