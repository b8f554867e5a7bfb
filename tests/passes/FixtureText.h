// Reading the reference fixtures' lines: '|'-separated fields and JST times.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/TleRecord.h"
#include "timecal/JulianDate.h"

namespace velmora {

inline std::vector<std::string> fixtureFields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, '|');) out.push_back(f);
    return out;
}

// The fields of every line of a fixture in the fixtures folder, comments and
// blank lines left out.
inline std::vector<std::vector<std::string>> fixtureRows(const std::string& fileName) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(std::string(VELMORA_PASS_FIXTURES) + "/" + fileName);
    EXPECT_TRUE(in.good()) << fileName;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') rows.push_back(fixtureFields(line));
    }
    return rows;
}

// The element set of a "tle|name|line 1|line 2" row.
inline ElementSet fixtureElementSet(const std::vector<std::string>& f) {
    ElementSet set;
    set.name = f[1];
    readTleLine1(f[2], set);
    readTleLine2(f[3], set);
    return set;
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
