// The work of elemsync without its window: download and check the complete
// catalogue and the supplement, then replace TLE_comp.txt and refresh TLE.txt
// together, keeping the previous files as .bak. On any failure both element
// files stay as they were, byte for byte.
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
    Writing,         // the files could not be replaced
    Cancelled,
};

struct RefreshReport {
    RefreshFailure failure = RefreshFailure::None;
    std::string detail;                 // what went wrong, one line
    std::vector<std::string> warnings;  // sources-file entries not taken
    int written = 0;                    // sets in the new TLE_comp.txt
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

RefreshReport refreshElementFiles(const DownloadSetting& setting, const RefreshHooks& hooks = {});

// "16069 sets written, 2 dropped, 150 supplement sets added" (and the skipped
// supplement rows and refreshed preset sets).
std::string summaryLine(const RefreshReport& report);

}  // namespace velmora::download
