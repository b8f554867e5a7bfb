// Replies of a Hamlib daemon, and addresses and frequencies as typed, on
// arbitrary bytes. The first byte picks how many value lines the command
// expects (0..3) and where the bytes are split into two reads; a reply read
// whole must hold exactly that many finite values, or none with an RPRT.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzFiles.h"
#include "station/HamlibProtocol.h"
#include "station/StationInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace velmora;
    if (size == 0) return 0;
    const int valueLines = data[0] % 4;
    const std::string_view bytes = fuzz::bytesOf(data + 1, size - 1);
    const std::size_t split = bytes.empty() ? 0 : (data[0] / 4) % (bytes.size() + 1);

    ReplyReader reader(valueLines);
    reader.feed(bytes.substr(0, split));
    if (reader.feed(bytes.substr(split)) == ReplyReader::Progress::Done) {
        const HamlibReply& reply = reader.reply();
        if (reply.values.empty()) {
            if (valueLines > 0 && reply.code >= 0) fuzz::fail("a get command's reply without values or error");
        } else if (static_cast<int>(reply.values.size()) != valueLines || reply.code != 0) {
            fuzz::fail("a reply with the wrong number of values");
        }
        for (double v : reply.values) {
            if (!std::isfinite(v)) fuzz::fail("a value that is not finite");
        }
    }
    if (const auto address = readHostPort(bytes)) {
        if (address->port == 0 || address->host.empty()) fuzz::fail("an address without host or port");
    }
    if (const auto hz = readMegahertz(bytes)) {
        if (!(*hz > 0) || !std::isfinite(*hz)) fuzz::fail("a frequency that is not positive");
    }
    return 0;
}
