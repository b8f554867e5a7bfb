// The calculator's passes as a readable table or as JSON.
#pragma once

#include <string>
#include <vector>

#include "passes/PassSchedule.h"

namespace velmora::calc {

// A header line, then one line per pass in time order (JST, azimuths from
// north through east, elevations in deg); a satellite that never sets is one
// "always above" line first, one that never rises a "no pass" line last
// (one SGP4 cannot place gets none: see failureNote).
std::string passTable(const std::vector<SatellitePasses>& searches, double minElevation);

// Why a satellite has no passes, or none after some moment: its name, the
// moment (JST) and SGP4's reason.
std::string failureNote(const SatellitePasses& satellite);

// One JSON array of the passes in time order, one object a line.
std::string passJson(const std::vector<SatellitePasses>& searches);

}  // namespace velmora::calc
