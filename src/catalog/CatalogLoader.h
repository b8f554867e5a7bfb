// Loading an element file into the catalogue, and why a file is refused when
// it is missing or malformed.
#pragma once

#include <filesystem>
#include <string>

#include "catalog/Catalog.h"
#include "platform/Result.h"

namespace velmora {

// The three sources offered by the element-set choice window.
enum class ElementSource {
    Preset,    // TLE.txt
    Complete,  // TLE_comp.txt
    Tarnix,    // TLE_TARNIX_1.txt and TLE_TARNIX_2.txt, merged into TLE_TARNIX.txt
};

inline constexpr const char* kPresetFileName = "TLE.txt";
inline constexpr const char* kCompleteFileName = "TLE_comp.txt";
inline constexpr const char* kTarnixFirstFileName = "TLE_TARNIX_1.txt";
inline constexpr const char* kTarnixSecondFileName = "TLE_TARNIX_2.txt";
inline constexpr const char* kTarnixMergedFileName = "TLE_TARNIX.txt";

enum class CatalogProblem {
    NoElements,    // no element set (or no TARNIX file to merge)
    FileNotFound,  // the element file is missing
    NameLength,    // a name line longer than the list shows
    Line1Length,   // line 1 not 69 characters
    Line1Number,   // line 1 not starting "1 "
    Line2Length,
    Line2Number,
    FileError,     // any other file error: errorNumber
};

struct CatalogLoadFailure {
    CatalogProblem problem = CatalogProblem::NoElements;
    int errorNumber = 0;  // the file error behind it, 0 for a malformed file
};

using CatalogLoadResult = Result<void, CatalogLoadFailure>;

// Reads the chosen source from `folder` into Catalog (entries 1..CatalogCount)
// and CatalogCount. Every attempt starts from an empty catalogue, and a
// failed one leaves it empty with no file open, so the user can simply try
// again or choose another source. Sets after the 30000th are not read.
CatalogLoadResult loadCatalog(ElementCatalog& state, ElementSource source,
                              const std::filesystem::path& folder);

// Reads one element file of any name with the rules of the preset source
// (for the command-line tools).
CatalogLoadResult loadCatalogFile(ElementCatalog& state, const std::filesystem::path& file);

// Reads element-file bytes (CP932) with the same rules, for
// checking data before it is written as a file.
CatalogLoadResult loadCatalogBytes(ElementCatalog& state, const std::string& bytes);

// Empties entries 1..capacity and sets CatalogCount to 0.
void clearCatalog(ElementCatalog& state);

}  // namespace velmora
