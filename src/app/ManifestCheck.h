// The update check: reads the manifest dim.csv that the download tool left in
// the program's folder, tells the user about a different published version,
// and compares the published element date with the local element file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "ui/PlatformServices.h"

namespace velmora {

// The label of the program's own version record in the manifest.
inline constexpr std::string_view kVersionRecordName = "人工衛星の軌道(velmora)";

// Results of verchk.
namespace verchkResult {
inline constexpr int16_t NothingNewer = 0;
inline constexpr int16_t NewerElements = 1;
inline constexpr int16_t InvalidMode = 6;
inline constexpr int16_t BadLocalDate = 7;
inline constexpr int16_t ManifestMissing = 8;
inline constexpr int16_t ManifestError = 9;
}  // namespace verchkResult

// mode 0: version notice only; 1: comet.csv against the small-body record;
// 2: TLE_comp.txt against the satellite-element record. `name` is the label
// of the version record. The manifest is deleted once it has been read.
// Every message goes to `messages` and is confirmed before the check goes on.
void verchk(int16_t mode, std::string_view name, int16_t& result, MessageService& messages,
            const std::filesystem::path& folder);

}  // namespace velmora
