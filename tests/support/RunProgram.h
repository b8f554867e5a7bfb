// Runs a built program to its end, without a shell, and collects its exit
// status and output.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace velmora::testing {

struct RunResult {
    int exitCode = -1;  // 128 + signal when the program was killed
    std::string out;
    std::string err;
};

// Runs `program` with `args` in `workingFolder` (the current folder when
// empty); standard output and error pass through files in `scratch`, named
// after this test process so that tests running side by side in one scratch
// folder never read each other's output.
inline RunResult runProgram(const std::string& program, std::vector<std::string> args,
                            const std::filesystem::path& scratch, const std::filesystem::path& workingFolder = {}) {
    const std::string own = std::to_string(::getpid());
    const std::filesystem::path outPath = scratch / ("stdout-" + own), errPath = scratch / ("stderr-" + own);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    RunResult r;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    r.out = read(outPath);
    r.err = read(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return r;
}

}  // namespace velmora::testing
