// The element-file loader on arbitrary bytes, through all three sources: the
// input is the preset file and the complete file, and, split at its first
// form feed, the two TARNIX files that the loader merges (without a form feed
// the second TARNIX file is missing).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "FuzzFiles.h"
#include "catalog/CatalogLoader.h"
#include "catalog/TleRecord.h"
#include "catalog/Utf8Columns.h"

namespace {

using namespace velmora;

void checkOutcome(const ProgramState& state, const CatalogLoadResult& result) {
    if (!result.ok) {
        if (state.CatalogCount != 0) fuzz::fail("a failed load left entries behind");
        if (result.message.empty()) fuzz::fail("a failed load without a message");
        return;
    }
    if (state.CatalogCount < 1 || state.CatalogCount > kCatalogCapacity) {
        fuzz::fail("a load succeeded with a count outside 1..capacity");
    }
    for (int k = 1; k <= state.CatalogCount; ++k) {
        if (characterCount(state.Catalog[static_cast<std::size_t>(k)].name) > kMaxNameLength) {
            fuzz::fail("a name longer than 24 characters was accepted");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static auto state = std::make_unique<ProgramState>();
    const std::string_view input = fuzz::bytesOf(data, size);
    const auto& folder = fuzz::scratchFolder();

    fuzz::writeScratchFile(kPresetFileName, input);
    checkOutcome(*state, loadCatalog(*state, ElementSource::Preset, folder));

    fuzz::writeScratchFile(kCompleteFileName, input);
    checkOutcome(*state, loadCatalog(*state, ElementSource::Complete, folder));

    const std::size_t split = input.find('\f');
    fuzz::writeScratchFile(kTarnixFirstFileName, input.substr(0, split));
    if (split == std::string_view::npos) {
        std::filesystem::remove(folder / kTarnixSecondFileName);
    } else {
        fuzz::writeScratchFile(kTarnixSecondFileName, input.substr(split + 1));
    }
    checkOutcome(*state, loadCatalog(*state, ElementSource::Tarnix, folder));
    return 0;
}
