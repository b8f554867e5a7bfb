// Small helpers over bytes shared by the download tools' readers.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::download {

// `text` without the characters of `blanks` at either end.
std::string_view trimmed(std::string_view text, std::string_view blanks = " \t");

// The lines of `bytes` without their ends; CR LF, LF and CR each end a line.
std::vector<std::string_view> splitLines(std::string_view bytes);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace velmora::download
