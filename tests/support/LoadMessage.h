// What a test compares or prints for a catalogue load: the text the user
// would read, empty when the file loaded.
#pragma once

#include <string>

#include "catalog/CatalogLoader.h"
#include "run/CatalogTexts.h"

namespace velmora {

inline std::string loadMessage(const CatalogLoadResult& result) {
    return result ? std::string() : catalogLoadMessage(result.failure());
}

inline int loadErrorNumber(const CatalogLoadResult& result) { return result ? 0 : result.failure().errorNumber; }

}  // namespace velmora
