/*
 * Picks the working folder and, when that is the user's folder, fills it with shipped files.
 * planets2.csv is the mark by which a folder counts as holding the program's data. A folder that
 * cannot be created or a file that cannot be copied comes back as text in the choice, and a folder
 * is still returned.
 */
#include "app/ProgramFolder.h"

#include <unistd.h>

#include <array>
#include <string_view>
#include <system_error>

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMeshFile = "planets2.csv";

bool holdsProgramData(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / kMeshFile, ec);
}

// Creating files in a folder needs search permission as well as write permission.
bool isWritableFolder(const fs::path& dir) { return ::access(dir.c_str(), W_OK | X_OK) == 0; }

// The kinds of file that ship beside the program. The manifest is a leftover
// of a run, not shipped data.
bool isShippedDataFile(const fs::directory_entry& entry) {
    static constexpr std::array<std::string_view, 5> kExtensions = {".csv", ".jpg", ".png", ".txt", ".pdf"};
    std::error_code ec;
    if (!entry.is_regular_file(ec)) return false;
    const fs::path name = entry.path().filename();
    if (name == "dim.csv") return false;
    const std::string extension = name.extension().string();
    for (std::string_view known : kExtensions) {
        if (extension == known) return true;
    }
    return false;
}

// Copies what the user's folder lacks; returns the first failure, if any.
std::string seed(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    std::string problem;
    for (const fs::directory_entry& entry : fs::directory_iterator(source, ec)) {
        if (!isShippedDataFile(entry)) continue;
        const fs::path destination = target / entry.path().filename();
        std::error_code copyError;
        // An existing file is skipped without an error, so the user's copy stays and nothing is
        // reported. A failed copy does not stop the loop.
        fs::copy_file(entry.path(), destination, fs::copy_options::skip_existing, copyError);
        if (copyError && problem.empty()) {
            problem = destination.string() + ": " + copyError.message();
        }
    }
    if (ec && problem.empty()) problem = source.string() + ": " + ec.message();
    return problem;
}

}  // namespace

ProgramFolderChoice chooseProgramFolder(const fs::path& exeDir, const fs::path& userDataDir) {
    if (holdsProgramData(exeDir) && isWritableFolder(exeDir)) return {exeDir, {}};

    std::error_code ec;
    fs::create_directories(userDataDir, ec);
    // Without the user's folder the executable's folder is used after all, although the test above
    // turned it down.
    if (ec) return {exeDir, userDataDir.string() + ": " + ec.message()};

    fs::path source;
    // exeDir can still be the source here: when read-only it fails the first test but holds the
    // data.
    for (const fs::path& candidate : {exeDir, exeDir / ".." / "share" / "velmora"}) {
        if (holdsProgramData(candidate)) {
            source = candidate;
            break;
        }
    }
    if (source.empty()) return {userDataDir, {}};
    return {userDataDir, seed(source, userDataDir)};
}

}  // namespace velmora
