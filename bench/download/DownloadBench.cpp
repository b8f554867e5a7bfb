// What elemsync does to a download before it replaces anything: checking the
// shipped complete catalogue as if it had just arrived, reading the result
// back with the program's loader, converting OMM CSV rows and refreshing the
// preset file.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ElementCheck.h"
#include "OmmCsv.h"
#include "PresetRefresh.h"
#include "catalog/CatalogLoader.h"
#include "run/ProgramState.h"

namespace velmora::download {
namespace {

// Returns the file's bytes unchanged, line ends included. A file that cannot be opened gives an
// empty string.
std::string shipped(const char* name) {
    std::ifstream in(std::string(VELMORA_DATA_DIR) + "/" + name, std::ios::binary);
    // The stream buffer iterator keeps spaces and line breaks, which formatted reading would skip;
    // the empty braces are the end iterator.
    return {std::istreambuf_iterator<char>(in), {}};
}

void BM_CheckCompleteCatalogue(benchmark::State& state) {
    const std::string bytes = shipped("TLE_comp.txt");
    // The bytes were read before the loop, so the time covers the check without the disk.
    for (auto _ : state) benchmark::DoNotOptimize(checkElementData(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CheckCompleteCatalogue)->Unit(benchmark::kMillisecond);

void BM_LoaderReadsTheResultBack(benchmark::State& state) {
    // Checks the shipped file and writes the accepted sets out again before timing, so the loader
    // is measured on the checker's output and not on the shipped bytes.
    const std::string bytes = elementFileBytes(checkElementData(shipped("TLE_comp.txt")).sets);
    auto program = std::make_unique<ProgramState>();
    for (auto _ : state) benchmark::DoNotOptimize(loadCatalogBytes(*program, bytes));
}
BENCHMARK(BM_LoaderReadsTheResultBack)->Unit(benchmark::kMillisecond);

void BM_ConvertOmmRows(benchmark::State& state) {
    std::string csv =
        "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
        "MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
        "MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n";
    for (int k = 0; k < state.range(0); ++k) {
        // The 17 values must stay in the header's order. Only the name and catalogue number
        // change: row 7 is "OBJECT 7" with number 100007. Numbers from 100000 up have six digits,
        // one more than the plain number field of a TLE line holds.
        csv += "OBJECT " + std::to_string(k) + ",2026-150B,2026-08-21T12:00:00.000000,15.05512345,.0001234,"
               "53.0512,123.4567,90.1234,270.5678,0,U," + std::to_string(100000 + k) +
               ",999,1234,.00012345,.00001234,0\r\n";
    }
    for (auto _ : state) benchmark::DoNotOptimize(convertOmmCsv(csv));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConvertOmmRows)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_RefreshPresetFile(benchmark::State& state) {
    const std::string preset = shipped("TLE.txt");
    const ElementCheck fresh = checkElementData(shipped("TLE_comp.txt"));
    // Both inputs are const and prepared outside the loop, so each iteration refreshes the same
    // original preset and not the previous result.
    for (auto _ : state) benchmark::DoNotOptimize(refreshPresetBytes(preset, fresh.sets));
}
BENCHMARK(BM_RefreshPresetFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::download
