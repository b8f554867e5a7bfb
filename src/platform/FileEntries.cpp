// Files as folder entries: deleting one, and its last-modified time.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>

#include "platform/JstClock.h"
#include "platform/TextFile.h"

namespace velmora {

// On POSIX systems remove also takes an empty folder, so the path is not limited to files.
bool deleteFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

std::optional<std::string> lastModifiedText(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    const CalendarFields t = jstFields(std::chrono::system_clock::from_time_t(info.st_mtime));
    // The widths are minimums: six ints of at most 11 characters, five separators and the final
    // null need 72 bytes.
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return std::string(buffer);
}

}  // namespace velmora
