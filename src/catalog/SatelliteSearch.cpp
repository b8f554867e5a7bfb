/*
 * Searches the names as a ring of rows for a substring. The needle is folded to upper case once,
 * while the names are folded byte by byte during the comparison, so no name is copied.
 */
#include "catalog/SatelliteSearch.h"

#include <algorithm>

#include "catalog/Utf8Columns.h"

namespace velmora {

namespace {

// Folding ASCII only is safe on UTF-8: bytes of multi-byte characters are all
// above 0x7F and stay as they are.
char foldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool containsIgnoringCase(std::string_view haystack, std::string_view foldedNeedle) {
    auto it = std::search(haystack.begin(), haystack.end(), foldedNeedle.begin(), foldedNeedle.end(),
                          [](char a, char b) { return foldCase(a) == b; });
    return it != haystack.end();
}

}  // namespace

std::span<const ElementSet> listedEntries(const ElementCatalog& state) {
    // The span views the catalogue's own vector, so it must not be used after that vector is gone
    // or reallocated.
    return std::span<const ElementSet>(state.Catalog).subspan(1, static_cast<std::size_t>(state.CatalogCount));
}

SearchOutcome searchSatellite(std::string_view text, int currentRow,
                              std::span<const ElementSet> entries) {
    if (text.empty() || characterCount(text) > kMaxSearchLength) {
        return failed(SearchProblem::TextInvalid);
    }
    std::string needle(text);
    std::transform(needle.begin(), needle.end(), needle.begin(), foldCase);

    const int count = static_cast<int>(entries.size());
    // For the last row this gives count itself, which the modulo below turns into row 0.
    const int start = std::clamp(currentRow + 1, 0, count);
    // With 5 rows and row 3 current the order is 4, 0, 1, 2, 3: the current row comes last, so a
    // sole match is found again. An empty list never reaches the modulo by zero.
    for (int step = 0; step < count; ++step) {
        const int row = (start + step) % count;
        if (containsIgnoringCase(entries[static_cast<std::size_t>(row)].name, needle)) {
            return row;
        }
    }
    return failed(SearchProblem::NoMatch);
}

}  // namespace velmora
