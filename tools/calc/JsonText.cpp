/*
 * Writes the JSON numbers and strings that the reports are put together from.
 */
#include "JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace velmora::calc {

std::string number(double v) {
    if (!std::isfinite(v)) return "null";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    // to_chars adds no terminating zero, so the text's end is taken from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that the bytes of multi-byte UTF-8 characters (0x80 and up) do not count as
    // below 0x20 and pass through unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace velmora::calc
