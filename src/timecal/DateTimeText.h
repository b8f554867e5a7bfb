// Reading the clock into the current-time fields, and splitting date-time
// texts such as "2022/07/20 09:05:03" into numbers.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "timecal/ClockState.h"

namespace velmora {

// NowDate[1..3] and NowTime[1..3] = the local (JST) date and time of `when`.
void DT_set(ClockState& state, std::chrono::system_clock::time_point when);
// The same for the system clock now.
void DT_set(ClockState& state);

// Splits `text` at ":", " ", "-" and "/" into `count` (3..6) numbers stored in
// fields[1..count], each rounded to a whole number (halves to even).
// status = 0 when count fields were stored, 1 otherwise (fields stored before
// a failure stay written). A field that is not a decimal number, or whose
// value lies outside the 16-bit range, fails.
void DT_split(int16_t count, std::string_view text, std::vector<int16_t>& fields, int16_t& status);

}  // namespace velmora
