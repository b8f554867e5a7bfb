// Reading the globe mesh (planets2.csv) into BodyTableA/BodyTableB.
//
// The file is a stream of numeric fields; records may be split or joined
// across lines. A mesh that cannot be read whole is not used at all: the
// drawing code indexes vertices by the face records, so a half-read or
// inconsistent mesh would send it outside the tables.
#pragma once

#include <string>

#include "platform/Result.h"
#include "run/ProgramState.h"

namespace velmora {

enum class MeshFailureKind {
    FileFailed,            // the file could not be read (fileErrorNumber)
    ShortFile,             // the file ends inside a record
    CountNotANumber,       // count
    CountOutOfRange,       // count is outside 0..700
    ValueOutOfRange,       // a coordinate too large for a double
    FaceCornerCount,       // face has neither 3 nor 4 corners
    FaceCornerOutOfRange,  // face names a vertex that does not exist
};

enum class MeshCount { Vertices, Faces };

struct MeshFailure {
    MeshFailureKind kind;
    int fileErrorNumber = 0;
    MeshCount count = MeshCount::Vertices;
    int face = 0;
};

// The outcome of reading the mesh: ok when the mesh was read (an empty file
// gives an empty mesh); otherwise what was wrong, and both counts are 0.
using BodyTableRead = Result<void, MeshFailure>;

// The text that tells the user the mesh cannot be used, built from the
// globe mesh's message templates (run/RunTexts.h).
std::string meshFailureMessage(const MeshFailure& failure);

// Reads `path` into state.BodyTableA/B and sets BodyCountA/B.
// Both counts stay 0 unless the whole mesh is valid: counts in 0..700, every
// face with 3 or 4 corners whose vertex numbers exist, finite coordinates.
BodyTableRead readBodyTable(ProgramState& state, const std::string& path);

}  // namespace velmora
