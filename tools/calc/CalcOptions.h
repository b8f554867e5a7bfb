// The calculator's command line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "run/ProgramState.h"

namespace velmora::calc {

// Local (JST) calendar fields: year, month, day, hour, minute, second.
using LocalTime = std::array<int, 6>;

enum class OutputFormat { Json, Csv, Table };

struct CalcOptions {
    bool help = false;
    std::string tleFile;
    bool list = false;
    // --list --ages: each set's epoch and element age at `agesAt` (--at), or
    // at the clock's time when that is empty.
    bool ages = false;
    std::optional<LocalTime> agesAt;
    std::vector<std::string> satelliteKeys;  // at most five
    LocalTime at{};
    std::optional<LocalTime> start;          // defaults to `at`
    double landmarkLon = 137.0;              // the control panel's initial landmark
    double landmarkLat = 35.0;
    double tilt = 30;                        // deg
    std::optional<int> steps;                // simulated updates
    int stepMinutes = 1;
    OutputFormat format = OutputFormat::Json;
    bool views = false;                      // add what the 3D views show
    std::optional<int> viewpoint;            // --views: the view from this slot too
    std::optional<std::string> outFile;      // CSV only
    OrbitModel model = OrbitModel::Sgp4;
    // Passes over the landmark from `at` on, instead of updates; a table
    // unless --json.
    bool passes = false;
    int days = 3;
    double minElevation = 0;                 // deg
    // The visible passes of every set in the file for `hours` from `at`;
    // a table unless --json.
    bool tonight = false;
    int hours = 12;
    // With --tonight: only passes at most this bright (magnitude), and with
    // unknownMagnitudes also those of sets the list lacks whose best case
    // reaches it.
    std::optional<double> maxMagnitude;
    bool unknownMagnitudes = false;
    // The standard-magnitude list for --passes and --tonight; by default
    // stdmag.txt of the program's folder.
    std::optional<std::string> stdmagFile;
};

struct ParseResult {
    std::optional<CalcOptions> options;
    std::string error;  // what was wrong, when there are no options
};

inline constexpr int kMaxSatellites = 5;
inline constexpr int kMaxSteps = 100000;
inline constexpr int kMaxStepMinutes = 1440;
inline constexpr int kMaxPassDays = 30;
inline constexpr int kMaxTonightHours = 48;
// A pass counts from this elevation up unless --min-elev says otherwise.
inline constexpr double kTonightMinElevation = 10;
inline constexpr double kBrightestLimit = -5;
inline constexpr double kFaintestLimit = 15;

ParseResult parseArguments(const std::vector<std::string>& args);

// "YYYY/MM/DD hh:mm:ss" with a real calendar date and a clock time.
std::optional<LocalTime> parseLocalTime(const std::string& text);

const char* usageText();

}  // namespace velmora::calc
