/*
 * Writes each log entry through a freshly opened stream, choosing by the file's present size
 * whether to append or start over.
 */
#include "ToolLog.h"

#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/JstClock.h"

namespace velmora::download {

namespace {
constexpr std::uintmax_t kMaxLogBytes = 256 * 1024;
}

ToolLog::ToolLog(std::filesystem::path path, std::string tool) : path_(std::move(path)), tool_(std::move(tool)) {}

void ToolLog::write(const std::string& text) const {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path_, ec);
    // When the size cannot be read, as for a file not yet there, append mode is used, which also
    // creates it. The size is taken before writing, so the last entry may pass the limit.
    const auto mode = !ec && size > kMaxLogBytes ? std::ios::trunc : std::ios::app;
    std::ofstream out(path_, std::ios::binary | mode);
    const CalendarFields t = jstNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    out << stamp << ' ' << tool_ << ": " << text << "\n";
}

}  // namespace velmora::download
