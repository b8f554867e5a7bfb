// The calculator's passes as a readable table or as JSON.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "catalog/ElementSet.h"
#include "passes/PassSchedule.h"
#include "passes/TonightSearch.h"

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
// `elementAgeDays` holds each satellite's element age, in the searches' order.
std::string passJson(const std::vector<SatellitePasses>& searches, const std::vector<double>& elementAgeDays);

// What can be seen: a header line, then one line per visible pass in order
// of the visible part's start (JST, elevations in deg). `sets` are those the
// search ran over.
std::string tonightTable(const TonightResult& tonight, std::span<const ElementSet> sets);

// The same as one JSON array, one object a line, with each set's element
// age at `fromJd` (UT), the time searched from.
std::string tonightJson(const TonightResult& tonight, std::span<const ElementSet> sets, double fromJd);

// An element age in days to a tenth, as the JSON and the --ages list give it
// ("-0.0" never appears).
std::string ageDays(double days);

// How many of the `setCount` sets searched were skipped, and why:
// "3 of 22 sets skipped (elements SGP4 cannot use)"; with several reasons
// each has its count: "(elements SGP4 cannot use: 1, the orbit has decayed: 2)".
std::string tonightSkipNote(const TonightResult& tonight, std::size_t setCount);

}  // namespace velmora::calc
