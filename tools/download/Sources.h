// Where the download tools fetch from: built-in addresses, which the sources
// file velmora-sources.txt in the program's folder may override. Reading the
// file is a pure function of its bytes, so it can be tested and fuzzed alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::download {

inline constexpr const char* kSourcesFileName = "velmora-sources.txt";

struct Sources {
    std::string complete;    // three-line element text of every active satellite
    std::string supplement;  // the same group as OMM CSV; empty: no supplement
    std::string release;     // the published program version; empty: none
};

// CelesTrak's GP service, group "active", as TLE text and as OMM CSV.
Sources builtInSources();

struct SourcesRead {
    Sources sources;
    std::vector<std::string> problems;  // one line per entry that was not taken
};

// Only http and https addresses are taken: a scheme, "://", a host, and no
// blanks or control characters.
bool isAcceptedUrl(std::string_view url);

// Reads `key=URL` lines over `defaults`: the keys complete, supplement and
// release; blanks around key and value are ignored; a line whose first
// non-blank character is '#' and a blank line are comments. An empty value
// turns supplement or release off (complete cannot be empty). An unknown key,
// a line without '=', or an address that is not http or https is reported
// with its line number and leaves the default in place.
SourcesRead parseSources(std::string_view bytes, const Sources& defaults);

}  // namespace velmora::download
