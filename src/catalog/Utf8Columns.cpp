/*
 * Finds characters by skipping continuation bytes, so each other byte counts as one character. The
 * text is taken to be UTF-8 already.
 */
#include "catalog/Utf8Columns.h"

namespace velmora {

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset where character `index` (0-based) starts, or the text's size.
std::size_t byteOffsetOfCharacter(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuationByte(text[i])) continue;
        if (seen == index) return i;
        ++seen;
    }
    return text.size();
}

}  // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if (!isContinuationByte(c)) ++count;
    }
    return count;
}

std::string_view characterColumns(std::string_view text, std::size_t first, std::size_t last) {
    if (first < 1 || last < first) return {};
    std::size_t begin = byteOffsetOfCharacter(text, first - 1);
    // The slice ends where the character after it starts: columns 3 to 7 run from index 2 up to
    // index 7. Beyond the text both offsets equal its size, which gives an empty slice.
    std::size_t end = byteOffsetOfCharacter(text, last);
    return text.substr(begin, end - begin);
}

}  // namespace velmora
