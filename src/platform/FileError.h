// Failures of the file routines, carrying the error numbers the program shows
// in its messages ("ｴﾗｰが発生しました。(ｺｰﾄﾞ n)").
#pragma once

#include <stdexcept>
#include <string>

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

class FileError : public std::runtime_error {
public:
    explicit FileError(int number)
        : std::runtime_error("file error " + std::to_string(number)), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

// The error number for a C library errno from opening or reading a file.
int errorNumberFromErrno(int err);

// "ｴﾗｰが発生しました。(ｺｰﾄﾞ n)": the message for any failure that has no
// message of its own.
std::string errorOccurredMessage(int number);

}  // namespace velmora
