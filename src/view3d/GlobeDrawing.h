// Drawing the globe mesh on a picture, after turnMesh and orientFaces
// (GlobeMesh.h) have brought it into the picture's view frame.
#pragma once

#include "run/ProgramState.h"
#include "ui/Surface.h"
#include "view3d/GlobeMesh.h"
#include "view3d/ViewProjection.h"

namespace velmora {

// Every face marked as turned toward the viewer (BodyTableB column 6 = 0),
// in table order, through `mesh` (a projection of mesh units): with `shade`,
// the face is first filled in its shade colour (column 7) as the fan of
// triangles (corner 1, corner k + 1, corner k + 2), then its outline is drawn
// in grey, one pixel wide. Faces turned away draw nothing.
void drawFrontFaces(const ProgramState& state, const MeshVertices& vertices,
                    const ViewProjection& mesh, bool shade, Surface& picture);

}  // namespace velmora
