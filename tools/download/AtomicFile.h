// Replacing files so that a reader sees either the old file or the whole new
// one: write a temporary file in the same folder, then rename it over.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::download {

// Writes `bytes` to `path` through a temporary file in its folder. On failure
// `path` is as it was and `problem` says why.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& problem);

// Replaces every file of `files` (path, new bytes) together: all temporary
// files are written first, each existing file is kept as <name>.bak, then the
// new files are renamed into place. When anything fails, every file is as it
// was before byte for byte and `problem` says why.
bool replaceFilesKeepingBackups(const std::vector<std::pair<std::filesystem::path, std::string>>& files,
                                std::string& problem);

}  // namespace velmora::download
