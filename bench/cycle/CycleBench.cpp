// One update of the orbit windows (a tick with OrbitDraw's drawing: the map,
// the 3D views, the range shells, then the view from a satellite) for
// the first five satellites of the preset element file, with the sky chart's
// redraw and the pictures composed as a repaint would; the full update in the
// simple model and in the accurate one (SGP4), which starts near the preset
// elements' epochs so that every satellite stays computable for the whole run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "WindowlessPictures.h"
#include "app/BodyTable.h"
#include "catalog/CatalogLoader.h"
#include "map/MapMarkers.h"
#include "map/MapPicture.h"
#include "run/LoadDefaults.h"
#include "run/RunTexts.h"
#include "run/TrackingSetup.h"
#include "skyview/SkyView.h"
#include "tracking/OrbitDraw.h"
#include "ui/Controls.h"
#include "view3d/Range3D.h"
#include "view3d/SatelliteViewDrawing.h"
#include "view3d/Wframe.h"

namespace velmora {
namespace {

struct TrackingRun : testing::WindowlessPictures {
    ProgramState state;
    QTemporaryDir pictures;
    Surface picSatView{197, 197};
    View3DMarkers shaSV = addSlotMarkers(picSatView, "shaSV", 7);
    Surface picView{237, 237};
    Marker* shaView = picView.addMarker("shaView");
    std::array<Marker*, kMaxTracked + 1> shaPlanets = skyMarkers();
    SkyPicture sky{picView, *shaView, shaPlanets};
    std::chrono::system_clock::time_point clock = std::chrono::system_clock::now();

    explicit TrackingRun(RunMode mode, OrbitModel model = OrbitModel::Classic) {
        using namespace std::chrono;
        if (model == OrbitModel::Sgp4) clock = sys_days{year{2026} / 8 / 21} + hours{3};
        if (!readBodyTable(state, VELMORA_DATA_DIR "/planets2.csv").ok()) {
            std::cerr << "cannot read the globe mesh\n";
            std::exit(1);
        }
        const CatalogLoadResult loaded = loadCatalog(state, ElementSource::Preset, VELMORA_DATA_DIR);
        if (!loaded || state.CatalogCount < 5) {
            std::cerr << "cannot load the preset elements\n";
            std::exit(1);
        }
        finishCatalogLoad(state);
        startTrackingState(state, {1, 2, 3, 4, 5}, {mode == RunMode::Simulation, true, 0}, clock);
        state.Model = model;
        state.SatViewCenter = picSatView.width() / 2.0;
        shaView->setShape(Marker::Shape::Ellipse);
        shaView->setFilled(false);
        shaView->setBorderWidth(2);
        shaView->setWidth(picView.width());
        shaView->setHeight(picView.height());
        shaView->setVisible(true);
        writePicture(kDayMapFile, QColor(90, 120, 200));
        writePicture(kNightMapFile, QColor(10, 20, 60));
    }

    std::array<Marker*, kMaxTracked + 1> skyMarkers() {
        std::array<Marker*, kMaxTracked + 1> markers{};
        for (int i = 1; i <= kMaxTracked; ++i) {
            markers[i] = picView.addMarker(QStringLiteral("shaPlanets(%1)").arg(i));
            markers[i]->setShape(Marker::Shape::Ellipse);
            markers[i]->setWidth(7);
            markers[i]->setHeight(7);
        }
        return markers;
    }

    void writePicture(const char* name, const QColor& colour) {
        QImage image(605, 301, QImage::Format_RGB32);
        image.fill(colour);
        image.save(pictures.filePath(name), "JPG");
    }

    // One timer update, ending with the view from slot 1 when
    // `satelliteViewOpen`; a real-mode clock moves on a minute each time.
    OrbitDrawTexts update(RunMode mode, bool rangeTicked, bool sunshineTicked, bool satelliteViewOpen = false) {
        clock += std::chrono::minutes(1);
        OrbitDrawInputs in;
        in.rangeTicked = rangeTicked;
        in.folder = pictures.path();
        if (satelliteViewOpen) in.timerUpdateDone = [this] { satelliteView(); };
        return OrbitDraw(state, {mode, true, sunshineTicked, clock}, in, all);
    }

    // The view from slot 1 at the end of the update.
    void satelliteView() { benchmark::DoNotOptimize(drawSatelliteView(state, 1, picSatView, shaSV)); }

    void repaint() {
        for (Surface* s : {&picMap, &pic3D, &pic3DZoom, &picSatView, &picView}) {
            benchmark::DoNotOptimize(s->render().constBits());
        }
    }
};

// The whole update with every view: real mode (shading needs it), map with
// visibility circles and the day-night line, pic3D, the zoom globe and its
// range shells, the view from a satellite, and the repaint. The sky chart
// redraws on its own timer, so it is drawn once in kTicksPerSkyRedraw
// updates, as often as in a simulation (BM_SkyRedraw measures one redraw).
// Arguments: chkSunshine ticked; sgp4 1 the accurate model, 0 the simple one.
void BM_FullCycle(benchmark::State& bench) {
    TrackingRun run(RunMode::Real, bench.range(1) == 1 ? OrbitModel::Sgp4 : OrbitModel::Classic);
    const bool shading = bench.range(0) == 1;
    int updates = 0;
    for (auto _ : bench) {
        const OrbitDrawTexts texts = run.update(RunMode::Real, true, shading, true);
        if (texts.failure) {
            bench.SkipWithError(slotFailureMessage(*texts.failure).c_str());
            break;
        }
        if (++updates % kTicksPerSkyRedraw == 0) benchmark::DoNotOptimize(drawSkyChart(run.state, run.sky));
        run.repaint();
    }
}
BENCHMARK(BM_FullCycle)
    ->ArgNames({"shading", "sgp4"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The parts of the full cycle, each on the state a real update left.
// The zoom globe alone (wframe after a clear), argument: shading.
void BM_ZoomGlobe(benchmark::State& bench) {
    TrackingRun run(RunMode::Real);
    run.update(RunMode::Real, true, true);
    run.state.SunShading = static_cast<int16_t>(bench.range(0));
    for (auto _ : bench) {
        run.pic3DZoom.clear();
        wframe(run.state, true, run.pic3D, run.pic3DZoom);
    }
}
BENCHMARK(BM_ZoomGlobe)->ArgName("shading")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The view from a satellite alone (its globe, markers and labels),
// argument: shading.
void BM_SatelliteView(benchmark::State& bench) {
    TrackingRun run(RunMode::Real);
    run.update(RunMode::Real, true, true);
    run.state.SunShading = static_cast<int16_t>(bench.range(0));
    for (auto _ : bench) run.satelliteView();
}
BENCHMARK(BM_SatelliteView)->ArgName("shading")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One second's redraw of the sky chart above the landmark, composed for its
// repaint.
void BM_SkyRedraw(benchmark::State& bench) {
    TrackingRun run(RunMode::Real);
    run.update(RunMode::Real, true, true);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(drawSkyChart(run.state, run.sky));
        benchmark::DoNotOptimize(run.picView.render().constBits());
    }
}
BENCHMARK(BM_SkyRedraw)->Unit(benchmark::kMicrosecond);

// The five range shells.
void BM_RangeShells(benchmark::State& bench) {
    TrackingRun run(RunMode::Real);
    run.update(RunMode::Real, true, true);
    for (auto _ : bench) Range3D(run.state, run.pic3DZoom);
}
BENCHMARK(BM_RangeShells)->Unit(benchmark::kMicrosecond);

// Composing the three pictures for a repaint.
void BM_ComposeViews(benchmark::State& bench) {
    TrackingRun run(RunMode::Real);
    run.update(RunMode::Real, true, true);
    for (auto _ : bench) {
        for (Surface* s : {&run.picMap, &run.pic3D, &run.pic3DZoom}) s->setBackColor(s->backColor());
        run.repaint();
    }
}
BENCHMARK(BM_ComposeViews)->Unit(benchmark::kMicrosecond);

// A simulation update with the map's two modes. Argument 1: chkRange ticked
// (clear, visibility circles, day-night dots); 0: ground tracks.
void BM_CycleWithMap(benchmark::State& bench) {
    TrackingRun run(RunMode::Simulation);
    const bool rangeTicked = bench.range(0) == 1;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(run.update(RunMode::Simulation, rangeTicked, false));
        benchmark::DoNotOptimize(run.picMap.render().constBits());
    }
}
BENCHMARK(BM_CycleWithMap)->ArgName("chkRange")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Composing the map (picture, drawing and markers) alone.
void BM_MapRender(benchmark::State& bench) {
    TrackingRun run(RunMode::Simulation);
    run.picMap.loadPicture(run.pictures.filePath(kDayMapFile));
    for (auto _ : bench) {
        run.picMap.setBackColor(Qt::black);  // something changed since the last repaint
        benchmark::DoNotOptimize(run.picMap.render().constBits());
    }
}
BENCHMARK(BM_MapRender)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
