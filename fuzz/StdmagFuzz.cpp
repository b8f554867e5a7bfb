// The standard-magnitude reader on arbitrary bytes. Whatever it takes must
// be a magnitude the brightness estimate can add: finite and within reach,
// the brightest entry among them, and every line counted once.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "catalog/StandardMagnitudes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace velmora;
    const std::string_view text = fuzz::bytesOf(data, size);
    const StandardMagnitudes list = StandardMagnitudes::parse(text);
    // Read as the program reads it, from its file, the list is the same.
    auto read = readStandardMagnitudes(fuzz::writeScratchFile("stdmag.txt", text).string());
    if (!read.ok() || read.value().size() != list.size() || read.value().skippedLines() != list.skippedLines()) {
        fuzz::fail("the file read differently from its bytes");
    }
    // Every entry came from a line of its own.
    std::size_t lineEnds = 0;
    for (char c : text) lineEnds += c == '\n' || c == '\r';
    if (list.size() + list.blankLines() + list.skippedLines() > lineEnds + 1) {
        fuzz::fail("more lines counted than the text has");
    }
    if (list.size() > 0) {
        const std::optional<double> brightest = list.brightest();
        if (!brightest || !std::isfinite(*brightest) || *brightest < -30 || *brightest > 30) {
            fuzz::fail("a brightest magnitude out of reach");
        }
    } else if (list.brightest()) {
        fuzz::fail("a brightest magnitude of an empty list");
    }
    // The first line's number, looked up, gives a finite magnitude or none.
    if (const std::optional<double> m = list.of(text.substr(0, 5)); m && !std::isfinite(*m)) {
        fuzz::fail("a magnitude that is not finite");
    }
    return 0;
}
