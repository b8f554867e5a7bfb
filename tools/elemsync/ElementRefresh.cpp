#include "ElementRefresh.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "AtomicFile.h"
#include "ByteText.h"
#include "OmmCsv.h"
#include "PresetRefresh.h"
#include "app/ProgramState.h"
#include "catalog/CatalogLoader.h"

namespace velmora::download {

namespace fs = std::filesystem;

namespace {

RefreshReport failed(RefreshReport report, RefreshFailure failure, std::string detail) {
    report.failure = failure;
    report.detail = std::move(detail);
    return report;
}

void announce(const RefreshHooks& hooks, RefreshStep step) {
    if (hooks.step) hooks.step(step);
}

bool isCancelled(const RefreshHooks& hooks) { return hooks.cancelled && hooks.cancelled(); }

}  // namespace

RefreshReport refreshElementFiles(const DownloadSetting& given, const RefreshHooks& hooks) {
    RefreshReport report;
    DownloadSetting setting = given;
    setting.progress = hooks.progress;
    const fs::path completePath = setting.folder / kCompleteFileName;
    const fs::path presetPath = setting.folder / kPresetFileName;
    std::error_code ec;
    if (!fs::is_regular_file(completePath, ec)) {
        return failed(std::move(report), RefreshFailure::NoElementFile,
                      std::string(kCompleteFileName) + " is not in " + setting.folder.string());
    }
    const Sources sources = readSourcesFile(setting.folder, report.warnings);

    announce(hooks, RefreshStep::Complete);
    CompleteDownload complete = downloadComplete(setting, sources.complete);
    if (!complete.ok) {
        const bool cancelled = isCancelled(hooks);
        return failed(std::move(report), cancelled ? RefreshFailure::Cancelled : RefreshFailure::Complete,
                      cancelled ? "cancelled" : sources.complete + ": " + complete.problem);
    }
    std::vector<TleSet> sets = std::move(complete.check.sets);
    report.dropped = complete.check.dropped;

    if (!sources.supplement.empty()) {
        announce(hooks, RefreshStep::Supplement);
        OmmConversion conversion;
        const BodyCheck check = [&conversion](std::string_view body) -> std::optional<std::string> {
            conversion = convertOmmCsv(body);
            if (conversion.ok) return std::nullopt;
            return conversion.problem;
        };
        const CachedDownload supplement = fetchThroughCache(setting.folder / kCacheFolderName, sources.supplement,
                                                            check, setting.limits, setting.tool, setting.now,
                                                            setting.progress);
        if (!supplement.ok) {
            const bool cancelled = isCancelled(hooks);
            return failed(std::move(report), cancelled ? RefreshFailure::Cancelled : RefreshFailure::Supplement,
                          cancelled ? "cancelled" : sources.supplement + ": " + supplement.problem);
        }
        std::unordered_set<std::string> present;
        for (const TleSet& set : sets) present.insert(catalogNumberOf(set));
        for (TleSet& set : conversion.sets) {
            if (!present.insert(catalogNumberOf(set)).second) continue;
            sets.push_back(std::move(set));
            ++report.supplementAdded;
        }
        report.supplementSkipped = conversion.skipped;
    }

    // The program's own loader must read back every set that is written.
    announce(hooks, RefreshStep::Checking);
    const std::string completeBytes = elementFileBytes(sets);
    {
        auto state = std::make_unique<ProgramState>();
        const CatalogLoadResult load = loadCatalogBytes(*state, completeBytes);
        const std::size_t expected = std::min<std::size_t>(sets.size(), kCatalogCapacity);
        if (!load.ok || static_cast<std::size_t>(state->CatalogCount) != expected) {
            return failed(std::move(report), RefreshFailure::LoaderRejected,
                          load.ok ? "the loader reads " + std::to_string(state->CatalogCount) + " of " +
                                        std::to_string(expected) + " sets"
                                  : load.message);
        }
    }

    std::vector<std::pair<fs::path, std::string>> files{{completePath, completeBytes}};
    if (fs::is_regular_file(presetPath, ec)) {
        const std::optional<std::string> oldPreset = readWholeFile(presetPath);
        if (!oldPreset) {
            return failed(std::move(report), RefreshFailure::Writing,
                          std::string(kPresetFileName) + ": cannot be read");
        }
        PresetRefresh preset = refreshPresetBytes(*oldPreset, sets);
        report.presetReplaced = preset.replaced;
        files.emplace_back(presetPath, std::move(preset.bytes));
    }

    if (isCancelled(hooks)) return failed(std::move(report), RefreshFailure::Cancelled, "cancelled");
    announce(hooks, RefreshStep::Writing);
    std::string problem;
    if (!replaceFilesKeepingBackups(files, problem)) {
        return failed(std::move(report), RefreshFailure::Writing, problem);
    }
    report.written = static_cast<int>(sets.size());
    return report;
}

std::string summaryLine(const RefreshReport& report) {
    return std::to_string(report.written) + " sets written, " + std::to_string(report.dropped) + " dropped, " +
           std::to_string(report.supplementAdded) + " supplement sets added (" +
           std::to_string(report.supplementSkipped) + " rows skipped), " + std::to_string(report.presetReplaced) +
           " preset sets refreshed";
}

}  // namespace velmora::download
