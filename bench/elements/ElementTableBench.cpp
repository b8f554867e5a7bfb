// The orbit element window's share of an update cycle: the five columns
// refreshed on the real (hidden) window, as every update does, and a save of
// the table to a file. Five satellites of the preset element file, a
// simulation run at one minute per update so every text changes.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "catalog/CatalogLoader.h"
#include "elements/ElementTableCommands.h"
#include "run/LoadDefaults.h"
#include "run/TrackingSetup.h"
#include "run/UpdateCycle.h"
#include "ui/Frm3DZoom.h"
#include "ui/FrmOrbitE.h"
#include "ui/FrmTrace.h"

namespace velmora {
namespace {

struct TableRun {
    ProgramState state;
    RecordingMessageService messages;
    RecordingLauncher launcher;
    HandlerGate handlers;
    Services services{messages, launcher, handlers};
    FrmOrbitE frmOrbitE;
    FrmTrace frmTrace;
    Frm3DZoom frm3DZoom;
    ElementTableCommands table{state, services, frmOrbitE, frmTrace, frm3DZoom};

    TableRun() {
        const CatalogLoadResult loaded = loadCatalog(state, ElementSource::Preset, VELMORA_DATA_DIR);
        if (!loaded || state.CatalogCount < 5) {
            std::cerr << "cannot load the preset elements\n";
            std::exit(1);
        }
        finishCatalogLoad(state);
        startTrackingState(state, {1, 2, 3, 4, 5}, {true, false, 0}, std::chrono::system_clock::now());
    }
    void nextUpdate() { computeCycle(state, RunMode::Simulation, std::chrono::system_clock::now()); }
};

void BM_RefreshFiveColumns(benchmark::State& bench) {
    TableRun run;
    for (auto _ : bench) {
        bench.PauseTiming();
        run.nextUpdate();
        bench.ResumeTiming();
        for (int s = 1; s <= run.state.TrackedCount; ++s) run.table.OrbitEedit(s);
    }
}
BENCHMARK(BM_RefreshFiveColumns)->Unit(benchmark::kMicrosecond);

// Each save replaces the file of the same time in a scratch folder.
void BM_SaveFiveColumns(benchmark::State& bench) {
    TableRun run;
    run.nextUpdate();
    for (int s = 1; s <= run.state.TrackedCount; ++s) run.table.OrbitEedit(s);
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    for (auto _ : bench) run.table.save();
    QDir::setCurrent(previous);
    if (!run.messages.messages().empty()) bench.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveFiveColumns)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
