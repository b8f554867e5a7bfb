// The program's version and title.
#pragma once

namespace velmora {

inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 8;
inline constexpr int kVersionRevision = 0;
inline constexpr const char* kAppTitle = "VELMORA";

}  // namespace velmora
