// The program's own command-line options: the model the windows start with,
// notices before visible passes, and a help text printed before any window
// opens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "run/ProgramState.h"
#include "station/StationInput.h"

namespace velmora {

// The language of the windows.
enum class UiLanguage { Japanese, English };

struct StartOptions {
    bool help = false;
    // Set by --classic or --accurate, the last one given; otherwise the
    // state's own default (the accurate model) stays.
    std::optional<OrbitModel> model;
    // Set by --notify: the minutes before a visible pass that its notice
    // goes out.
    std::optional<int> notifyMinutes;
    // --reset-settings: start with every setting at its default and remove
    // the settings file.
    bool resetSettings = false;
    // Set by --rotctld, --rigctld, --downlink and --uplink: the station
    // steered from the first real-mode tracking start.
    std::optional<StationOptions> station;
    // Set by --lang ja|en; otherwise the desktop's language decides.
    std::optional<UiLanguage> language;
    // Why the arguments cannot stand, in English for the terminal; the
    // program then prints it and ends before any window opens.
    std::string problem;
};

// Reads the arguments after the program name. Anything else (Qt's own
// options such as -platform) is left to Qt. --notify takes the next argument
// as its minutes when it is a whole number, kept within 1..60. The station
// options each take a value, checked here.
StartOptions readStartOptions(const std::vector<std::string>& args);

const char* startUsageText();

}  // namespace velmora
