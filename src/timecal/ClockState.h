// The program's clock: the current time as calendar fields and Julian dates.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

// Calendar fields are JST, Julian dates UT; arrays are used from index 1.
struct ClockState {
    std::array<int16_t, 4> NowDate{};  // [1..3] year, month, day
    std::array<int16_t, 4> NowTime{};  // [1..3] hour, minute, second
    double NowJD = 0;
    double SimJD = 0;
    int16_t SimStep = 0;             // simulated minutes per tick, 1..30
    int16_t SavedIntervalIndex = 0;  // interval option at simulation start
};

}  // namespace velmora
