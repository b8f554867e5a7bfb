/*
 * Runs one refresh from start to end: fetch the complete catalogue, add the supplement's new
 * numbers, check the result in memory, then replace the files. A single report travels through the
 * steps and gathers counts; the first failure ends the run and returns it with the reason. Nothing
 * is written to the element files until the size check, the trial load and the last question about
 * cancelling are passed. The list file and the preset file go to the replacement in one call, so
 * they change as one step.
 */
#include "ElementRefresh.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "ByteText.h"
#include "OmmCsv.h"
#include "PresetRefresh.h"
#include "WriteProblem.h"
#include "catalog/CatalogLoader.h"
#include "platform/AtomicReplace.h"
#include "run/CatalogTexts.h"
#include "run/ProgramState.h"

namespace velmora::download {

namespace fs = std::filesystem;

namespace {

// Takes the report by value and hands it back, so the warnings and counts gathered before the
// failure still reach the caller.
RefreshReport failed(RefreshReport report, RefreshFailure failure, std::string detail) {
    report.failure = failure;
    report.detail = std::move(detail);
    return report;
}

void announce(const RefreshHooks& hooks, RefreshStep step) {
    if (hooks.step) hooks.step(step);
}

// Without a cancelled hook a run counts as not cancelled.
bool isCancelled(const RefreshHooks& hooks) { return hooks.cancelled && hooks.cancelled(); }

// The sets the program reads from the element file now in place; 0 when it
// reads none (a damaged file is no measure of what a download should hold).
int setsReadFrom(const fs::path& path, ProgramState& state) {
    // The count is read from the state that the load has filled, so it is taken only when the load
    // succeeded.
    const CatalogLoadResult load = loadCatalogFile(state, path);
    return load.ok() ? state.CatalogCount : 0;
}

}  // namespace

RefreshReport refreshElementFiles(const DownloadSetting& given, const RefreshHooks& hooks,
                                  SmallerCatalogue smaller) {
    RefreshReport report;
    DownloadSetting setting = given;
    // The hook replaces whatever progress the given setting carried; the caller's own setting is
    // left alone because this is a copy.
    setting.progress = hooks.progress;
    const fs::path completePath = setting.folder / kCompleteFileName;
    const fs::path presetPath = setting.folder / kPresetFileName;
    std::error_code ec;
    if (!fs::is_regular_file(completePath, ec)) {
        return failed(std::move(report), RefreshFailure::NoElementFile,
                      std::string(kCompleteFileName) + " is not in " + setting.folder.string());
    }
    // What a run killed while writing left behind goes first.
    removeStaleTemporaries(completePath);
    removeStaleTemporaries(presetPath);
    const Sources sources = readSourcesFile(setting.folder, report.warnings);

    announce(hooks, RefreshStep::Complete);
    CompleteDownload complete = downloadComplete(setting, sources.complete);
    if (!complete.ok) {
        // A failed download is reported as cancelled when the user had asked to stop, so that the
        // stop is not shown as a network problem.
        const bool cancelled = isCancelled(hooks);
        return failed(std::move(report), cancelled ? RefreshFailure::Cancelled : RefreshFailure::Complete,
                      cancelled ? "cancelled" : sources.complete + ": " + complete.problem);
    }
    std::vector<TleSet> sets = std::move(complete.check.sets);
    report.dropped = complete.check.dropped;

    // An empty supplement address skips this whole step. With an address, a failure here ends the
    // run even though the complete catalogue has arrived.
    if (!sources.supplement.empty()) {
        announce(hooks, RefreshStep::Supplement);
        OmmConversion conversion;
        const BodyCheck check = [&conversion](std::string_view body) -> std::optional<std::string> {
            // The result is kept outside the check, so the sets are at hand after the fetch
            // without converting the body a second time.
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
            // insert returns false in second for a number already there. The complete catalogue
            // therefore wins over the supplement, and of two supplement rows with one number the
            // first is kept.
            if (!present.insert(catalogNumberOf(set)).second) continue;
            sets.push_back(std::move(set));
            ++report.supplementAdded;
        }
        report.supplementSkipped = conversion.skipped;
    }

    // The list holds the first kCatalogCapacity sets; the file keeps no more.
    announce(hooks, RefreshStep::Checking);
    // If the capacity were 100 and there were 130 sets, listed would be 100 and beyondList 30.
    // Supplement sets were added at the end, so they are the first to fall beyond the list.
    const std::size_t listed = std::min<std::size_t>(sets.size(), kCatalogCapacity);
    report.beyondList = static_cast<int>(sets.size() - listed);
    const std::string completeBytes =
        elementFileBytes(std::vector<TleSet>(sets.begin(), sets.begin() + static_cast<std::ptrdiff_t>(listed)));
    {
        auto state = std::make_unique<ProgramState>();
        // Must come before the trial load below, which uses the same state and gives it a new
        // count.
        const int before = setsReadFrom(completePath, *state);
        // Compared by multiplying, so no fraction is lost: with 1000 old sets, 799 give 79900 <
        // 80000 and are refused, while 800 pass. An old file that reads as 0 sets refuses nothing.
        if (smaller == SmallerCatalogue::Refuse &&
            static_cast<long>(listed) * 100 < static_cast<long>(before) * kMinKeptPercent) {
            return failed(std::move(report), RefreshFailure::FewerSets,
                          "the download has " + std::to_string(listed) + " element sets, under " +
                              std::to_string(kMinKeptPercent) + " % of the " + std::to_string(before) + " in " +
                              kCompleteFileName + " (cut off?); elemsync --force replaces it all the same");
        }
        // The program's own loader must read back every set that is written.
        const CatalogLoadResult load = loadCatalogBytes(*state, completeBytes);
        // A load that succeeds with a different count is refused too, since sets would be missing
        // from the list without any error being shown.
        if (!load || static_cast<std::size_t>(state->CatalogCount) != listed) {
            return failed(std::move(report), RefreshFailure::LoaderRejected,
                          load ? "the loader reads " + std::to_string(state->CatalogCount) + " of " +
                                     std::to_string(listed) + " sets"
                               : catalogLoadMessage(load.failure()));
        }
    }

    std::vector<std::pair<fs::path, std::string>> files{{completePath, completeBytes}};
    // The preset file is optional: when it is absent, only the complete file is replaced.
    if (fs::is_regular_file(presetPath, ec)) {
        const std::optional<std::string> oldPreset = readWholeFile(presetPath);
        if (!oldPreset) {
            return failed(std::move(report), RefreshFailure::Writing,
                          std::string(kPresetFileName) + ": cannot be read");
        }
        // Uses all sets, not just the listed ones, so a preset satellite beyond the list's size is
        // still refreshed.
        PresetRefresh preset = refreshPresetBytes(*oldPreset, sets);
        report.presetReplaced = preset.replaced;
        files.emplace_back(presetPath, std::move(preset.bytes));
    }

    // The last point where a stop is heeded; once the replacement begins it runs to its end.
    if (isCancelled(hooks)) return failed(std::move(report), RefreshFailure::Cancelled, "cancelled");
    announce(hooks, RefreshStep::Writing);
    try {
        replaceFilesKeepingBackups(files);
    } catch (const FileError& e) {
        return failed(std::move(report), RefreshFailure::Writing, writeProblem(e));
    }
    // Set only after the replacement, so a failed run reports 0 written.
    report.written = static_cast<int>(listed);
    return report;
}

// The part about sets beyond the list appears only when there are some; the other counts are given
// even when they are 0.
std::string summaryLine(const RefreshReport& report) {
    const std::string beyond = report.beyondList == 0 ? "" :
        " (" + std::to_string(report.beyondList) + " more are beyond the list's " + std::to_string(kCatalogCapacity) +
        " and left out)";
    return std::to_string(report.written) + " sets written" + beyond + ", " + std::to_string(report.dropped) +
           " dropped, " + std::to_string(report.supplementAdded) + " supplement sets added (" +
           std::to_string(report.supplementSkipped) + " rows skipped), " + std::to_string(report.presetReplaced) +
           " preset sets refreshed";
}

}  // namespace velmora::download
