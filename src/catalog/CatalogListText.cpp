#include "catalog/CatalogListText.h"

namespace velmora {

std::string listItemText(const ElementSet& set) { return set.name + " " + set.catalogNumber; }

std::string catalogTooltip(int catalogCount) {
    return fillTemplate(kCatalogTooltipTemplate, {std::to_string(catalogCount)});
}

}  // namespace velmora
