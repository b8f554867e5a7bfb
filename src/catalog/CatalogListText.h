// The texts of the satellite list: one item per catalogue entry and the
// list's tooltip with the number of entries.
#pragma once

#include <string>

#include "catalog/Catalog.h"
#include "platform/TranslationMark.h"

namespace velmora {

// "name catalogNumber": the name as read (padding kept), one blank, the number.
std::string listItemText(const ElementSet& set);

// "衛星(N件)" with N as plain digits.
std::string catalogTooltip(int catalogCount);
inline constexpr const char* kCatalogTooltipTemplate = QT_TRANSLATE_NOOP("Messages", "衛星(%1件)");

}  // namespace velmora
