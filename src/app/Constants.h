// The physical constants and the program's version.
#pragma once

#include "app/ProgramState.h"

namespace velmora {

inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 8;
inline constexpr int kVersionRevision = 0;
inline constexpr const char* kAppTitle = "VELMORA";

// Sets PI .. AstronomicalUnit in their fixed order (EquinoxJD is computed
// from the calendar, so GD2JD2 must be the one the program uses everywhere).
void setConstants(ProgramState& state);

}  // namespace velmora
