// DT_split on arbitrary texts. The first byte picks the field count (3..6, and
// now and then an invalid one); the rest is the text. A success must have
// stored exactly the fields asked for and nothing beyond them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzFiles.h"
#include "timecal/DateTimeText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace velmora;
    if (size == 0) return 0;
    const auto count = static_cast<int16_t>(2 + data[0] % 6);  // 2..7
    constexpr int16_t kUntouched = 12345;
    std::vector<int16_t> fields(8, kUntouched);
    int16_t status = -1;
    DT_split(count, fuzz::bytesOf(data + 1, size - 1), fields, status);
    if (status != 0 && status != 1) fuzz::fail("a status other than 0 or 1");
    if (status == 0 && (count < 3 || count > 6)) fuzz::fail("success with a count outside 3..6");
    if (fields[0] != kUntouched) fuzz::fail("field 0 was written");
    for (std::size_t k = static_cast<std::size_t>(count) + 1; k < fields.size(); ++k) {
        if (fields[k] != kUntouched) fuzz::fail("a field beyond the count was written");
    }
    return 0;
}
