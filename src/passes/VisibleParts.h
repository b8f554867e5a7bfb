// The parts of coming passes that can be seen, told the way a notice tells
// them: when, where the satellite appears and how high it climbs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "orbit/ElementAge.h"
#include "orbit/Sgp4.h"
#include "passes/LandmarkHorizon.h"
#include "passes/SatellitePasses.h"

namespace velmora {

struct VisiblePart {
    std::string satellite;        // the name the lists show
    double fromJd = 0;            // UT; the pass's Pass::visible span
    double toJd = 0;
    double azimuth = 0;           // deg from north through east, at fromJd
    double highestElevation = 0;  // deg, the highest point between fromJd and toJd
    std::optional<double> magnitude{};  // the pass's Pass::magnitude
    ElementAge elementAge;              // of the satellite's set, when its notice says so
};

// Where one satellite stands from the landmark at a moment (UT); nothing
// where its propagator cannot place it.
using LookAt = std::function<std::optional<LookAngles>(double jd)>;

// The satellite of an element set by SGP4, in the Earth-fixed frame the pass
// search uses.
LookAt sgp4LookAt(const Sgp4Elements& elements, const LandmarkHorizon& landmark);

// The visible parts of one satellite's passes, in their order. A pass climbs
// to its culmination and falls after it, so the highest point of a visible
// part is the culmination when the part holds it, else one of its ends.
// A part whose start `look` cannot place is left out.
std::vector<VisiblePart> visibleParts(const SatellitePasses& passes, const LookAt& look);

// The visible parts of the passes of one element set over the request's
// landmark, above the horizon, with their brightness when the standard
// magnitude is known.
std::vector<VisiblePart> comingVisibleParts(const std::string& name, const Sgp4Elements& elements,
                                            const PassRequest& request,
                                            std::optional<double> standardMagnitude = std::nullopt);

}  // namespace velmora
