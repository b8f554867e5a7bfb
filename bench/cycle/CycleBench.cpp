// One update cycle as the orbit window runs it (OrbitDraw) for the first five
// satellites of the preset element file, then the map surface composed into
// its picture, as a repaint would. A simulation run at one minute per cycle,
// so the positions, the Sun and the occasional map picture change move on as
// they do in use; in the simple model and in the accurate one (SGP4), which
// starts near the preset elements' epochs so that every satellite stays
// computable for the whole run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "app/Constants.h"
#include "catalog/CatalogLoader.h"
#include "catalog/LoadDefaults.h"
#include "map/MapMarkers.h"
#include "map/MapPicture.h"
#include "tracking/OrbitDraw.h"
#include "tracking/TrackingSetup.h"
#include "ui/Controls.h"

namespace velmora {
namespace {

struct TrackingRun {
    ProgramState state;
    QTemporaryDir pictures;
    Surface picMap{605, 301};
    MapMarkers shaMap = addSlotMarkers(picMap, "shaMap", 7);

    explicit TrackingRun(OrbitModel model = OrbitModel::Classic) {
        setConstants(state);
        const CatalogLoadResult loaded = loadCatalog(state, ElementSource::Preset, VELMORA_DATA_DIR);
        if (!loaded.ok || state.CatalogCount < 5) {
            std::cerr << "cannot load the preset elements: " << loaded.message << '\n';
            std::exit(1);
        }
        finishCatalogLoad(state);
        using namespace std::chrono;
        const auto start = model == OrbitModel::Sgp4 ? sys_days{year{2026} / 8 / 21} + hours{3}
                                                     : system_clock::now();
        startTrackingState(state, {1, 2, 3, 4, 5}, {true, false, 0}, start);
        state.Model = model;
        writePicture(kDayMapFile, QColor(90, 120, 200));
        writePicture(kNightMapFile, QColor(10, 20, 60));
    }

    void writePicture(const char* name, const QColor& colour) {
        QImage image(605, 301, QImage::Format_RGB32);
        image.fill(colour);
        image.save(pictures.filePath(name), "JPG");
    }

    OrbitDrawTexts cycle(bool rangeTicked) {
        OrbitDrawInputs in;
        in.mode = RunMode::Simulation;
        in.rangeTicked = rangeTicked;
        in.folder = pictures.path();
        return OrbitDraw(state, in, picMap, shaMap);
    }
};

// chkRange 1: ticked (clear, visibility circles, day-night dots); 0: ground
// tracks. sgp4 1: the accurate model; 0: the simple one.
void BM_CycleWithMap(benchmark::State& bench) {
    TrackingRun run(bench.range(1) == 1 ? OrbitModel::Sgp4 : OrbitModel::Classic);
    const bool rangeTicked = bench.range(0) == 1;
    for (auto _ : bench) {
        const OrbitDrawTexts texts = run.cycle(rangeTicked);
        if (texts.failure) {
            bench.SkipWithError(texts.failure->message.c_str());
            break;
        }
        benchmark::DoNotOptimize(run.picMap.render().constBits());
    }
}
BENCHMARK(BM_CycleWithMap)
    ->ArgNames({"chkRange", "sgp4"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// Composing the map (picture, drawing and markers) alone.
void BM_MapRender(benchmark::State& bench) {
    TrackingRun run;
    run.picMap.loadPicture(run.pictures.filePath(kDayMapFile));
    for (auto _ : bench) {
        run.picMap.setBackColor(Qt::black);  // something changed since the last repaint
        benchmark::DoNotOptimize(run.picMap.render().constBits());
    }
}
BENCHMARK(BM_MapRender)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
