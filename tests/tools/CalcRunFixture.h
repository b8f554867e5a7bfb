// velmora-calc run as a program, in a scratch folder of each test's own, and
// the readers of its output the tests share.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "RunProgram.h"

namespace velmora::testing {

// The lines of a program's output.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The value after "name": on a line of JSON, a text without its quotes or a
// number as written; empty when the line has no such field.
inline std::string fieldText(const std::string& line, const std::string& name) {
    std::size_t pos = line.find("\"" + name + "\":");
    if (pos == std::string::npos) return {};
    pos += name.size() + 3;
    if (line[pos] == '"') return line.substr(pos + 1, line.find('"', pos + 1) - pos - 1);
    return line.substr(pos, line.find_first_of(",}", pos) - pos);
}

class CalcRunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("velmora_calc_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs the calculator with `args`, no shell involved.
    RunResult run(std::vector<std::string> args) { return runProgram(VELMORA_CALC_PATH, std::move(args), dir_); }

    std::filesystem::path dir_;
};

}  // namespace velmora::testing
