/*
 * Puts an error number, as plain decimal digits, into one fixed message.
 */
#include "catalog/CatalogMessages.h"

namespace velmora {

std::string catalog_text::errorOccurred(int errorNumber) {
    return "ｴﾗｰが発生しました。(ｺｰﾄﾞ " + std::to_string(errorNumber) + ")";
}

}  // namespace velmora
