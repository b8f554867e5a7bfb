/*
 * Joins the list's item and tooltip texts as they stand, trimming and padding nothing.
 */
#include "catalog/CatalogListText.h"

namespace velmora {

std::string listItemText(const ElementSet& set) { return set.name + " " + set.catalogNumber; }

std::string catalogTooltip(int catalogCount) {
    return "衛星(" + std::to_string(catalogCount) + "件)";
}

}  // namespace velmora
