/*
 * Turns typed text into a host and port, or into a frequency in hertz, and returns nothing unless
 * the whole text fits. Numbers go through from_chars, which skips no leading spaces and ignores
 * the locale, so the decimal separator is always a point.
 */
#include "station/StationInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace velmora {

namespace {

constexpr std::size_t kMaxHostLength = 253;  // a DNS name's limit

bool hostCharacter(char c, bool bracketed) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || (bracketed && c == ':');
}

}  // namespace

std::optional<HostPort> readHostPort(std::string_view text) {
    // The last colon splits: "[::1]:80" gives "[::1]" and "80", while a bare "::1:80" leaves
    // "::1", whose colons are refused without brackets.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    const std::string_view port = text.substr(colon + 1);
    const bool bracketed = host.size() >= 2 && host.front() == '[' && host.back() == ']';
    if (bracketed) host = host.substr(1, host.size() - 2);
    if (host.empty() || host.size() > kMaxHostLength ||
        !std::all_of(host.begin(), host.end(), [&](char c) { return hostCharacter(c, bracketed); })) {
        return std::nullopt;
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The value is read into a type wider than the port, so 70000 is seen and refused instead of
    // wrapping.
    if (port.empty() || error != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) {
        return std::nullopt;
    }
    return HostPort{std::string(host), static_cast<uint16_t>(value)};
}

std::optional<double> readMegahertz(std::string_view text) {
    double mhz = 0;
    // The fixed format takes no exponent: "1e3" stops at 'e' and is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mhz, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(mhz) ||
        !(mhz > 0) || mhz > kMaxMegahertz) {
        return std::nullopt;
    }
    return mhz * 1e6;
}

}  // namespace velmora
