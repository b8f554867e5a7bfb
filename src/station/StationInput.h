// What the user types for the station, read strictly: a daemon's address
// and a frequency in MHz. Plain C++, shared by the window and the
// command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct HostPort {
    std::string host;
    uint16_t port = 0;
};

// "host:port", "[v6 address]:port": a host name or address of letters,
// digits, '.', '-' and ':' (inside brackets), and a port 1..65535.
std::optional<HostPort> readHostPort(std::string_view text);

// A frequency in MHz (a decimal number above 0 and up to kMaxMegahertz) as
// hertz.
inline constexpr double kMaxMegahertz = 300000;
std::optional<double> readMegahertz(std::string_view text);

// A station given whole on the command line: its daemons and frequencies.
struct StationOptions {
    std::optional<HostPort> rotctld;
    std::optional<HostPort> rigctld;
    std::optional<double> downlinkHz;
    std::optional<double> uplinkHz;
};

}  // namespace velmora
