// Reading the globe mesh (planets2.csv) into BodyTableA/BodyTableB.
//
// The file is a stream of numeric fields; records may be split or joined
// across lines. A mesh that cannot be read whole is not used at all: the
// drawing code indexes vertices by the face records, so a half-read or
// inconsistent mesh would send it outside the tables.
#pragma once

#include <string>

#include "app/ProgramState.h"

namespace velmora {

// The outcome of reading the mesh: empty message when the mesh was read (an
// empty file gives an empty mesh); otherwise the text to show the user, and
// both counts are 0.
struct BodyTableRead {
    std::string message;
    bool ok() const { return message.empty(); }
};

// Reads `path` into state.BodyTableA/B and sets BodyCountA/B.
// Both counts stay 0 unless the whole mesh is valid: counts in 0..700, every
// face with 3 or 4 corners whose vertex numbers exist, finite coordinates.
BodyTableRead readBodyTable(ProgramState& state, const std::string& path);

}  // namespace velmora
