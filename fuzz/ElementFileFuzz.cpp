// The element-file loader on arbitrary bytes, through all three sources. The
// first byte picks the source (its value modulo 3: preset, complete, TARNIX);
// the rest is the file, or for TARNIX, split at its first form feed, the two
// files that the loader merges (without a form feed the second is missing).
// A preset file the loader accepts is then tracked (up to five sets) for one
// update cycle in each model, as the start button and velmora-calc do: no
// element values may break the computation.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "FuzzFiles.h"
#include "catalog/CatalogLoader.h"
#include "catalog/TleRecord.h"
#include "catalog/Utf8Columns.h"
#include "run/TrackingSetup.h"
#include "run/UpdateCycle.h"

namespace {

using namespace velmora;

void checkOutcome(const ProgramState& state, const CatalogLoadResult& result) {
    if (!result.ok()) {
        if (state.CatalogCount != 0) fuzz::fail("a failed load left entries behind");
        const CatalogLoadFailure& why = result.failure();
        if (why.problem == CatalogProblem::FileError && why.errorNumber == 0) {
            fuzz::fail("a file error without its number");
        }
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

// One cycle of the loaded sets at a fixed moment in `model`. A set may fail
// (the program then stops with a message); a cycle that passes must leave
// every tracked satellite somewhere on the globe's grid of degrees.
void trackLoadedSets(ProgramState& state, OrbitModel model) {
    state.Model = model;
    std::vector<int> entries;
    for (int k = 1; k <= std::min<int>(state.CatalogCount, kMaxTracked); ++k) entries.push_back(k);
    const auto moment = std::chrono::sys_days{std::chrono::year{2026} / 8 / 21} + std::chrono::hours{12};
    state.LandmarkLon = 137;
    state.LandmarkLat = 35;
    state.TiltAngle = 30;
    startTrackingState(state, entries, {false, false, -1}, moment);
    if (computeCycle(state, RunMode::Real, moment)) return;
    for (int k = 1; k <= state.TrackedCount; ++k) {
        const TrackedBody& s = state.TrackSlot[static_cast<std::size_t>(k)];
        if (!(s.latitude >= -90 && s.latitude <= 90 && s.longitude >= -180 && s.longitude <= 180)) {
            fuzz::fail("a tracked satellite off the globe's grid after a passing cycle");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static auto state = [] {
        auto fresh = std::make_unique<ProgramState>();
        return fresh;
    }();
    if (size == 0) return 0;
    // The first byte picks the source, so that each input costs one load.
    const std::string_view input = fuzz::bytesOf(data + 1, size - 1);
    const auto& folder = fuzz::scratchFolder();
    switch (data[0] % 3) {
        case 0: {
            fuzz::writeScratchFile(kPresetFileName, input);
            const CatalogLoadResult preset = loadCatalog(*state, ElementSource::Preset, folder);
            checkOutcome(*state, preset);
            if (preset.ok()) {
                for (OrbitModel model : {OrbitModel::Sgp4, OrbitModel::Classic}) trackLoadedSets(*state, model);
            }
            break;
        }
        case 1:
            fuzz::writeScratchFile(kCompleteFileName, input);
            checkOutcome(*state, loadCatalog(*state, ElementSource::Complete, folder));
            break;
        default: {
            const std::size_t split = input.find('\f');
            fuzz::writeScratchFile(kTarnixFirstFileName, input.substr(0, split));
            if (split == std::string_view::npos) {
                std::filesystem::remove(folder / kTarnixSecondFileName);
            } else {
                fuzz::writeScratchFile(kTarnixSecondFileName, input.substr(split + 1));
            }
            checkOutcome(*state, loadCatalog(*state, ElementSource::Tarnix, folder));
            break;
        }
    }
    return 0;
}
