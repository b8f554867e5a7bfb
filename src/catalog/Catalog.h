// The loaded catalogue: the element sets of the chosen file, 1-based.
#pragma once

#include <cstdint>
#include <vector>

#include "catalog/ElementSet.h"
#include "catalog/StandardMagnitudes.h"

namespace velmora {

struct ElementCatalog {
    // Entries 1..CatalogCount are loaded; entry 0 stays empty.
    std::vector<ElementSet> Catalog = std::vector<ElementSet>(kCatalogCapacity + 1);
    int16_t CatalogCount = 0;
    // Standard magnitudes by catalogue number (stdmag.txt); read once at
    // start, kept across loads of element files. Empty: every one unknown.
    StandardMagnitudes StandardMagnitudeList;
};

}  // namespace velmora
