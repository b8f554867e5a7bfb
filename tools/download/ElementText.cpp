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

std::string loaderSafeName(std::string_view raw) {
    std::string name(raw);
    std::replace(name.begin(), name.end(), ',', ' ');
    std::replace(name.begin(), name.end(), '"', ' ');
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
