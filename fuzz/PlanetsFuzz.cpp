// The globe mesh reader (planets2.csv) on arbitrary bytes. A mesh it accepts
// must be safe to draw: counts in range and every face's corners existing
// vertices, since the drawing code indexes the vertex table by them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzFiles.h"
#include "app/BodyTable.h"

namespace {

using namespace velmora;

void checkMesh(const ProgramState& state) {
    if (state.BodyCountA < 0 || state.BodyCountA > kBodyCapacity || state.BodyCountB < 0 ||
        state.BodyCountB > kBodyCapacity) {
        fuzz::fail("a mesh count outside 0..700");
    }
    for (int row = 1; row <= state.BodyCountB; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const double corners = state.BodyTableB[1][r];
        if (corners != 3 && corners != 4) fuzz::fail("a face without 3 or 4 corners");
        for (std::size_t c = 0; c < static_cast<std::size_t>(corners); ++c) {
            const double v = state.BodyTableB[2 + c][r];
            if (!(v >= 0 && v < state.BodyCountA)) fuzz::fail("a face corner that is no vertex");
        }
    }
    for (int row = 1; row <= state.BodyCountA; ++row) {
        for (std::size_t col = 1; col <= 3; ++col) {
            if (!std::isfinite(state.BodyTableA[col][static_cast<std::size_t>(row)])) {
                fuzz::fail("a vertex coordinate that is not finite");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static auto state = std::make_unique<ProgramState>();
    const auto path = fuzz::writeScratchFile("planets2.csv", fuzz::bytesOf(data, size));
    BodyTableRead read = readBodyTable(*state, path.string());
    if (!read.ok() && (state->BodyCountA != 0 || state->BodyCountB != 0)) {
        fuzz::fail("a rejected mesh left counts behind");
    }
    checkMesh(*state);
    return 0;
}
