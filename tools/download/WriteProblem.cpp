#include "WriteProblem.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace velmora::download {

namespace {

const char* stepText(FileStep step) {
    switch (step) {
        case FileStep::CreateTemporary: return "cannot create a temporary file";
        case FileStep::KeepBackup: return "cannot keep a backup";
        case FileStep::Replace: return "cannot replace";
        case FileStep::Write:
        case FileStep::Unnamed: break;
    }
    return "cannot write";
}

}  // namespace

std::string writeProblem(const FileError& error) {
    const int err = error.systemError() != 0 ? error.systemError() : EIO;
    // The system's own words for a full disk name a device, not the cause.
    const std::string reason = err == ENOSPC || err == EDQUOT ? "disk full" : std::strerror(err);
    return std::filesystem::path(error.path()).filename().string() + ": " + stepText(error.step()) + ": " + reason;
}

}  // namespace velmora::download
