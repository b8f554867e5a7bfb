// netpull: the update manifest for the program's start-up check. Started by
// the program as "netpull dim.csv" in its folder, beside the logo countdown.
// It fetches the complete element catalogue (or reuses the copy under two
// hours old), checks it, and writes the manifest with the Japan-time date of
// the newest epoch, plus the published program version when a release source
// gives one. On any failure it writes nothing (a manifest left from an
// earlier run is removed first) and logs why in netpull.log; the program then
// reports that the download site cannot be reached.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "AtomicFile.h"
#include "ElementDownload.h"
#include "Manifest.h"
#include "ToolLog.h"

namespace velmora::download {
namespace {

int run(int argc, char* argv[]) {
    const std::filesystem::path folder = std::filesystem::current_path();
    ToolLog log(folder / "netpull.log", "netpull");
    // Only a bare file name: the manifest is written in the program's folder.
    const std::string manifest = argc == 2 ? argv[1] : "";
    if (manifest.empty() || manifest.find('/') != std::string::npos || manifest == "." || manifest == "..") {
        log.write("usage: netpull dim.csv");
        std::cerr << "usage: netpull dim.csv\n";
        return 2;
    }

    // A manifest left from an earlier run (written after that run's check)
    // must not answer for this one.
    std::error_code ignored;
    std::filesystem::remove(folder / manifest, ignored);

    std::vector<std::string> problems;
    const Sources sources = readSourcesFile(folder, problems);
    for (const std::string& problem : problems) log.write(problem);

    const DownloadSetting setting{folder, "netpull", {}, secondsNow(), {}};
    const CompleteDownload complete = downloadComplete(setting, sources.complete);
    if (!complete.ok) {
        log.write(sources.complete + ": " + complete.problem + "; no manifest written");
        return 1;
    }
    const std::optional<JstDate> newest = newestEpochDate(complete.check.sets);
    if (!newest) {
        log.write(sources.complete + ": no epoch gives a date; no manifest written");
        return 1;
    }

    std::optional<std::string> version;
    if (!sources.release.empty()) {
        const BodyCheck check = [&version](std::string_view body) -> std::optional<std::string> {
            version = parseReleaseText(body);
            if (version) return std::nullopt;
            return std::string("not a version text");
        };
        const CachedDownload release = fetchThroughCache(folder / kCacheFolderName, sources.release, check,
                                                         setting.limits, setting.tool, setting.now);
        if (!release.ok) {
            version.reset();
            log.write(sources.release + ": " + release.problem + "; the manifest has no version");
        }
    }

    std::string problem;
    if (!writeFileAtomically(folder / manifest, manifestBytes(*newest, version), problem)) {
        log.write(problem);
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace velmora::download

int main(int argc, char* argv[]) { return velmora::download::run(argc, argv); }
