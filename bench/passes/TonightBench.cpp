// What can be seen tonight over Tokyo from the complete catalogue file
// (data/TLE_comp.txt, 16,069 sets): twelve hours from 18:00 JST, above
// 10 deg, with the shipped standard magnitudes and the brightness limit the
// tonight window opens with (4.0, unknowns left out), as the window asks it.
// BM_Tonight is the search as shipped (the screen, every core);
// BM_TonightBruteForce searches every set over the whole night on one thread,
// for comparison.
#include <benchmark/benchmark.h>

#include <memory>

#include "catalog/CatalogLoader.h"
#include "catalog/SatelliteSearch.h"
#include "catalog/StandardMagnitudes.h"
#include "passes/TonightSearch.h"
#include "timecal/JulianDate.h"

namespace velmora {
namespace {

const ElementCatalog* completeCatalog() {
    static const std::unique_ptr<ElementCatalog> state = [] {
        auto loaded = std::make_unique<ElementCatalog>();
        if (!loadCatalogFile(*loaded, VELMORA_COMPLETE_TLE).ok()) loaded.reset();
        return loaded;
    }();
    return state.get();
}

const StandardMagnitudes* shippedMagnitudes() {
    static const std::unique_ptr<StandardMagnitudes> list = [] {
        auto read = readStandardMagnitudes(VELMORA_STDMAG);
        return read.ok() ? std::make_unique<StandardMagnitudes>(std::move(read).value()) : nullptr;
    }();
    return list.get();
}

void tonight(benchmark::State& run, unsigned threads, bool screen) {
    const ElementCatalog* state = completeCatalog();
    TonightOptions options;
    options.threads = threads;
    options.screen = screen;
    options.magnitudes = shippedMagnitudes();
    options.magnitudeLimit = 4.0;
    if (!state || !options.magnitudes) {
        run.SkipWithError("complete element file or standard magnitudes not loaded");
        return;
    }
    const PassRequest request{35.6895, 139.6917, GD2JD2(2026, 8, 21, 18, 0, 0, 1), 0.5, 10};
    TonightResult found;
    for (auto _ : run) {
        found = searchTonight(listedEntries(*state), request, nullptr, options);
        benchmark::DoNotOptimize(found.passes.data());
    }
    run.counters["sets"] = static_cast<double>(state->CatalogCount);
    run.counters["passes"] = static_cast<double>(found.passes.size());
    run.counters["refused"] = static_cast<double>(found.refused);
    run.counters["fainter"] = static_cast<double>(found.fainter);
    run.counters["unknown"] = static_cast<double>(found.unknown);
}

// Wall time, with the CPU time of every thread beside it.
void BM_Tonight(benchmark::State& run) { tonight(run, 0, true); }
BENCHMARK(BM_Tonight)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The screen alone, without the second core.
void BM_TonightOneThread(benchmark::State& run) { tonight(run, 1, true); }
BENCHMARK(BM_TonightOneThread)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_TonightBruteForce(benchmark::State& run) { tonight(run, 1, false); }
BENCHMARK(BM_TonightBruteForce)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace velmora
