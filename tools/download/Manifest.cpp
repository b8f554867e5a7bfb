#include "Manifest.h"

#include <cstdio>

#include "platform/TextFile.h"

namespace velmora::download {

std::string manifestBytes(const JstDate& newestElements, const std::optional<std::string>& version) {
    char date[32];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", newestElements.year, newestElements.month,
                  newestElements.day);
    std::string text = std::string("\"") + kElementDateLabel + "\"," + date + "\r\n";
    if (version) text += std::string("\"") + kVersionLabel + "\"," + *version + "\r\n";
    return utf8ToCp932(text);
}

std::optional<std::string> parseReleaseText(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
        const std::size_t dot = line.find('.');
        const auto allDigits = [](std::string_view s) {
            return !s.empty() && s.size() <= 4 && s.find_first_not_of("0123456789") == std::string_view::npos;
        };
        if (dot == std::string_view::npos || !allDigits(line.substr(0, dot)) || !allDigits(line.substr(dot + 1))) {
            return std::nullopt;
        }
        return std::string(line);
    }
    return std::nullopt;
}

}  // namespace velmora::download
