// The shipped globe mesh, read field by field the way start-up reads it. The
// 3D views rely on it being a closed surface with outward-facing corners:
// a face wound the wrong way is culled on the near side and drawn on the far
// side, and a gap shows as a hole in the globe.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace velmora {
namespace {

constexpr int kTableCapacity = 700;

struct Vec {
    double x, y, z;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(Vec a) { return std::sqrt(dot(a, a)); }

struct Mesh {
    std::vector<Vec> vertices;
    std::vector<std::vector<double>> faces;  // corner numbers as read, before rounding
    bool trailingData = false;
};

double field(TextReader& reader) { return readNumber(reader.readField()); }

Mesh readShippedMesh() {
    TextReader reader(std::string(VELMORA_DATA_DIR) + "/planets2.csv");
    Mesh mesh;
    const int vertexCount = roundToInt16(field(reader));
    field(reader);
    field(reader);
    for (int i = 0; i < vertexCount; ++i) {
        const double x = field(reader);
        const double y = field(reader);
        const double z = field(reader);
        mesh.vertices.push_back({x, y, z});
    }
    const int faceCount = roundToInt16(field(reader));
    for (int i = 0; i < 4; ++i) field(reader);
    for (int i = 0; i < faceCount; ++i) {
        std::vector<double> record;
        for (int k = 0; k < 5; ++k) record.push_back(field(reader));
        mesh.faces.push_back(record);
    }
    mesh.trailingData = !reader.onlyBlankLinesLeft();
    return mesh;
}

class GlobeMesh : public ::testing::Test {
protected:
    static void SetUpTestSuite() { mesh_ = readShippedMesh(); }
    static std::vector<int> corners(const std::vector<double>& record) {
        std::vector<int> out;
        const int n = static_cast<int>(record[0]);
        for (int k = 1; k <= n; ++k) out.push_back(static_cast<int>(record[k]));
        return out;
    }
    static Mesh mesh_;
};
Mesh GlobeMesh::mesh_;

TEST_F(GlobeMesh, FitsTheBodyTablesAndEndsAfterTheLastFace) {
    EXPECT_GT(mesh_.vertices.size(), 0u);
    EXPECT_LE(mesh_.vertices.size(), static_cast<std::size_t>(kTableCapacity));
    EXPECT_GT(mesh_.faces.size(), 0u);
    EXPECT_LE(mesh_.faces.size(), static_cast<std::size_t>(kTableCapacity));
    EXPECT_FALSE(mesh_.trailingData) << "fields after the last face record";
}

TEST_F(GlobeMesh, VerticesLieOnTheSphereOfRadius100) {
    for (std::size_t i = 0; i < mesh_.vertices.size(); ++i) {
        EXPECT_NEAR(length(mesh_.vertices[i]), 100.0, 1e-3) << "vertex " << i;
    }
}

TEST_F(GlobeMesh, FacesNameThreeOrFourExistingVertices) {
    const int vertexCount = static_cast<int>(mesh_.vertices.size());
    for (std::size_t f = 0; f < mesh_.faces.size(); ++f) {
        const auto& record = mesh_.faces[f];
        ASSERT_TRUE(record[0] == 3 || record[0] == 4) << "face " << f << " corner count";
        const auto c = corners(record);
        for (std::size_t k = 0; k < c.size(); ++k) {
            const double v = record[k + 1];
            EXPECT_EQ(v, std::floor(v)) << "face " << f << " corner " << k << " not whole";
            EXPECT_GE(v, 0) << "face " << f;
            EXPECT_LT(v, vertexCount) << "face " << f;
        }
        EXPECT_EQ(std::set<int>(c.begin(), c.end()).size(), c.size())
            << "face " << f << " repeats a corner";
    }
}

// The views take the normal from the first three corners; a quad's fourth
// corner must keep the same turn, or its outline folds over.
TEST_F(GlobeMesh, CornersRunCounterClockwiseSeenFromOutside) {
    for (std::size_t f = 0; f < mesh_.faces.size(); ++f) {
        const auto c = corners(mesh_.faces[f]);
        if (c.size() < 3) continue;
        Vec centroid{0, 0, 0};
        for (int v : c) {
            centroid = {centroid.x + mesh_.vertices[v].x, centroid.y + mesh_.vertices[v].y,
                        centroid.z + mesh_.vertices[v].z};
        }
        const std::size_t n = c.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Vec a = mesh_.vertices[c[k]];
            const Vec b = mesh_.vertices[c[(k + 1) % n]];
            const Vec d = mesh_.vertices[c[(k + 2) % n]];
            const Vec normal = cross(b - a, d - a);
            // Outward and not degenerate: at least a few square mesh units.
            EXPECT_GT(dot(normal, centroid) / length(centroid), 1.0)
                << "face " << f << " at corner " << k;
        }
    }
}

// Closed and consistently wound: every edge a→b of one face appears as b→a in
// exactly one other face. With V − E + F = 2 the surface is one sphere, not
// two shells or a torus.
TEST_F(GlobeMesh, FormsOneClosedSurface) {
    std::map<std::pair<int, int>, int> directedEdges;
    for (const auto& record : mesh_.faces) {
        const auto c = corners(record);
        for (std::size_t k = 0; k < c.size(); ++k) {
            ++directedEdges[{c[k], c[(k + 1) % c.size()]}];
        }
    }
    for (const auto& [edge, count] : directedEdges) {
        EXPECT_EQ(count, 1) << "edge " << edge.first << "->" << edge.second
                            << " used by several faces in the same direction";
        const auto reverse = directedEdges.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != directedEdges.end() && reverse->second == 1)
            << "edge " << edge.first << "->" << edge.second << " has no opposite face";
    }
    const long edges = static_cast<long>(directedEdges.size()) / 2;
    EXPECT_EQ(static_cast<long>(mesh_.vertices.size()) - edges +
                  static_cast<long>(mesh_.faces.size()),
              2);
}

}  // namespace
}  // namespace velmora
