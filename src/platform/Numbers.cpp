#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace velmora {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of `s` that is a number (sign, digits, point, exponent).
// Returns the number of characters taken; 0 when there is no digit.
std::size_t numberPrefixLength(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < s.size() && isDigit(s[j])) { ++j; ++fraction; }
        if (digits + fraction > 0) { i = j; digits += fraction; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && isDigit(s[j])) { ++j; ++expDigits; }
        if (expDigits > 0) i = j;
    }
    return i;
}

// Whether a number text (sign, digits, point, exponent) that lies outside the
// range of doubles is too large rather than too small: its first significant
// digit stands left of the decimal point once the exponent is applied. Such a
// text is beyond 1e308 or below 1e-323, so the side is never in doubt.
bool beyondLargest(const std::string& s) {
    std::size_t i = (s[0] == '-') ? 1 : 0;
    long long order = 0;  // position of the first significant digit
    bool significant = false;
    bool fraction = false;
    for (; i < s.size() && (isDigit(s[i]) || s[i] == '.'); ++i) {
        if (s[i] == '.') {
            fraction = true;
        } else if (!fraction) {
            if (significant || s[i] != '0') { significant = true; ++order; }
        } else if (!significant) {
            if (s[i] != '0') significant = true; else --order;
        }
    }
    if (!significant) return false;
    long long exponent = 0;
    if (i < s.size()) {  // the exponent marker
        ++i;
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000LL);  // far beyond either end
        }
        if (negative) exponent = -exponent;
    }
    return order + exponent > 0;
}

double parsePrefix(std::string s, std::size_t length) {
    s.resize(length);
    for (char& c : s) {
        if (c == 'd' || c == 'D') c = 'e';
    }
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        const bool negative = s[0] == '-';
        if (beyondLargest(s)) return negative ? -HUGE_VAL : HUGE_VAL;
        return negative ? -0.0 : 0.0;
    }
    return value;
}

}  // namespace

double readNumber(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t') compact.push_back(c);
    }
    std::size_t length = numberPrefixLength(compact);
    if (length == 0) return 0.0;
    return parsePrefix(compact, length);
}

bool isNumericText(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    std::size_t last = text.find_last_not_of(" \t");
    std::string trimmed(text.substr(first, last - first + 1));
    return numberPrefixLength(trimmed) == trimmed.size();
}

std::string shortestDecimal(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    (void)ec;
    return std::string(buffer, end);
}

std::string formatPattern(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    // Split the pattern into the text before the first placeholder, the
    // placeholders themselves and the text after the last one.
    std::size_t firstPlace = pattern.find_first_of("0#.");
    if (firstPlace == std::string_view::npos) return std::string(pattern);
    std::size_t lastPlace = pattern.find_last_of("0#.");
    std::string_view prefix = pattern.substr(0, firstPlace);
    std::string_view places = pattern.substr(firstPlace, lastPlace - firstPlace + 1);
    std::string_view suffix = pattern.substr(lastPlace + 1);

    std::size_t point = places.find('.');
    std::string_view integerPlaces = places.substr(0, point);
    std::string_view fractionPlaces =
        point == std::string_view::npos ? std::string_view{} : places.substr(point + 1);

    int decimals = static_cast<int>(fractionPlaces.size());
    std::size_t requiredFraction = fractionPlaces.find_last_of('0');
    std::size_t minFraction = requiredFraction == std::string_view::npos ? 0 : requiredFraction + 1;
    std::size_t firstRequired = integerPlaces.find('0');
    std::size_t minInteger =
        firstRequired == std::string_view::npos ? 0 : integerPlaces.size() - firstRequired;

    // As long as the pattern asks for: the largest double has 309 digits
    // before the point, and a pattern may ask for any number after it.
    std::string digits(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, std::fabs(value))), '\0');
    std::snprintf(digits.data(), digits.size() + 1, "%.*f", decimals, std::fabs(value));
    std::size_t dot = digits.find('.');
    std::string integerDigits = digits.substr(0, dot);
    std::string fractionDigits = dot == std::string::npos ? std::string{} : digits.substr(dot + 1);

    while (fractionDigits.size() > minFraction && fractionDigits.back() == '0') fractionDigits.pop_back();
    // Leading zeros only as far as the pattern asks for them.
    std::size_t nonZero = integerDigits.find_first_not_of('0');
    integerDigits = nonZero == std::string::npos ? std::string{} : integerDigits.substr(nonZero);
    if (integerDigits.size() < minInteger) integerDigits.insert(0, minInteger - integerDigits.size(), '0');

    bool isZero = integerDigits.find_first_not_of('0') == std::string::npos &&
                  fractionDigits.find_first_not_of('0') == std::string::npos;
    std::string out(prefix);
    if (value < 0 && !isZero) out += '-';
    out += integerDigits;
    if (!fractionDigits.empty()) {
        out += '.';
        out += fractionDigits;
    } else if (integerDigits.empty()) {
        out += '0';  // a value that shows no digit at all still shows one zero
    }
    out += suffix;
    return out;
}

int16_t roundToInt16(double value) {
    if (std::isnan(value)) return 0;
    double rounded = std::nearbyint(value);
    if (rounded > 32767.0) return 32767;
    if (rounded < -32768.0) return -32768;
    return static_cast<int16_t>(rounded);
}

}  // namespace velmora
