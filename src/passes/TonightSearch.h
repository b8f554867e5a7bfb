// What can be seen tonight: the visible passes of every element set of a
// catalogue over the landmark, in the order they become visible.
//
// A pass counts when the satellite is at some moment of it above the minimum
// elevation, in sunlight, and the Sun at least 6 deg below the landmark's
// horizon: the pass list's rule. Each set is searched with the accurate model
// as the pass list searches one (searchPasses), so the passes are those of
// single searches; a cheap screen first rules out the sets and the hours
// that cannot give a visible pass, and the sets are shared among threads.
// With a brightness limit, a pass too faint to be seen is counted and left
// out; a set with no standard magnitude is judged by the best case, and an
// orbit too far for even that is ruled out without sampling its passes.
#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "catalog/ElementSet.h"
#include "catalog/StandardMagnitudes.h"
#include "orbit/Sgp4.h"
#include "passes/PassFinder.h"
#include "passes/SatellitePasses.h"

namespace velmora {

struct TonightPass {
    std::size_t set = 0;  // index into the element sets searched
    // Rise, culmination and set with the minimum elevation as the horizon;
    // pass.visible holds the visible part's start and end.
    Pass pass;
    // Where the satellite stands as the visible part starts and ends, and
    // at its highest in that part.
    PassPoint visibleStart;
    PassPoint visibleEnd;
    PassPoint visibleHighest;
    // The estimated brightness (to 0.1 magnitude) when the set's standard
    // magnitude is known; nothing when it is not.
    std::optional<double> magnitude{};
};

struct TonightResult {
    // By the visible part's start; ties by set, then by rise.
    std::vector<TonightPass> passes;
    // Sets SGP4 refuses (the elements give no state at their epoch).
    std::size_t refused = 0;
    // Sets SGP4 takes but cannot place at the span's start, by its reason
    // there (more than 50 years from the epoch, the orbit come down): a pass
    // search of one stops at once, so none of its passes can be listed.
    std::map<Sgp4Error, std::size_t> unplaced;
    // The sets refused or unplaced: those none of whose passes is searched.
    std::size_t skipped() const;
    // Stopped by TonightProgress::cancel before every set was searched; the
    // passes are then empty.
    bool cancelled = false;
    // Visible passes left out by TonightOptions::magnitudeLimit: fainter than
    // it, or, for a set with no standard magnitude, fainter even at the best
    // case; and those of sets with no standard magnitude, left out because
    // unknowns were not asked for.
    std::size_t fainter = 0;
    std::size_t unknown = 0;
};

// Shared with a search running on another thread: it reads `cancel` before
// each set and counts each set it has finished in `setsDone`.
struct TonightProgress {
    std::atomic<bool> cancel{false};
    std::atomic<std::size_t> setsDone{0};
};

struct TonightOptions {
    // Threads to search on; 0: one per core.
    unsigned threads = 0;
    // False: every set is searched over the whole span, with no screen.
    bool screen = true;
    // The sets' standard magnitudes; none: every one unknown.
    const StandardMagnitudes* magnitudes = nullptr;
    // List only passes at most this bright (magnitude); none: every visible
    // pass, its brightness where it is known.
    std::optional<double> magnitudeLimit{};
    // With a limit: also the passes of sets with no standard magnitude whose
    // best case, the brightest magnitude of the list, reaches it.
    bool unknownMagnitudes = false;
};

// The passes of `sets` over the request's landmark, rising in its span (at
// most a week; a longer one is cut) and visible above its minimum elevation.
TonightResult searchTonight(std::span<const ElementSet> sets, const PassRequest& request,
                            TonightProgress* progress = nullptr, const TonightOptions& options = {});

}  // namespace velmora
