// The help text Velmora.txt, kept as UTF-8 in the source tree and shipped in
// the program's own text file form (CP932, CR LF).
#pragma once

#include <string>

namespace datagen {

// Writes `utf8Path` to `outPath` in CP932 with CR LF line ends. Returns an
// error message, empty on success; a character CP932 cannot hold is an error
// rather than a silent '?'.
std::string writeHelpText(const std::string& utf8Path, const std::string& outPath);

}  // namespace datagen
