// The tools' one-line wording of a failed file replacement, for their log and
// windows: "<file name>: <what failed>: <system's reason>", the reason
// "disk full" when the disk or the user's quota is.
#pragma once

#include <string>

#include "platform/FileError.h"

namespace velmora::download {

std::string writeProblem(const FileError& error);

}  // namespace velmora::download
