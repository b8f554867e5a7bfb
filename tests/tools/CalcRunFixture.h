// velmora-calc run as a program, in a scratch folder of each test's own.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunProgram.h"

namespace velmora::testing {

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
