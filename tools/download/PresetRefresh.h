// Refreshing the preset element file from a complete download: the same
// satellites, order and names, with the two element lines of every set the
// download holds replaced. A pure function of the old bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ElementText.h"

namespace velmora::download {

struct PresetRefresh {
    std::string bytes;  // the refreshed file
    int replaced = 0;   // sets whose two lines were replaced
};

// A set of the old file is a line 1 followed by a line 2 of the same
// catalogue number; when `fresh` has a set of that number, the two lines get
// its lines. Every other byte, names and line ends included, stays as it was.
PresetRefresh refreshPresetBytes(std::string_view oldBytes, const std::vector<TleSet>& fresh);

}  // namespace velmora::download
