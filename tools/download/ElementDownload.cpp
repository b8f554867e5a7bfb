/*
 * Finds the sources of a program folder and fetches a catalogue from a URL through the cache. The
 * element check is handed to the cache as the test of a body, and its result is kept, so the
 * caller gets the sets without parsing the text again.
 */
#include "ElementDownload.h"

#include "ByteText.h"

#include <chrono>
#include <system_error>

namespace velmora::download {

namespace fs = std::filesystem;

Sources readSourcesFile(const fs::path& folder, std::vector<std::string>& problems) {
    const fs::path path = folder / kSourcesFileName;
    std::error_code ec;
    if (!fs::exists(path, ec)) return builtInSources();
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) {
        problems.push_back(std::string(kSourcesFileName) + ": cannot be read; the built-in sources are used");
        return builtInSources();
    }
    SourcesRead read = parseSources(*bytes, builtInSources());
    for (const std::string& problem : read.problems) problems.push_back(std::string(kSourcesFileName) + ": " + problem);
    return read.sources;
}

CompleteDownload downloadComplete(const DownloadSetting& setting, const std::string& url) {
    CompleteDownload result;
    // Each call overwrites `result.check`, so it holds the verdict on the body tested last.
    const BodyCheck check = [&result](std::string_view body) -> std::optional<std::string> {
        result.check = checkElementData(body);
        if (result.check.ok) return std::nullopt;
        return result.check.problem;
    };
    const CachedDownload download = fetchThroughCache(setting.folder / kCacheFolderName, url, check, setting.limits,
                                                      setting.tool, setting.now, setting.progress);
    result.ok = download.ok;
    result.problem = download.problem;
    // Sets left behind by the check must not outlive a failed download: without ok, the caller
    // gets a problem and no sets.
    if (!result.ok) result.check = {};
    return result;
}

std::int64_t secondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace velmora::download
