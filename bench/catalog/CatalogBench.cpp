// Loading a full catalogue, showing it in the list and searching it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "catalog/CatalogLoader.h"
#include "catalog/SatelliteListModel.h"
#include "catalog/SatelliteSearch.h"

namespace velmora {
namespace {

//          1         2         3         4         5         6
// 123456789012345678901234567890123456789012345678901234567890123456789
const char* const kLine1 = "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995";
// These two lines follow every generated name, so the records differ in their names alone and the
// orbit data is the same throughout.
const char* const kLine2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884";

// A folder holding TLE_comp.txt with a full catalogue of distinct names.
class FullCatalogFile {
public:
    FullCatalogFile() {
        // mkdtemp overwrites the trailing XXXXXX in place, so the path has to sit in a writable
        // string of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        std::ofstream out(folder_ / kCompleteFileName, std::ios::binary);
        for (int i = 0; i < kCatalogCapacity; ++i) {
            std::string name = "OBJECT " + std::to_string(i);
            // Pads the name line to 24 columns: "OBJECT 7" has 8 characters and gets 16 spaces. A
            // longer name would be cut to 24.
            name.resize(24, ' ');
            out << name << "\r\n" << kLine1 << "\r\n" << kLine2 << "\r\n";
        }
    }
    ~FullCatalogFile() {
        // The overload with an error code reports a failed removal through it instead of throwing,
        // which inside a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

const FullCatalogFile& fullCatalogFile() {
    // Written on the first call and shared by later ones; the folder stays until the static is
    // destroyed at exit.
    static FullCatalogFile file;
    return file;
}

const ElementCatalog& fullState() {
    // Loads once, on the first call, and hands out a const reference, so the benchmarks that share
    // this catalogue cannot change it for each other.
    static const ElementCatalog state = [] {
        ElementCatalog s;
        if (!loadCatalog(s, ElementSource::Complete, fullCatalogFile().folder())) {
            std::cerr << "cannot load the complete element file\n";
            std::exit(1);
        }
        return s;
    }();
    return state;
}

void ensureApplication() {
    // QApplication keeps references to argc and argv for its whole life, so they are static rather
    // than locals of this call.
    static int argc = 1;
    static char name[] = "bench_catalog";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        // The platform is chosen when QApplication is constructed, so the variable must be set
        // first. A value already in the environment wins.
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        new QApplication(argc, argv);
    }
}

void BM_LoadCatalogFull(benchmark::State& bench) {
    const auto& file = fullCatalogFile();
    // The same object is loaded again in each iteration, and the count must equal the capacity
    // each time, so a reload has to replace the old entries and not add to them.
    auto state = std::make_unique<ElementCatalog>();
    for (auto _ : bench) {
        CatalogLoadResult result = loadCatalog(*state, ElementSource::Complete, file.folder());
        benchmark::DoNotOptimize(result);
        if (state->CatalogCount != kCatalogCapacity) bench.SkipWithError("load failed");
    }
    bench.SetItemsProcessed(bench.iterations() * kCatalogCapacity);
}
BENCHMARK(BM_LoadCatalogFull)->Unit(benchmark::kMillisecond);

void BM_LoadShippedCompleteFile(benchmark::State& bench) {
    auto state = std::make_unique<ElementCatalog>();
    for (auto _ : bench) {
        CatalogLoadResult result = loadCatalog(*state, ElementSource::Complete, VELMORA_DATA_DIR);
        if (!result) bench.SkipWithError("the complete element file does not load");
    }
    bench.SetItemsProcessed(bench.iterations() * state->CatalogCount);
}
BENCHMARK(BM_LoadShippedCompleteFile)->Unit(benchmark::kMillisecond);

void BM_FillModel(benchmark::State& bench) {
    const ElementCatalog& state = fullState();
    SatelliteListModel model;
    for (auto _ : bench) {
        model.resetFromState(state);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_FillModel)->Unit(benchmark::kMillisecond);

// The model reset with a shown list view laying the rows out; argument 1 is
// a view with uniform item sizes, 0 one that measures every row.
void BM_FillShownListView(benchmark::State& bench) {
    // Qt needs the application object before any widget is constructed, so this comes ahead of the
    // view.
    ensureApplication();
    const ElementCatalog& state = fullState();
    SatelliteListModel model;
    QListView view;
    view.setUniformItemSizes(bench.range(0) == 1);
    view.resize(209, 88);
    view.setModel(&model);
    view.show();
    // Handles the events of showing the still empty view before timing starts.
    QApplication::processEvents();
    for (auto _ : bench) {
        model.resetFromState(state);
        // Lays the rows out now rather than in the delayed layout that a model reset schedules, so
        // the scroll that follows works with the new rows.
        view.doItemsLayout();
        view.scrollToBottom();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FillShownListView)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Argument 0: a text found nowhere (every name is read); 1: a text found in
// the last name (the walk from the top reaches the end).
void BM_SearchFull(benchmark::State& bench) {
    const ElementCatalog& state = fullState();
    // Names count from 0, so "object 29999" is the last one only while kCatalogCapacity is 30000;
    // change the two together. The text is lower case and the names are upper case, so finding it
    // relies on a search that ignores case.
    const std::string text = bench.range(0) == 0 ? "zarya" : "object 29999";
    for (auto _ : bench) {
        SearchOutcome outcome = searchSatellite(text, -1, listedEntries(state));
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_SearchFull)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
