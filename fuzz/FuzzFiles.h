// What the fuzz targets share: a private scratch folder for readers that only
// read files, and writing an input there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace velmora::fuzz {

// A folder of this process's own, made on first use and removed at exit.
const std::filesystem::path& scratchFolder();

// Writes `bytes` to `name` in the scratch folder and returns its path.
std::filesystem::path writeScratchFile(const char* name, std::string_view bytes);

// The input as a string view.
inline std::string_view bytesOf(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run with a message: a broken property is a finding like a crash.
[[noreturn]] void fail(const char* what);

}  // namespace velmora::fuzz
