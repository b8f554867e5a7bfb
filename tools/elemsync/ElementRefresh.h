// The work of elemsync without its window: download and check the complete
// catalogue and the supplement, then replace TLE_comp.txt and refresh TLE.txt
// together, keeping the previous files as .bak. On any failure both element
// files stay as they were, byte for byte. TLE_comp.txt gets at most the sets
// the program's list holds; TLE.txt is refreshed from all of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ElementDownload.h"

namespace velmora::download {

enum class RefreshStep { Complete, Supplement, Checking, Writing };

enum class RefreshFailure {
    None,
    NoElementFile,   // TLE_comp.txt is not in the folder
    Complete,        // the complete catalogue could not be had or failed its check
    Supplement,      // the OMM CSV could not be had or is not OMM CSV
    LoaderRejected,  // the program's loader does not read the result
    FewerSets,       // far fewer sets than TLE_comp.txt has (a cut-off catalogue?)
    Writing,         // the files could not be replaced
    Cancelled,
};

struct RefreshReport {
    RefreshFailure failure = RefreshFailure::None;
    std::string detail;                 // what went wrong, one line
    std::vector<std::string> warnings;  // sources-file entries not taken
    int written = 0;                    // sets in the new TLE_comp.txt
    int beyondList = 0;                 // sets past the list's size, left out of it
    int dropped = 0;                    // sets of the download that failed a check
    int supplementAdded = 0;
    int supplementSkipped = 0;          // OMM rows that could not be converted
    int presetReplaced = 0;             // sets of TLE.txt given new lines
    bool ok() const { return failure == RefreshFailure::None; }
};

struct RefreshHooks {
    std::function<void(RefreshStep)> step;
    FetchProgress progress;             // bytes of the current download
    std::function<bool()> cancelled;    // asked before the files are replaced
};

// A download with fewer sets than this share of the sets in the
// TLE_comp.txt it would replace is taken for a cut-off one.
inline constexpr int kMinKeptPercent = 80;

// Whether a download under kMinKeptPercent of the old file's sets may
// replace it all the same (elemsync --force).
enum class SmallerCatalogue { Refuse, Accept };

RefreshReport refreshElementFiles(const DownloadSetting& setting, const RefreshHooks& hooks = {},
                                  SmallerCatalogue smaller = SmallerCatalogue::Refuse);

// "16069 sets written, 2 dropped, 150 supplement sets added" (and the skipped
// supplement rows and refreshed preset sets; and the sets beyond the list's
// size when there were any).
std::string summaryLine(const RefreshReport& report);

}  // namespace velmora::download
