// netpull: the update manifest for the program's start-up check. Started by
// the program as "netpull dim.csv" in its folder, beside the logo countdown.
// It fetches the complete element catalogue (or reuses the copy under two
// hours old), checks it, and writes the manifest with the Japan-time date of
// the newest epoch, plus the published program version when a release source
// gives one. dim.csv is the only name it takes. The manifest is replaced
// through a temporary file; on any failure a manifest left from an earlier
// run is removed (it must not answer for this one), standard error and
// netpull.log say why, and the exit status tells the program whether the
// site could not be reached or the manifest could not be written.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "ElementDownload.h"
#include "Manifest.h"
#include "ToolLog.h"
#include "WriteProblem.h"
#include "platform/AtomicReplace.h"

namespace velmora::download {
namespace {

constexpr const char* kUsageText = "usage: netpull dim.csv | netpull --help\n";

constexpr const char* kHelpText =
    "netpull: the update manifest for VELMORA's start-up check, run in the program's folder\n"
    "\n"
    "  netpull dim.csv   fetch the complete element catalogue (or reuse the copy under\n"
    "                    two hours old), check it and write dim.csv with the date of the\n"
    "                    newest epoch (and the published version when\n"
    "                    velmora-sources.txt names a release source); dim.csv is the\n"
    "                    only name taken\n"
    "  netpull --help    this text\n"
    "\n"
    "Exit status 0: manifest written; 1: no manifest, the data could not be fetched;\n"
    "2: bad arguments; 3: no manifest, it could not be written (a full disk). The\n"
    "reason goes to standard error and to netpull.log.\n";

enum ExitCode { kWritten = 0, kNotFetched = 1, kUsage = 2, kNotWritten = 3 };

// Fetches, checks and writes the manifest; the reason in `problem` when not.
ExitCode writeManifest(const std::filesystem::path& folder, const ToolLog& log, std::string& problem) {
    std::vector<std::string> problems;
    const Sources sources = readSourcesFile(folder, problems);
    for (const std::string& entry : problems) log.write(entry);

    const DownloadSetting setting{folder, "netpull", {}, secondsNow(), {}};
    const CompleteDownload complete = downloadComplete(setting, sources.complete);
    if (!complete.ok) {
        problem = sources.complete + ": " + complete.problem;
        return kNotFetched;
    }
    const std::optional<JstDate> newest = newestEpochDate(complete.check.sets);
    if (!newest) {
        problem = sources.complete + ": no epoch gives a date";
        return kNotFetched;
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

    try {
        replaceFile(folder / kManifestFileName, manifestBytes(*newest, version), {.keepMode = true});
    } catch (const FileError& e) {
        problem = writeProblem(e);
        return kNotWritten;
    }
    return kWritten;
}

int run(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << kHelpText;
        return 0;
    }
    const std::filesystem::path folder = std::filesystem::current_path();
    ToolLog log(folder / "netpull.log", "netpull");
    if (argc != 2 || std::strcmp(argv[1], kManifestFileName) != 0) {
        log.write("usage: netpull dim.csv");
        std::cerr << kUsageText;
        return kUsage;
    }
    std::string problem;
    const ExitCode status = writeManifest(folder, log, problem);
    if (status == kWritten) return status;
    std::error_code ignored;
    std::filesystem::remove(folder / kManifestFileName, ignored);
    // Standard error first: on a full disk the log may take nothing.
    std::cerr << "netpull: " << problem << "; no manifest written\n";
    log.write(problem + "; no manifest written");
    return status;
}

}  // namespace
}  // namespace velmora::download

int main(int argc, char* argv[]) { return velmora::download::run(argc, argv); }
