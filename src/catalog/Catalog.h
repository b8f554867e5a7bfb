// The loaded catalogue: the element sets of the chosen file, 1-based.
#pragma once

#include <cstdint>
#include <vector>

#include "catalog/ElementSet.h"

namespace velmora {

struct ElementCatalog {
    // Entries 1..CatalogCount are loaded; entry 0 stays empty.
    std::vector<ElementSet> Catalog = std::vector<ElementSet>(kCatalogCapacity + 1);
    int16_t CatalogCount = 0;
};

}  // namespace velmora
