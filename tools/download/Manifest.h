// The update manifest dim.csv that the program's update check reads, and the
// published program version it may carry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ElementCheck.h"

namespace velmora::download {

// The manifest's name in the program's folder, the one name netpull writes.
inline constexpr const char* kManifestFileName = "dim.csv";

inline constexpr const char* kElementDateLabel = "人工衛星の軌道要素(TLE)";
inline constexpr const char* kVersionLabel = "人工衛星の軌道(velmora)";

// The manifest's bytes (CP932, CR LF): the element record with the date as
// year/month/day, and the version record when a version is given.
std::string manifestBytes(const JstDate& newestElements, const std::optional<std::string>& version);

// The published version from a release text: its first non-blank line, which
// must read major.minor in digits (for example 3.8). Nothing otherwise.
std::optional<std::string> parseReleaseText(std::string_view bytes);

}  // namespace velmora::download
