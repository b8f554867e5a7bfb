// One update of the calculator as a JSON object on one line.
#pragma once

#include <string>

#include "app/ProgramState.h"

namespace velmora::calc {

// Time fields, NowJD, the Earth's rotation and the Sun, LandmarkDaylight and,
// for slots 0..TrackedCount, every TrackSlot field by name; satellites also
// carry the landmark's view of them (zenith, azimuth or null below the
// horizon). Numbers in full precision (shortest text that reads back exactly).
std::string updateJson(const ProgramState& state);

}  // namespace velmora::calc
