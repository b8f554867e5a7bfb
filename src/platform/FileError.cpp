/*
 * Maps a C library errno to the program's own error numbers and builds the message that shows such
 * a number.
 */
#include "platform/FileError.h"

#include <cerrno>

namespace velmora {

int errorNumberFromErrno(int err) {
    switch (err) {
        case ENOENT: return errnum::FileNotFound;
        case EACCES:
        case EPERM:
        case EROFS: return errnum::PermissionDenied;
        case ENOTDIR: return errnum::PathNotFound;
        case ENOSPC:
        case EDQUOT: return errnum::DiskFull;
        // EIO, for instance, lands here and becomes 75.
        default: return errnum::PathFileAccess;
    }
}

std::string errorOccurredMessage(int number) {
    return fillTemplate(kErrorOccurredTemplate, {std::to_string(number)});
}

}  // namespace velmora
