/*
 * Supplies the default addresses and lays the entries of a sources file over them. parseSources
 * starts from a copy of the defaults and changes one field per accepted line, so a bad line costs
 * only itself and a later line for the same key wins. Addresses pass through isAcceptedUrl before
 * they are stored.
 */
#include "Sources.h"

#include "ByteText.h"

namespace velmora::download {

namespace {

// Only the text is lowered, and only A to Z, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

Sources builtInSources() {
    return {
        "https://celestrak.org/NORAD/elements/gp.php?GROUP=active&FORMAT=tle",
        "https://celestrak.org/NORAD/elements/gp.php?GROUP=active&FORMAT=csv",
        "",
    };
}

bool isAcceptedUrl(std::string_view url) {
    std::size_t hostStart = 0;
    if (startsWithNoCase(url, "https://")) hostStart = 8;
    else if (startsWithNoCase(url, "http://")) hostStart = 7;
    else return false;
    for (char c : url) {
        // Unsigned, so that bytes from 0x80 up compare as large values and are not refused as
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return hostStart < url.size() && url[hostStart] != '/' && url[hostStart] != '?' && url[hostStart] != '#';
}

SourcesRead parseSources(std::string_view bytes, const Sources& defaults) {
    SourcesRead read{defaults, {}};
    int lineNumber = 0;
    for (std::string_view line : splitLines(bytes)) {
        ++lineNumber;
        line = trimmed(line);
        if (line.empty() || line.front() == '#') continue;

        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        // The first '=' divides the line, so those in a URL's query stay in the value.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            read.problems.push_back(where + "no key=URL");
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        std::string* target = key == "complete"     ? &read.sources.complete
                              : key == "supplement" ? &read.sources.supplement
                              : key == "release"    ? &read.sources.release
                                                    : nullptr;
        if (target == nullptr) {
            read.problems.push_back(where + "unknown key \"" + std::string(key.substr(0, 40)) + "\"");
        } else if (value.empty() && key != "complete") {
            // An empty value for complete does not come here; it fails the address check below and
            // is reported.
            target->clear();
        } else if (!isAcceptedUrl(value)) {
            read.problems.push_back(where + "not an http or https address");
        } else {
            *target = std::string(value);
        }
    }
    return read;
}

}  // namespace velmora::download
