#include "catalog/CatalogLoader.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/TleRecord.h"
#include "catalog/Utf8Columns.h"
#include "platform/TextFile.h"

namespace velmora {

namespace {

// Lines a TARNIX file contributes to the merged file: one element set.
constexpr int kLinesPerTarnixFile = 3;

CatalogLoadResult failure(CatalogProblem problem, int errorNumber = 0) {
    return failed(CatalogLoadFailure{problem, errorNumber});
}

// Blank lines at the end of a file (common after downloads) are not an
// element set; a blank line with sets after it still reads as an empty field.
bool noMoreRecords(const TextReader& reader) { return reader.onlyBlankLinesLeft(); }

// Appends up to one element set's lines of a TARNIX file; a missing file
// contributes nothing.
void appendTarnixLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    try {
        TextReader reader(path.string());
        for (int n = 0; n < kLinesPerTarnixFile && !noMoreRecords(reader); ++n) {
            lines.push_back(reader.readField());
        }
    } catch (const FileError& e) {
        if (e.number() != errnum::FileNotFound) throw;
    }
}

void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    TextWriter writer(path.string());
    for (const std::string& line : lines) writer.writeLine(line);
    writer.close();
}

std::optional<CatalogLoadResult> lineFailure(std::string_view line, char lineNumber, CatalogProblem badLength,
                                             CatalogProblem badNumber) {
    switch (checkTleLine(line, lineNumber)) {
        case LineCheck::BadLength: return failure(badLength);
        case LineCheck::BadLineNumber: return failure(badNumber);
        case LineCheck::Ok: break;
    }
    return std::nullopt;
}

// Reads element sets into entries 1, 2, ... and sets CatalogCount.
CatalogLoadResult readElementSets(TextReader& reader, ElementCatalog& state) {
    int count = 0;
    while (count < kCatalogCapacity && !noMoreRecords(reader)) {
        ElementSet& set = state.Catalog[count + 1];
        set.name = reader.readField();
        if (characterCount(set.name) > kMaxNameLength) return failure(CatalogProblem::NameLength);

        const std::string line1 = reader.readField();
        if (auto bad = lineFailure(line1, '1', CatalogProblem::Line1Length, CatalogProblem::Line1Number)) {
            return *bad;
        }
        readTleLine1(line1, set);

        const std::string line2 = reader.readField();
        if (auto bad = lineFailure(line2, '2', CatalogProblem::Line2Length, CatalogProblem::Line2Number)) {
            return *bad;
        }
        readTleLine2(line2, set);
        ++count;
    }
    if (count == 0) return failure(CatalogProblem::NoElements);
    state.CatalogCount = static_cast<int16_t>(count);
    return {};
}

// Merges the TARNIX pair into TLE_TARNIX.txt and returns its path, or
// nothing when neither file holds a line.
std::optional<std::filesystem::path> mergeTarnixFiles(const std::filesystem::path& folder) {
    std::vector<std::string> lines;
    appendTarnixLines(folder / kTarnixFirstFileName, lines);
    appendTarnixLines(folder / kTarnixSecondFileName, lines);
    if (lines.empty()) return std::nullopt;
    std::filesystem::path merged = folder / kTarnixMergedFileName;
    writeLines(merged, lines);
    return merged;
}

// Reads the element file at `path`. When `missingIsNotFound`, a missing file
// is FileNotFound; otherwise it is a file error like any other.
CatalogLoadResult readElementFile(ElementCatalog& state, const std::filesystem::path& path,
                                  bool missingIsNotFound) {
    std::optional<TextReader> reader;
    try {
        reader.emplace(path.string());
    } catch (const FileError& e) {
        if (e.number() != errnum::FileNotFound || !missingIsNotFound) throw;
        return failure(CatalogProblem::FileNotFound, e.number());
    }
    return readElementSets(*reader, state);
}

CatalogLoadResult loadSource(ElementCatalog& state, ElementSource source,
                             const std::filesystem::path& folder) {
    try {
        if (source == ElementSource::Tarnix) {
            // The merged TARNIX file was just written, so only the two
            // shipped files can be missing in a way the user can act on.
            std::optional<std::filesystem::path> merged = mergeTarnixFiles(folder);
            if (!merged) return failure(CatalogProblem::NoElements);
            return readElementFile(state, *merged, false);
        }
        return readElementFile(
            state, folder / (source == ElementSource::Preset ? kPresetFileName : kCompleteFileName),
            true);
    } catch (const FileError& e) {
        return failure(CatalogProblem::FileError, e.number());
    }
}

}  // namespace

void clearCatalog(ElementCatalog& state) {
    for (std::size_t k = 1; k < state.Catalog.size(); ++k) state.Catalog[k] = ElementSet{};
    state.CatalogCount = 0;
}

CatalogLoadResult loadCatalog(ElementCatalog& state, ElementSource source,
                              const std::filesystem::path& folder) {
    clearCatalog(state);
    CatalogLoadResult result = loadSource(state, source, folder);
    if (!result) clearCatalog(state);
    return result;
}

CatalogLoadResult loadCatalogFile(ElementCatalog& state, const std::filesystem::path& file) {
    clearCatalog(state);
    CatalogLoadResult result = [&] {
        try {
            return readElementFile(state, file, true);
        } catch (const FileError& e) {
            return failure(CatalogProblem::FileError, e.number());
        }
    }();
    if (!result) clearCatalog(state);
    return result;
}

CatalogLoadResult loadCatalogBytes(ElementCatalog& state, const std::string& bytes) {
    clearCatalog(state);
    TextReader reader = TextReader::fromBytes(bytes);
    CatalogLoadResult result = [&] {
        try {
            return readElementSets(reader, state);
        } catch (const FileError& e) {
            return failure(CatalogProblem::FileError, e.number());
        }
    }();
    if (!result) clearCatalog(state);
    return result;
}

}  // namespace velmora
