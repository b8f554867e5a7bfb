// Three days of passes over the landmark (Tokyo) for five tracked satellites
// of the preset element file, as the pass list window computes them: the mix
// of the cycle benchmark (a low orbit, a geostationary, an inclined
// geosynchronous, a highly eccentric one and the telescope), and five low
// orbits, the case with the most passes. And thirty days for a geostationary
// satellite whose elements are thirty years old, where SGP4's resonance
// integration has 22,000 steps to walk before the first sample (goal: well
// under a second).
#include <benchmark/benchmark.h>

#include <memory>

#include "catalog/CatalogLoader.h"
#include "catalog/SatelliteSearch.h"
#include "orbit/AccurateModel.h"
#include "passes/SatellitePasses.h"
#include "run/TrackingSetup.h"

namespace velmora {
namespace {

std::unique_ptr<ProgramState> tracking(std::initializer_list<const char*> names) {
    auto state = std::make_unique<ProgramState>();
    if (!loadCatalogFile(*state, VELMORA_PRESET_TLE).ok()) return nullptr;
    std::vector<int> entries;
    for (const char* name : names) {
        SearchOutcome found = searchSatellite(name, -1, listedEntries(*state));
        if (!found) return nullptr;
        entries.push_back(found.value() + 1);
    }
    state->LandmarkLon = 139.6917;
    state->LandmarkLat = 35.6895;
    using namespace std::chrono;
    startTrackingState(*state, entries, {true, false, 0}, sys_days{year{2026} / 8 / 21} + hours{9});
    state->NowJD = state->TrackSlot[0].epochJD;
    return state;
}

void threeDays(benchmark::State& run, std::initializer_list<const char*> names) {
    auto state = tracking(names);
    if (!state) {
        run.SkipWithError("preset element file not loaded");
        return;
    }
    std::size_t passes = 0;
    for (auto _ : run) {
        const std::vector<SatellitePasses> found = trackedPasses(*state, 3);
        passes = 0;
        for (const SatellitePasses& s : found) passes += s.result.passes.size();
        benchmark::DoNotOptimize(passes);
    }
    run.counters["passes"] = static_cast<double>(passes);
}

void BM_ThreeDaysFiveSatellites(benchmark::State& run) {
    threeDays(run, {"ISS", "HIMAWARI-9", "QZS-1R", "ARASE", "HST"});
}
BENCHMARK(BM_ThreeDaysFiveSatellites)->Unit(benchmark::kMillisecond);

void BM_ThreeDaysFiveLowOrbits(benchmark::State& run) {
    threeDays(run, {"ISS", "ALOS-2", "GCOM-W1", "HST", "XRISM"});
}
BENCHMARK(BM_ThreeDaysFiveLowOrbits)->Unit(benchmark::kMillisecond);

void BM_ThirtyDaysGeostationaryThirtyYearsFromEpoch(benchmark::State& run) {
    auto state = tracking({"HIMAWARI-9"});
    if (!state) {
        run.SkipWithError("preset element file not loaded");
        return;
    }
    const TrackedBody& slot = state->TrackSlot[1];
    Sgp4Elements elements = sgp4ElementsOf(slot);
    elements.epochYear -= 30;
    PassRequest request;
    request.landmarkLat = state->LandmarkLat;
    request.landmarkLon = state->LandmarkLon;
    request.startJd = state->NowJD;
    request.days = 30;
    for (auto _ : run) {
        const SatellitePasses found = searchPasses(slot.name, elements, request);
        if (found.failure != Sgp4Error::None) run.SkipWithError("SGP4 gave up");
        benchmark::DoNotOptimize(found.result.alwaysAbove);
    }
}
BENCHMARK(BM_ThirtyDaysGeostationaryThirtyYearsFromEpoch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
