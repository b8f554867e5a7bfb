// The computing part of one update cycle (time step, Earth and Sun, slots
// 0..5, reference positions, daylight) with five satellites from the preset
// element file: a low orbit, a geostationary, an inclined geosynchronous, a
// highly eccentric one and the telescope; in the simple model and in the
// accurate one (SGP4, sidereal time, apparent Sun).
#include <benchmark/benchmark.h>

#include <memory>

#include "catalog/CatalogLoader.h"
#include "catalog/SatelliteSearch.h"
#include "orbit/Propagation.h"
#include "run/RunTexts.h"
#include "run/TrackingSetup.h"
#include "run/UpdateCycle.h"

namespace velmora {
namespace {

std::unique_ptr<ProgramState> trackingFiveSatellites(OrbitModel model = OrbitModel::Classic) {
    auto state = std::make_unique<ProgramState>();
    if (!loadCatalogFile(*state, VELMORA_PRESET_TLE).ok()) return nullptr;
    std::vector<int> entries;
    for (const char* name : {"ISS", "HIMAWARI-9", "QZS-1R", "ARASE", "HST"}) {
        SearchOutcome found = searchSatellite(name, -1, listedEntries(*state));
        if (!found) return nullptr;
        entries.push_back(found.value() + 1);
    }
    state->TiltAngle = 30;
    state->LandmarkLon = 137;
    state->LandmarkLat = 35;
    using namespace std::chrono;
    startTrackingState(*state, entries, {true, false, 0}, sys_days{year{2026} / 8 / 21} + hours{3});
    state->Model = model;
    return state;
}

void BM_ComputeCycleFiveSatellites(benchmark::State& run) {
    auto state = trackingFiveSatellites();
    if (!state) {
        run.SkipWithError("preset element file not loaded");
        return;
    }
    for (auto _ : run) {
        auto failure = computeCycle(*state, RunMode::Simulation, {});
        benchmark::DoNotOptimize(failure);
        benchmark::DoNotOptimize(state->TrackSlot[5].posX);
    }
}
BENCHMARK(BM_ComputeCycleFiveSatellites);

// The accurate model, a simulated day over and over from the tracking start
// (a run of years would take the low orbits past their decay).
void BM_ComputeCycleFiveSatellitesSgp4(benchmark::State& run) {
    auto state = trackingFiveSatellites(OrbitModel::Sgp4);
    if (!state) {
        run.SkipWithError("preset element file not loaded");
        return;
    }
    const double start = state->SimJD;
    int minute = 0;
    for (auto _ : run) {
        if (++minute == 1440) {
            minute = 0;
            state->SimJD = start;
        }
        auto failure = computeCycle(*state, RunMode::Simulation, {});
        if (failure) {
            run.SkipWithError(slotFailureMessage(*failure).c_str());
            break;
        }
        benchmark::DoNotOptimize(state->TrackSlot[5].posX);
    }
}
BENCHMARK(BM_ComputeCycleFiveSatellitesSgp4);

void BM_PropagateOneSatellite(benchmark::State& run) {
    auto state = trackingFiveSatellites();
    if (!state) {
        run.SkipWithError("preset element file not loaded");
        return;
    }
    computeCycle(*state, RunMode::Simulation, {});
    for (auto _ : run) {
        state->NowJD += 1.0 / 1440;
        auto failure = propagateSlot(*state, 1);
        benchmark::DoNotOptimize(failure);
    }
}
BENCHMARK(BM_PropagateOneSatellite);

}  // namespace
}  // namespace velmora
