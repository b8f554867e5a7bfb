// The log a download tool keeps in the program's folder: one line per event,
// with the Japan-time date and time, appended; a log grown past 256 KiB
// starts afresh.
#pragma once

#include <filesystem>
#include <string>

namespace velmora::download {

class ToolLog {
public:
    ToolLog(std::filesystem::path path, std::string tool);
    // Appends "yyyy/mm/dd hh:mm:ss tool: text"; a log that cannot be
    // written is let go silently (the tool's work does not depend on it).
    void write(const std::string& text) const;

private:
    std::filesystem::path path_;
    std::string tool_;
};

}  // namespace velmora::download
