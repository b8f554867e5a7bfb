/*
 * Paints the globe mesh as flat polygons on a picture. It trusts the hidden flags and shade
 * colours that orientFaces left in BodyTableB, so that must have run on these same vertices first.
 */
#include "view3d/GlobeDrawing.h"

#include "ui/Palette.h"

namespace velmora {

void drawFrontFaces(const ProgramState& state, const MeshVertices& vertices,
                    const ViewProjection& mesh, bool shade, Surface& picture) {
    const auto& b = state.BodyTableB;
    const QColor outline = Palette::color(kGlobeOutlineColour);
    for (int j = 1; j <= state.BodyCountB; ++j) {
        if (b[kFaceHiddenColumn][j] != 0) continue;
        const auto corners = faceCorners(state, j, vertices);
        if (!corners) continue;
        PicturePoint at[4];
        for (int c = 0; c < corners->count; ++c) at[c] = mesh.at(vertices[corners->vertex[c]]);
        if (shade) {
            const QColor fill = Palette::color(static_cast<int>(b[kFaceShadeColumn][j]));
            // A triangle takes one pass; four corners take two, (0, 1, 2) and (0, 2, 3).
            for (int k = 1; k + 1 < corners->count; ++k) {
                picture.triangle(at[0].x, at[0].y, at[k].x, at[k].y, at[k + 1].x, at[k + 1].y, fill);
            }
        }
        // Drawn after the fill, which would otherwise cover the edges; the modulo closes the loop
        // from the last corner to corner 0.
        for (int c = 0; c < corners->count; ++c) {
            const PicturePoint& to = at[(c + 1) % corners->count];
            picture.line(at[c].x, at[c].y, to.x, to.y, outline);
        }
    }
}

}  // namespace velmora
