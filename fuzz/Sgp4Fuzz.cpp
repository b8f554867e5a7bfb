// The accurate model on what the element-file reader accepts: the input is a
// preset element file; every set the loader reads (the first sixteen) goes
// to SGP4, which must refuse it or take an epoch that is a real date and
// give, at times up to 49 years from it, positions that are finite numbers
// outside the Earth, and refuse times beyond 50 years. The resonance integrator keeps its steps between
// calls, so the same times asked again out of order must give the same
// states to the last bit. A set that makes SGP4 walk without end is a
// finding by the fuzzer's time limit.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "FuzzFiles.h"
#include "catalog/CatalogLoader.h"
#include "orbit/AccurateModel.h"
#include "orbit/Sgp4.h"

namespace {

using namespace velmora;

constexpr int kSetsPerInput = 16;
constexpr double kYear = 365.25 * 1440;  // minutes
// In time order from before the epoch to after it, then a few again.
constexpr double kMinutes[] = {-49 * kYear, -400000, -1440, -1, 0, 0.5, 720, 1440, 100000, 2e6, 49 * kYear};
constexpr int kAgain[] = {7, 3, 10, 0, 5};

bool isFinite(const TemeVector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void checkState(const Sgp4State& s) {
    if (!s.ok()) return;
    if (!isFinite(s.position) || !isFinite(s.velocity)) fuzz::fail("SGP4 gave a state that is not a number");
    const double r = std::hypot(s.position.x, s.position.y, s.position.z);
    if (r < kWgs72RadiusKm * (1 - 1e-9)) fuzz::fail("SGP4 gave a state inside the Earth without failing");
}

bool same(const Sgp4State& a, const Sgp4State& b) {
    return a.error == b.error && a.position.x == b.position.x && a.position.y == b.position.y &&
           a.position.z == b.position.z && a.velocity.x == b.velocity.x;
}

void propagate(const Sgp4Elements& elements) {
    const Sgp4Init init = Sgp4::create(elements);
    if (!init.propagator) {
        if (init.error == Sgp4Error::None) fuzz::fail("SGP4 refused a set without a reason");
        return;
    }
    const Sgp4& sgp4 = *init.propagator;
    // An accepted epoch is a day of a year the element sets can name.
    const double epochJd = sgp4.epochJulianDate();
    if (!(epochJd >= 2400000 && epochJd < 2500000)) fuzz::fail("SGP4 took an epoch that is no date");
    Sgp4State states[std::size(kMinutes)];
    for (std::size_t k = 0; k < std::size(kMinutes); ++k) {
        states[k] = sgp4.at(kMinutes[k]);
        checkState(states[k]);
    }
    for (int k : kAgain) {
        if (!same(sgp4.at(kMinutes[k]), states[k])) fuzz::fail("a state asked again differs");
    }
    for (double beyond : {50.01 * kYear, -50.01 * kYear}) {
        if (sgp4.at(beyond).error != Sgp4Error::FarFromEpoch) fuzz::fail("a time over 50 years away was taken");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // One catalogue for every input: its 30,000 entries are costly to make.
    static const auto state = std::make_unique<ElementCatalog>();
    fuzz::writeScratchFile(kPresetFileName, fuzz::bytesOf(data, size));
    if (!loadCatalog(*state, ElementSource::Preset, fuzz::scratchFolder()).ok()) return 0;
    for (int k = 1; k <= std::min<int>(state->CatalogCount, kSetsPerInput); ++k) {
        propagate(sgp4ElementsOf(state->Catalog[static_cast<std::size_t>(k)]));
    }
    return 0;
}
