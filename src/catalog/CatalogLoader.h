// Loading an element file into the catalogue, with the messages the user sees
// when a file is missing or malformed.
#pragma once

#include <filesystem>
#include <string>

#include "catalog/Catalog.h"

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

struct CatalogLoadResult {
    bool ok = false;
    std::string message;  // the exact text of the error box when !ok
    int errorNumber = 0;  // the file error behind the message, 0 for a validation message
};

// Reads the chosen source from `folder` into Catalog (entries 1..CatalogCount)
// and CatalogCount. Every attempt starts from an empty catalogue, and a
// failed one leaves it empty with no file open, so the user can simply try
// again or choose another source. Sets after the 30000th are not read.
CatalogLoadResult loadCatalog(ElementCatalog& state, ElementSource source,
                              const std::filesystem::path& folder);

// Reads one element file of any name with the rules and messages of the
// preset source (for the command-line tools).
CatalogLoadResult loadCatalogFile(ElementCatalog& state, const std::filesystem::path& file);

// Reads element-file bytes (CP932) with the same rules and messages, for
// checking data before it is written as a file.
CatalogLoadResult loadCatalogBytes(ElementCatalog& state, const std::string& bytes);

// Empties entries 1..capacity and sets CatalogCount to 0.
void clearCatalog(ElementCatalog& state);

}  // namespace velmora
