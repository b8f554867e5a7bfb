// gen-globe: writes the globe mesh planets2.csv that the 3D views draw.
//
//   gen-globe <output planets2.csv>
//
// Re-run after changing the spacing below, then commit data/planets2.csv
// (`ninja -C build regenerate-data` does this for every generated file).
//
// The mesh is a latitude-longitude grid of 10° spacing on a sphere of radius
// 100 (the file's unit is EarthRadius/100): 17 rings of 36 vertices plus the
// two poles (614 vertices), 36 × 16 quadrilaterals between the rings and 36
// triangles at each pole (648 faces). Both stay under the 700 the program's
// tables hold. Corners run counter-clockwise seen from outside, because the
// 3D views cull the faces whose normal (c2 − c1) × (c3 − c1) points away.
//
// Earth-fixed frame: x toward lat 0 / lon 90° E, y toward the north pole,
// z toward lat 0 / lon 0.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Numbers.h"

namespace {

constexpr int kStepDeg = 10;
constexpr int kRingCount = 180 / kStepDeg - 1;   // latitudes 80 .. -80
constexpr int kPerRing = 360 / kStepDeg;         // longitudes 0 .. 350
constexpr double kRadius = 100.0;

struct Vertex {
    double x, y, z;
};

// Six decimals keep the file short and put every vertex within 1e-6 of the
// sphere; adding 0.0 turns a rounded -0 into 0.
double tidy(double v) {
    return std::round(v * 1e6) / 1e6 + 0.0;
}

Vertex onSphere(double latDeg, double lonDeg) {
    const double lat = latDeg * std::numbers::pi / 180.0;
    const double lon = lonDeg * std::numbers::pi / 180.0;
    return {tidy(kRadius * std::cos(lat) * std::sin(lon)), tidy(kRadius * std::sin(lat)),
            tidy(kRadius * std::cos(lat) * std::cos(lon))};
}

// Vertex 0 is the north pole, then the rings from north to south, each from
// longitude 0 eastward, and last the south pole.
int ringVertex(int ring, int lonIndex) {
    return 1 + ring * kPerRing + lonIndex % kPerRing;
}
constexpr int kNorthPole = 0;
constexpr int kSouthPole = 1 + kRingCount * kPerRing;

std::string number(double v) {
    return velmora::shortestDecimal(v);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen-globe <output planets2.csv>\n";
        return 2;
    }

    std::vector<Vertex> vertices;
    vertices.push_back({0.0, kRadius, 0.0});
    for (int ring = 0; ring < kRingCount; ++ring) {
        const double lat = 90.0 - kStepDeg * (ring + 1);
        for (int j = 0; j < kPerRing; ++j) vertices.push_back(onSphere(lat, kStepDeg * j));
    }
    vertices.push_back({0.0, -kRadius, 0.0});

    // Seen from outside with north up and east to the right, counter-clockwise
    // is south-west, south-east, north-east, north-west.
    std::vector<std::vector<int>> faces;
    for (int j = 0; j < kPerRing; ++j) {
        faces.push_back({ringVertex(0, j), ringVertex(0, j + 1), kNorthPole});
    }
    for (int ring = 0; ring + 1 < kRingCount; ++ring) {
        for (int j = 0; j < kPerRing; ++j) {
            faces.push_back({ringVertex(ring + 1, j), ringVertex(ring + 1, j + 1),
                             ringVertex(ring, j + 1), ringVertex(ring, j)});
        }
    }
    const int last = kRingCount - 1;
    for (int j = 0; j < kPerRing; ++j) {
        faces.push_back({kSouthPole, ringVertex(last, j + 1), ringVertex(last, j)});
    }

    std::ofstream out(argv[1], std::ios::binary);
    const char* eol = "\r\n";
    out << vertices.size() << ",0,0" << eol;
    for (const Vertex& v : vertices) {
        out << number(v.x) << ',' << number(v.y) << ',' << number(v.z) << eol;
    }
    out << faces.size() << ",0,0,0,0" << eol;
    for (const auto& face : faces) {
        out << face.size();
        for (int corner : face) out << ',' << corner;
        if (face.size() == 3) out << ",0";
        out << eol;
    }
    out.close();
    if (!out) {
        std::cerr << "gen-globe: cannot write " << argv[1] << '\n';
        return 1;
    }
    std::cout << argv[1] << ": " << vertices.size() << " vertices, " << faces.size()
              << " faces\n";
    return 0;
}
