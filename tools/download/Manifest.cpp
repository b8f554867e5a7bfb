/*
 * Writes the update manifest as CSV text in CP932 and reads a version number out of a release
 * text.
 */
#include "Manifest.h"

#include <cstdio>

#include "ByteText.h"
#include "platform/TextFile.h"

namespace velmora::download {

std::string manifestBytes(const JstDate& newestElements, const std::optional<std::string>& version) {
    char date[32];
    // Zero-padded, so 5 August 2026 is written 2026/08/05.
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", newestElements.year, newestElements.month,
                  newestElements.day);
    std::string text = std::string("\"") + kElementDateLabel + "\"," + date + "\r\n";
    if (version) text += std::string("\"") + kVersionLabel + "\"," + *version + "\r\n";
    return utf8ToCp932(text);
}

std::optional<std::string> parseReleaseText(std::string_view bytes) {
    const auto allDigits = [](std::string_view s) {
        return !s.empty() && s.size() <= 4 && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    for (std::string_view line : splitLines(bytes)) {
        line = trimmed(line);
        if (line.empty()) continue;
        const std::size_t dot = line.find('.');
        // The split is at the first dot, with one to four digits on each side: "3.8" passes, while
        // "3.8.1" fails because "8.1" is not all digits. A bad first line ends the search; later
        // lines are not tried.
        if (dot == std::string_view::npos || !allDigits(line.substr(0, dot)) || !allDigits(line.substr(dot + 1))) {
            return std::nullopt;
        }
        return std::string(line);
    }
    return std::nullopt;
}

}  // namespace velmora::download
