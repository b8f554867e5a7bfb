// Failures of the file routines, carrying the error numbers the program shows
// in its messages ("ｴﾗｰが発生しました。(ｺｰﾄﾞ n)").
//
// Every platform file routine reports a failure by throwing FileError. Where
// the system refused something it also says which step failed, the system's
// errno and the file, so a tool can word its own message.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/TranslationMark.h"

namespace velmora {

namespace errnum {
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
}  // namespace errnum

// The step of a file routine the system refused.
enum class FileStep {
    Unnamed,          // only the error number is known
    CreateTemporary,  // the temporary file beside the target
    Write,            // writing or flushing to the disk
    KeepBackup,       // <name>.bak of the file being replaced
    Replace,          // putting the new file in place of the old one
};

// The error number for a C library errno from opening or reading a file.
int errorNumberFromErrno(int err);

class FileError : public std::runtime_error {
public:
    explicit FileError(int number)
        : std::runtime_error("file error " + std::to_string(number)), number_(number) {}
    // A refusal of the system (errno `err`) at `step` on `path`.
    FileError(FileStep step, int err, std::string path)
        : FileError(errorNumberFromErrno(err)) {
        step_ = step;
        systemError_ = err;
        path_ = std::move(path);
    }
    int number() const { return number_; }
    FileStep step() const { return step_; }
    // errno, or 0 when the failure was not the system's.
    int systemError() const { return systemError_; }
    // The file the step was working on, or empty.
    const std::string& path() const { return path_; }

private:
    int number_;
    FileStep step_ = FileStep::Unnamed;
    int systemError_ = 0;
    std::string path_;
};

// "ｴﾗｰが発生しました。(ｺｰﾄﾞ n)": the message for any failure that has no
// message of its own.
std::string errorOccurredMessage(int number);
inline constexpr const char* kErrorOccurredTemplate = QT_TRANSLATE_NOOP("Messages", "ｴﾗｰが発生しました。(ｺｰﾄﾞ %1)");

}  // namespace velmora
