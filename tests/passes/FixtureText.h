// Reading the reference fixtures' lines: '|'-separated fields and JST times.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "timecal/JulianDate.h"

namespace velmora {

inline std::vector<std::string> fixtureFields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, '|');) out.push_back(f);
    return out;
}

// "YYYY/MM/DD hh:mm:ss[.sss]" JST as a UT Julian date.
inline double jdOfJstText(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double s = 0;
    EXPECT_EQ(std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%lf", &y, &mo, &d, &h, &mi, &s), 6) << text;
    return GD2JD2(static_cast<int16_t>(y), static_cast<int16_t>(mo), static_cast<int16_t>(d), static_cast<int16_t>(h),
                  static_cast<int16_t>(mi), 0, 1) +
           s / 86400;
}

}  // namespace velmora
