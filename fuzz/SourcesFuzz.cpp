// The download tools' sources file (velmora-sources.txt) on arbitrary bytes.
// Whatever it says, the addresses the tools go on to fetch from are http or
// https addresses, and the complete element list always has one.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "Sources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace velmora::download;
    static const Sources defaults = builtInSources();
    const SourcesRead read = parseSources(velmora::fuzz::bytesOf(data, size), defaults);
    const Sources& s = read.sources;
    if (!isAcceptedUrl(s.complete)) velmora::fuzz::fail("a complete list address that is not http(s)");
    if (!s.supplement.empty() && !isAcceptedUrl(s.supplement)) velmora::fuzz::fail("a supplement address that is not http(s)");
    if (!s.release.empty() && !isAcceptedUrl(s.release)) velmora::fuzz::fail("a release address that is not http(s)");
    return 0;
}
