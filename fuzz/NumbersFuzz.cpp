// The number reader and the pattern formatter on arbitrary input. The first
// eight bytes are a double (any bit pattern, NaN and infinities included);
// the rest is both a text to read and a pattern to format with.
//
// Properties beyond "no crash":
// - the shortest decimal text of a finite value reads back as that value;
// - a pattern made only of digit places shows the value rounded to its
//   decimals, so the text reads back within half a unit of the last place.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzFiles.h"
#include "platform/Numbers.h"

namespace {

using namespace velmora;

bool onlyDigitPlaces(std::string_view pattern) {
    return !pattern.empty() && pattern.find_first_not_of("0#.") == std::string_view::npos &&
           pattern.find('.') == pattern.rfind('.') && pattern.find_first_of("0#") != std::string_view::npos;
}

void checkPlainPattern(double value, std::string_view pattern) {
    if (!std::isfinite(value) || !onlyDigitPlaces(pattern)) return;
    const std::size_t point = pattern.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    if (decimals > 300) return;  // near the smallest double the tolerance underflows
    const std::string text = formatPattern(value, pattern);
    const double back = readNumber(text);
    const double halfUnit = 0.5 * std::pow(10.0, -decimals);
    const double magnitude = std::fabs(value);
    const double slack = 4 * (std::nextafter(magnitude, HUGE_VAL) - magnitude);
    if (!(std::fabs(back - value) <= halfUnit + slack)) fuzz::fail("a pattern text far from its value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    const std::string_view text = fuzz::bytesOf(data, size);

    const double read = readNumber(text);
    if (isNumericText(text) && std::isnan(read)) fuzz::fail("a numeric text read as NaN");
    (void)roundToInt16(read);
    (void)roundToInt16(value);
    (void)formatPattern(read, text);
    (void)formatPattern(value, text);
    checkPlainPattern(value, text);

    if (std::isfinite(value) && readNumber(shortestDecimal(value)) != value) {
        fuzz::fail("the shortest decimal text does not read back as its value");
    }
    return 0;
}
