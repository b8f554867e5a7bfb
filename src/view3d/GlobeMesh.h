// The globe mesh (BodyTableA/B) brought into a view: every vertex turned
// about the polar axis and tilted about x, every face judged as turned
// toward the viewer or away, and shaded as lit or unlit by a sun vector.
// The 3D views turn by the Earth's rotation since tracking start and tilt by
// TiltAngle; the view from a satellite turns by minus its longitude and tilts
// by its latitude, with its own sun vector. Both draw with GlobeDrawing.h.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "orbit/Vec3.h"
#include "run/ProgramState.h"

namespace velmora {

// Palette numbers of the globe: outlines and unlit faces grey, lit faces white.
inline constexpr int kGlobeOutlineColour = 8;
inline constexpr int kLitFaceColour = 15;
inline constexpr int kUnlitFaceColour = 8;

// BodyTableB columns written by orientFaces.
inline constexpr int kFaceHiddenColumn = 6;  // 0 toward the viewer, 1 turned away
inline constexpr int kFaceShadeColumn = 7;   // palette number

// Vertices of the mesh in a view frame, in mesh units; vertex number k (from
// 0, row k + 1 of BodyTableA) at index k.
using MeshVertices = std::vector<Vec3>;

// Each vertex turned about y by `turnDeg` (x' = z sin + x cos,
// z' = z cos - x sin), then tilted about x by `tiltDeg`.
MeshVertices turnMesh(const ProgramState& state, double turnDeg, double tiltDeg);

// The corners of face j (row 1..BodyCountB) as vertex indexes. Nothing when
// the face is not one the mesh reader accepts (3 or 4 corners, each naming a
// vertex that exists), so a hand-made table can never index outside it.
struct FaceCorners {
    int count = 0;
    std::array<int, 4> vertex{};
};
std::optional<FaceCorners> faceCorners(const ProgramState& state, int face,
                                       const MeshVertices& vertices);

// Hidden flag and shade colour of every face into BodyTableB columns 6 and 7.
// The normal is (C2 - C1) x (C3 - C1) of the first three corners, made unit
// length (a zero normal stays zero). A face is drawn when the normal's Z >= 0,
// so an edge-on or degenerate face is drawn. It is lit (15) when the angle
// between the normal and `sun` (any length; zero stays zero) is at most 90
// degrees, else unlit (8): a zero normal or a zero sun counts as lit.
void orientFaces(ProgramState& state, const MeshVertices& vertices, const Vec3& sun);

}  // namespace velmora
