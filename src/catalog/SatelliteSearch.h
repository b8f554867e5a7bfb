// Finding a satellite in the list by part of its name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "catalog/Catalog.h"
#include "platform/Result.h"

namespace velmora {

inline constexpr std::size_t kMaxSearchLength = 20;  // characters

enum class SearchProblem {
    TextInvalid,  // empty, or longer than kMaxSearchLength characters
    NoMatch,
};

// The list row to make current when a name matched.
using SearchOutcome = Result<int, SearchProblem>;

// Catalogue entries 1..CatalogCount; element r is list row r.
std::span<const ElementSet> listedEntries(const ElementCatalog& state);

// Looks for `text` in the names (ASCII letters match either case), starting
// with the row after `currentRow` (-1 when no row is current) and wrapping
// around to the first row, so repeated searches step through every match.
// An empty text or one longer than 20 characters is refused.
SearchOutcome searchSatellite(std::string_view text, int currentRow,
                              std::span<const ElementSet> entries);

}  // namespace velmora
