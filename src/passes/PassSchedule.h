// The passes of several satellites as one list in time order, and the JST
// time text the lists show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orbit/Sgp4.h"
#include "passes/PassFinder.h"

namespace velmora {

// One satellite's search, under the name the lists show, and, when SGP4
// gave up, why: at the epoch (no search ran) or from result.failedJd on.
struct SatellitePasses {
    std::string name;
    PassSearchResult result;
    Sgp4Error failure = Sgp4Error::None;
    // The satellite's standard magnitude; nothing when the list lacks it, so
    // its visible passes have no brightness.
    std::optional<double> standardMagnitude{};
};

// One line of the list: a pass, or a satellite that stays above.
struct ScheduleEntry {
    std::size_t satellite = 0;  // index into the searches
    const Pass* pass = nullptr;  // null: the satellite's alwaysAbove
};

// Satellites always above first (in the searches' order), then every pass by
// its rise, ties in the searches' order. The entries point into `searches`.
std::vector<ScheduleEntry> timeOrdered(const std::vector<SatellitePasses>& searches);

// "YYYY/MM/DD hh:mm:ss" in JST (UT + 9 h) of a UT Julian date, to the
// nearest second.
std::string jstText(double jd);

}  // namespace velmora
