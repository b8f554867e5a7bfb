#include "ElementText.h"

#include <algorithm>

#include "catalog/TleRecord.h"
#include "catalog/Utf8Columns.h"
#include "platform/TextFile.h"

namespace velmora::download {

int tleChecksum(std::string_view line) {
    int sum = 0;
    for (std::size_t i = 0; i < line.size() && i < 68; ++i) {
        const char c = line[i];
        if (c >= '0' && c <= '9') sum += c - '0';
        else if (c == '-') sum += 1;
    }
    return sum % 10;
}

bool checksumMatches(std::string_view line) {
    return line.size() == 69 && line[68] == static_cast<char>('0' + tleChecksum(line));
}

namespace {

// The text with every ill-formed UTF-8 sequence (each maximal part of one, as
// Unicode recommends) replaced by '?', so that every character of it is one
// character again once the file is written in CP932 and read back.
std::string wellFormedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the second byte's range
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead == 0xE0) { length = 3; low = 0xA0; }
        else if (lead == 0xED) { length = 3; high = 0x9F; }
        else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
        else if (lead == 0xF0) { length = 4; low = 0x90; }
        else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
        else if (lead == 0xF4) { length = 4; high = 0x8F; }
        std::size_t valid = length == 0 ? 0 : 1;
        while (valid > 0 && valid < length && i + valid < text.size()) {
            const auto c = static_cast<unsigned char>(text[i + valid]);
            const bool fits = valid == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
            if (!fits) break;
            ++valid;
        }
        if (length > 0 && valid == length) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += '?';
            i += valid == 0 ? 1 : valid;
        }
    }
    return out;
}

}  // namespace

std::string loaderSafeName(std::string_view raw) {
    std::string name = wellFormedUtf8(raw);
    // A line break would also end the name's line and cut the set in two;
    // other control characters would reach the list and the files.
    for (char& c : name) {
        if (c == ',' || c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    if (characterCount(name) > kMaxNameLength) {
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (characterCount(name) > kMaxNameLength) name = std::string(characterColumns(name, 1, kMaxNameLength));
    }
    return name;
}

std::string catalogNumberOf(const TleSet& set) {
    return set.line1.size() >= 7 ? set.line1.substr(2, 5) : std::string();
}

std::string elementFileBytes(const std::vector<TleSet>& sets) {
    std::string text;
    text.reserve(sets.size() * 168);
    for (const TleSet& set : sets) {
        text += set.name;
        text += "\r\n";
        text += set.line1;
        text += "\r\n";
        text += set.line2;
        text += "\r\n";
    }
    return utf8ToCp932(text);
}

}  // namespace velmora::download
