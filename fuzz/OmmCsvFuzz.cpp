// The download tools' OMM CSV converter on arbitrary bytes. Every element set
// it produces must pass the program's own line checks and carry correct
// checksums, and the element file made of them must load.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ElementText.h"
#include "FuzzFiles.h"
#include "OmmCsv.h"
#include "catalog/CatalogLoader.h"
#include "catalog/TleRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace velmora;
    const download::OmmConversion conversion = download::convertOmmCsv(fuzz::bytesOf(data, size));
    if (!conversion.ok) return 0;
    for (const download::TleSet& set : conversion.sets) {
        if (checkTleLine(set.line1, '1') != LineCheck::Ok || checkTleLine(set.line2, '2') != LineCheck::Ok) {
            fuzz::fail("a converted set fails the loader's line checks");
        }
        if (!download::checksumMatches(set.line1) || !download::checksumMatches(set.line2)) {
            fuzz::fail("a converted set with a wrong checksum");
        }
    }
    if (conversion.sets.empty()) return 0;
    static auto state = std::make_unique<ElementCatalog>();
    const auto file = fuzz::writeScratchFile("converted.txt", download::elementFileBytes(conversion.sets));
    const CatalogLoadResult loaded = loadCatalogFile(*state, file);
    if (!loaded.ok()) fuzz::fail("the converted sets do not load");
    const std::size_t expected = std::min<std::size_t>(conversion.sets.size(), kCatalogCapacity);
    if (static_cast<std::size_t>(state->CatalogCount) != expected) fuzz::fail("the converted file loads a different count");
    return 0;
}
