// The program's own command-line options: the model the windows start with,
// and a help text printed before any window opens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ProgramState.h"

namespace velmora {

struct StartOptions {
    bool help = false;
    // Set by --classic or --accurate, the last one given; otherwise the
    // state's own default (the accurate model) stays.
    std::optional<OrbitModel> model;
};

// Reads the arguments after the program name. Anything else (Qt's own
// options such as -platform) is left to Qt.
StartOptions readStartOptions(const std::vector<std::string>& args);

const char* startUsageText();

}  // namespace velmora
