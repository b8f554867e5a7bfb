// Replacing files so that a reader sees either the old file or the whole new
// one: write a temporary file in the same folder, then rename it over.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::download {

// Removes the temporary files of `path` ("." + its name + "." and six
// characters, beside it) that a run killed while writing left behind. Only
// those over ten minutes old go: a run writing now finishes its file within
// seconds of creating it.
void removeStaleTemporaries(const std::filesystem::path& path);

// Writes `bytes` to `path` through a temporary file in its folder (after
// removing stale ones). On failure `path` is as it was and `problem` says why.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& problem);

// Replaces every file of `files` (path, new bytes) together: all temporary
// files are written first, each existing file is kept as <name>.bak, then the
// new files are renamed into place. When anything fails, every file is as it
// was before byte for byte and `problem` says why.
bool replaceFilesKeepingBackups(const std::vector<std::pair<std::filesystem::path, std::string>>& files,
                                std::string& problem);

}  // namespace velmora::download
