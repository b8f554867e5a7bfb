// velmora-calc: the program's orbit computation from the command line, for
// scripting, teaching and checking. It loads an element file with the
// program's own loader, starts tracking as the start button does and runs the
// computing part of the update cycle (no drawing).
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CalcOptions.h"
#include "JsonReport.h"
#include "PassReport.h"
#include "catalog/CatalogListText.h"
#include "catalog/CatalogLoader.h"
#include "catalog/SatelliteSearch.h"
#include "catalog/StandardMagnitudes.h"
#include "elements/TableFile.h"
#include "orbit/AccurateModel.h"
#include "orbit/ElementAge.h"
#include "passes/SatellitePasses.h"
#include "passes/TonightSearch.h"
#include "platform/Numbers.h"
#include "platform/JstClock.h"
#include "platform/TextFile.h"
#include "run/CatalogTexts.h"
#include "run/LoadDefaults.h"
#include "run/RunTexts.h"
#include "run/Tick.h"
#include "run/TrackingSetup.h"
#include "run/UpdateCycle.h"
#include "timecal/JulianDate.h"
#include "view3d/SatelliteView.h"

namespace velmora::calc {
namespace {

enum ExitCode { kDone = 0, kOutputFailed = 1, kBadArguments = 2, kFileRejected = 3, kImpact = 4 };

int usageError(const std::string& what) {
    std::cerr << "velmora-calc: " << what << "\n\n" << usageText();
    return kBadArguments;
}

// The moment of JST calendar fields.
std::chrono::system_clock::time_point instantOf(const LocalTime& t) {
    return jstInstant({t[0], t[1], t[2], t[3], t[4], t[5]});
}

bool sameTrimmed(const std::string& catalogNumber, const std::string& key) {
    std::size_t first = catalogNumber.find_first_not_of(' ');
    std::size_t last = catalogNumber.find_last_not_of(' ');
    if (first == std::string::npos) return false;
    return catalogNumber == key || catalogNumber.substr(first, last - first + 1) == key;
}

// Catalogue entry for a key: the catalogue number first, then the name search
// of the satellite list. Nothing, with the reason, when no entry matches.
std::optional<int> entryForKey(const ProgramState& state, const std::string& key,
                               std::string& why) {
    for (int k = 1; k <= state.CatalogCount; ++k) {
        if (sameTrimmed(state.Catalog[k].catalogNumber, key)) return k;
    }
    SearchOutcome found = searchSatellite(key, -1, listedEntries(state));
    if (found) return found.value() + 1;
    why = searchMessage(found.failure());
    return std::nullopt;
}

// Where the CSV goes. FILE is written beside itself and takes its place only
// once every table of the run is in it, so a failure (a full disk) leaves an
// existing FILE as it was and no part of a new one. Standard output gets the
// bytes at the end from a private temporary file (the table writer writes
// files, and standard output may be a file opened for appending that must not
// be reopened and emptied).
class CsvOutput {
public:
    explicit CsvOutput(const std::optional<std::string>& outFile) {
        if (outFile) {
            file_ = std::make_unique<ReplacingTextFile>(*outFile);
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-calc-XXXXXX").string();
        int fd = ::mkstemp(pattern.data());
        if (fd < 0) throw FileError(errnum::PathFileAccess);
        ::close(fd);
        temporary_ = pattern;
        writer_ = std::make_unique<TextWriter>(temporary_);
    }
    ~CsvOutput() {
        if (!temporary_.empty()) std::filesystem::remove(temporary_);
    }
    void writeTable(const ProgramState& state) {
        TextWriter& writer = file_ ? file_->writer() : *writer_;
        for (const auto& record : tableFileRecords(tableTextsOf(state))) writer.writeQuotedFields(record);
    }
    // Puts FILE in place, or copies the tables to standard output.
    void finish() {
        if (file_) {
            file_->commit();
            return;
        }
        writer_->close();
        // Copied block by block: streaming an empty file with operator<<
        // would mark standard output as failed although nothing went wrong.
        std::ifstream in(temporary_, std::ios::binary);
        char block[8192];
        while (in.read(block, sizeof block) || in.gcount() > 0) std::cout.write(block, in.gcount());
        if (in.bad()) throw FileError(errnum::PathFileAccess);
        std::cout.flush();
    }

private:
    std::unique_ptr<ReplacingTextFile> file_;  // --out FILE
    std::string temporary_;                    // standard output
    std::unique_ptr<TextWriter> writer_;
};

// The time a set of the list is aged at: --at, or the clock's now.
double agesJd(const CalcOptions& o) {
    if (!o.agesAt) return clockJd(std::chrono::system_clock::now());
    const LocalTime& t = *o.agesAt;
    return GD2JD2(t[0], t[1], t[2], t[3], t[4], t[5], 1);
}

int listCatalog(const ProgramState& state, const CalcOptions& o) {
    const double atJd = o.ages ? agesJd(o) : 0;
    for (int k = 1; k <= state.CatalogCount; ++k) {
        const ElementSet& set = state.Catalog[k];
        std::cout << listItemText(set);
        if (o.ages) {
            std::cout << "  " << jstText(set.epochJD) << "  "
                      << ageDays(elementAge(set.epochJD, set.meanMotion, atJd).days);
        }
        std::cout << '\n';
    }
    std::cout << catalogTooltip(state.CatalogCount) << '\n';
    return kDone;
}

// stdmag.txt where the program reads it: beside the program when it is there
// (the build tree, a portable copy), else the user's copy in the per-user
// data folder, else the shipped one.
std::string defaultStdmagPath() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path userFolder = dataHome && *dataHome ? fs::path(dataHome) / "velmora"
                                : home                ? fs::path(home) / ".local/share/velmora"
                                                      : fs::path();
    for (const fs::path& candidate : {folder / "stdmag.txt", userFolder / "stdmag.txt",
                                      folder / "../share/velmora/stdmag.txt"}) {
        if (fs::exists(candidate, error)) return candidate.string();
    }
    return (folder / "stdmag.txt").string();
}

// The standard magnitudes for --passes and --tonight. Without the default
// list every magnitude is unknown, with one note; a list named with --stdmag
// must be read.
std::optional<StandardMagnitudes> standardMagnitudes(const CalcOptions& o) {
    const std::string path = o.stdmagFile.value_or(defaultStdmagPath());
    auto read = readStandardMagnitudes(path);
    if (read.ok()) return std::move(read).value();
    const char* why = read.failure() == StandardMagnitudeFileProblem::Missing ? "not found" : "cannot be read";
    if (o.stdmagFile) {
        std::cerr << "velmora-calc: " << path << ": " << why << '\n';
        return std::nullopt;
    }
    std::cerr << "velmora-calc: " << path << ": " << why << "; every magnitude is unknown\n";
    return StandardMagnitudes{};
}

// Passes over the landmark from --at on for `days`.
PassRequest passRequestOf(const CalcOptions& o, double days) {
    const LocalTime& t = o.at;
    PassRequest request;
    request.landmarkLat = o.landmarkLat;
    request.landmarkLon = o.landmarkLon;
    request.startJd = GD2JD2(t[0], t[1], t[2], t[3], t[4], t[5], 1);
    request.days = days;
    request.minElevation = o.minElevation;
    return request;
}

// The passes of the chosen satellites over the landmark, from --at on.
int listPasses(const ProgramState& state, const std::vector<int>& entries, const CalcOptions& o) {
    const std::optional<StandardMagnitudes> magnitudes = standardMagnitudes(o);
    if (!magnitudes) return kFileRejected;
    const PassRequest request = passRequestOf(o, o.days);
    std::vector<SatellitePasses> searches;
    std::vector<double> ages;
    int status = kDone;
    for (int entry : entries) {
        const ElementSet& set = state.Catalog[static_cast<std::size_t>(entry)];
        searches.push_back(searchPasses(set.name, sgp4ElementsOf(set), request, magnitudes->of(set.catalogNumber)));
        ages.push_back(elementAge(set.epochJD, set.meanMotion, request.startJd).days);
        if (searches.back().failure != Sgp4Error::None) {
            std::cerr << "velmora-calc: " << failureNote(searches.back()) << '\n';
            status = kImpact;
        }
    }
    std::cout << (o.format == OutputFormat::Json ? passJson(searches, ages) : passTable(searches, o.minElevation));
    return status;
}

// The visible passes of every set in the file, from --at on for --hours.
int listTonight(const ProgramState& state, const CalcOptions& o) {
    const std::optional<StandardMagnitudes> magnitudes = standardMagnitudes(o);
    if (!magnitudes) return kFileRejected;
    const std::span<const ElementSet> sets = listedEntries(state);
    TonightOptions options;
    options.magnitudes = &*magnitudes;
    options.magnitudeLimit = o.maxMagnitude;
    options.unknownMagnitudes = o.unknownMagnitudes;
    const PassRequest request = passRequestOf(o, o.hours / 24.0);
    const TonightResult tonight = searchTonight(sets, request, nullptr, options);
    std::cout << (o.format == OutputFormat::Json ? tonightJson(tonight, sets, request.startJd)
                                                 : tonightTable(tonight, sets));
    std::cerr << "velmora-calc: " << tonightSkipNote(tonight, sets.size()) << '\n';
    if (o.maxMagnitude) {
        std::cerr << "velmora-calc: " << tonight.fainter << " visible passes fainter than magnitude "
                  << shortestDecimal(*o.maxMagnitude) << " left out";
        if (!o.unknownMagnitudes) std::cerr << ", " << tonight.unknown << " with no standard magnitude";
        std::cerr << '\n';
    }
    // Nothing could be searched, as --passes ends for a set SGP4 cannot place.
    return !sets.empty() && tonight.skipped() == sets.size() ? kImpact : kDone;
}

int run(const CalcOptions& o) {
    auto state = std::make_unique<ProgramState>();
    CatalogLoadResult loaded = loadCatalogFile(*state, o.tleFile);
    if (!loaded) {
        std::cerr << catalogLoadMessage(loaded.failure()) << '\n';
        return kFileRejected;
    }
    if (o.list) return listCatalog(*state, o);
    if (o.tonight) return listTonight(*state, o);
    // The pictures' centres and scales, as after a load in the windows and
    // (the satellite view's) at tracking start.
    finishCatalogLoad(*state);
    state->SatViewCenter = kSatViewPictureSize / 2;

    std::vector<int> entries;
    for (const std::string& key : o.satelliteKeys) {
        std::string why;
        std::optional<int> entry = entryForKey(*state, key, why);
        if (!entry) return usageError("no satellite matches \"" + key + "\" (" + why + ")");
        entries.push_back(*entry);
    }
    if (o.passes) return listPasses(*state, entries, o);

    state->TiltAngle = o.tilt;
    state->LandmarkLon = o.landmarkLon;
    state->LandmarkLat = o.landmarkLat;
    state->Model = o.model;
    const bool simulation = o.steps.has_value();
    startTrackingState(*state, entries, {simulation, false, -1}, instantOf(o.start.value_or(o.at)));

    const auto atInstant = instantOf(o.at);
    if (simulation) {
        const LocalTime& t = o.at;
        state->SimJD = GD2JD2(t[0], t[1], t[2], t[3], t[4], t[5], 1);
        state->SimStep = static_cast<int16_t>(o.stepMinutes);
    }

    std::unique_ptr<CsvOutput> csv;
    if (o.format == OutputFormat::Csv) csv = std::make_unique<CsvOutput>(o.outFile);

    int status = kDone;
    const int updates = o.steps.value_or(1);
    for (int u = 0; u < updates && status == kDone; ++u) {
        ViewRecorder views(*state, o.views ? o.viewpoint : std::nullopt);
        const TickRequest request{simulation ? RunMode::Simulation : RunMode::Real, true, false, atInstant};
        std::optional<SlotFailure> failure = tick(*state, request, views);
        if (failure) {
            std::cerr << slotFailureMessage(*failure) << '\n';
            status = kImpact;
        } else if (csv) {
            csv->writeTable(*state);
        } else if (o.views) {
            std::cout << updateJson(*state, views) << '\n';
        } else {
            std::cout << updateJson(*state) << '\n';
        }
    }
    if (csv) csv->finish();
    return status;
}

}  // namespace
}  // namespace velmora::calc

int main(int argc, char** argv) {
    using namespace velmora::calc;
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseArguments(args);
    if (!parsed.options) return usageError(parsed.error);
    if (parsed.options->help) {
        std::cout << usageText();
        return kDone;
    }
    try {
        int status = run(*parsed.options);
        std::cout.flush();
        return std::cout.good() ? status : kOutputFailed;
    } catch (const velmora::FileError& e) {
        // Only the CSV output throws file errors; a file given with --out is
        // named as the element window's save names it.
        if (const auto& out = parsed.options->outFile) {
            std::cerr << velmora::saveFailedMessage(std::filesystem::absolute(*out).string(), e.number()) << '\n';
        } else {
            std::cerr << "velmora-calc: output not written: " << velmora::errorOccurredMessage(e.number()) << '\n';
        }
        return kOutputFailed;
    } catch (const std::exception& e) {
        std::cerr << "velmora-calc: " << e.what() << '\n';
        return kOutputFailed;
    }
}
