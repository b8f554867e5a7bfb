// What both download tools do first: read the sources, fetch the complete
// catalogue through the cache and check it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "DownloadCache.h"
#include "ElementCheck.h"
#include "Sources.h"

namespace velmora::download {

// The sources of `folder`: the built-in ones, overridden by its sources file
// when there is one; `problems` gets one line per entry not taken.
Sources readSourcesFile(const std::filesystem::path& folder, std::vector<std::string>& problems);

// Where and how one tool run downloads.
struct DownloadSetting {
    std::filesystem::path folder;  // the program's folder; the cache lies under it
    std::string tool;              // names the tool in the User-Agent
    FetchLimits limits;
    std::int64_t now = 0;          // seconds since 1970
    FetchProgress progress;
};

struct CompleteDownload {
    bool ok = false;
    std::string problem;
    ElementCheck check;  // the sets that passed and the number dropped
};

// The complete catalogue from `url`, from the cache when fresh, checked.
CompleteDownload downloadComplete(const DownloadSetting& setting, const std::string& url);

// Seconds since 1970 now.
std::int64_t secondsNow();

}  // namespace velmora::download
