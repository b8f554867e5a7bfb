/*
 * Reads a mesh of vertices and faces from a text file into the program state and words the
 * failures. The file holds a vertex count with two more values, three values per vertex, a face
 * count with four more values, then five values per face. Both tables are indexed column first,
 * with the count line in row 0 and records from row 1. The helpers throw on bad content;
 * readBodyTable() turns that into a returned failure and copies the tables to the state only after
 * the last check.
 */
#include "app/BodyTable.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/FileError.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/TranslationMark.h"
#include "run/RunTexts.h"

namespace velmora {

namespace {

using TableA = decltype(ProgramState::BodyTableA);
using TableB = decltype(ProgramState::BodyTableB);

// Thrown inside the reader when the content is not a usable mesh; the
// reader returns its failure.
class MeshFormatError : public std::runtime_error {
public:
    explicit MeshFormatError(MeshFailure failure)
        : std::runtime_error("unusable mesh"), failure_(failure) {}
    const MeshFailure& failure() const { return failure_; }

private:
    MeshFailure failure_;
};

const char* countName(MeshCount count) {
    return count == MeshCount::Vertices ? QT_TRANSLATE_NOOP("Messages", "頂点数") : QT_TRANSLATE_NOOP("Messages", "面数");
}

double readValue(TextReader& reader) {
    // An ended file throws FileError(62); the caller words it as a short file.
    double value = readNumber(reader.readField());
    // Only finiteness is checked here: unlike in readCount(), a text that is no number passes if
    // readNumber() gives a finite value for it.
    if (!std::isfinite(value)) throw MeshFormatError({.kind = MeshFailureKind::ValueOutOfRange});
    return value;
}

// A record count: a number that rounds to a whole count in 0..700.
int16_t readCount(TextReader& reader, MeshCount count) {
    std::string text = reader.readField();
    if (!isNumericText(text)) throw MeshFormatError({.kind = MeshFailureKind::CountNotANumber, .count = count});
    double value = readNumber(text);
    // Written as a negated range so that NaN is refused too. With a capacity of 700, 700.4 passes
    // and becomes 700 while 700.6 is refused; 700.5 also passes, so the limit relies on
    // roundToInt16() taking that half to 700.
    if (!(value >= -0.5 && value <= kBodyCapacity + 0.5)) {
        throw MeshFormatError({.kind = MeshFailureKind::CountOutOfRange, .count = count});
    }
    return roundToInt16(value);
}

// Corner count 3 or 4 and every corner a vertex number 0..vertexCount-1.
void checkFace(const TableB& b, int row, int vertexCount) {
    const double corners = b[1][static_cast<std::size_t>(row)];
    // Compared as a double, so 3.5 is refused and the cast in the loop below is exact.
    if (corners != 3 && corners != 4) {
        throw MeshFormatError({.kind = MeshFailureKind::FaceCornerCount, .count = MeshCount::Faces, .face = row});
    }
    for (int c = 0; c < static_cast<int>(corners); ++c) {
        const double v = b[static_cast<std::size_t>(2 + c)][static_cast<std::size_t>(row)];
        // With 8 vertices, corners 0 to 7 pass while 8 and 2.5 fail; with no vertices every corner
        // fails. A triangle's unused fourth corner is not checked.
        if (v != std::floor(v) || v < 0 || v >= vertexCount) {
            throw MeshFormatError({.kind = MeshFailureKind::FaceCornerOutOfRange, .count = MeshCount::Faces, .face = row});
        }
    }
}

}  // namespace

std::string meshFailureMessage(const MeshFailure& failure) {
    std::string reason;
    switch (failure.kind) {
        case MeshFailureKind::FileFailed:
            // Returned as it is, because this template is a whole message; the other reasons are
            // wrapped in kMeshFailureTemplate at the end.
            return fillTemplate(kMeshFileFailedTemplate, {std::to_string(failure.fileErrorNumber)});
        case MeshFailureKind::ShortFile: reason = QT_TRANSLATE_NOOP("Messages", "ファイルが途中で終わっています。"); break;
        case MeshFailureKind::CountNotANumber: reason = fillTemplate(kMeshCountNotANumberTemplate, {countName(failure.count)}); break;
        case MeshFailureKind::CountOutOfRange: reason = fillTemplate(kMeshCountOutOfRangeTemplate, {countName(failure.count)}); break;
        case MeshFailureKind::ValueOutOfRange: reason = QT_TRANSLATE_NOOP("Messages", "数値が範囲外です。"); break;
        case MeshFailureKind::FaceCornerCount:
            reason = fillTemplate(kMeshFaceCornerCountTemplate, {std::to_string(failure.face)});
            break;
        case MeshFailureKind::FaceCornerOutOfRange:
            reason = fillTemplate(kMeshFaceCornerOutOfRangeTemplate, {std::to_string(failure.face)});
            break;
    }
    return fillTemplate(kMeshFailureTemplate, {reason});
}

BodyTableRead readBodyTable(ProgramState& state, const std::string& path) {
    // Zeroed before anything can fail, so after a failure the state counts no mesh, even if one
    // was loaded earlier.
    state.BodyCountA = 0;
    state.BodyCountB = 0;
    // Parse into copies so that a failure leaves no half-written mesh behind.
    auto a = std::make_unique<TableA>();
    auto b = std::make_unique<TableB>();
    int16_t countA = 0;
    int16_t countB = 0;
    try {
        TextReader reader(path);
        // A file with nothing but blank lines is a success with both counts 0, not a short file.
        if (reader.onlyBlankLinesLeft()) return {};
        countA = readCount(reader, MeshCount::Vertices);
        (*a)[1][0] = countA;
        (*a)[2][0] = readValue(reader);
        (*a)[3][0] = readValue(reader);
        for (std::size_t row = 1; row <= static_cast<std::size_t>(countA); ++row) {
            for (std::size_t col = 1; col <= 3; ++col) (*a)[col][row] = readValue(reader);
        }
        countB = readCount(reader, MeshCount::Faces);
        (*b)[1][0] = countB;
        for (std::size_t col = 2; col <= 5; ++col) (*b)[col][0] = readValue(reader);
        for (int row = 1; row <= countB; ++row) {
            // Five values are read for every face, so a triangle's row must still fill the fourth
            // corner's place.
            for (std::size_t col = 1; col <= 5; ++col) {
                (*b)[col][static_cast<std::size_t>(row)] = readValue(reader);
            }
            checkFace(*b, row, countA);
        }
    } catch (const FileError& e) {
        // The reader is built inside the try, so a FileError thrown on opening also ends up here
        // and keeps its number.
        if (e.number() == errnum::InputPastEnd) return failed(MeshFailure{.kind = MeshFailureKind::ShortFile});
        return failed(MeshFailure{.kind = MeshFailureKind::FileFailed, .fileErrorNumber = e.number()});
    } catch (const MeshFormatError& e) {
        return failed(e.failure());
    }
    state.BodyTableA = *a;
    state.BodyTableB = *b;
    state.BodyCountA = countA;
    state.BodyCountB = countB;
    return {};
}

}  // namespace velmora
