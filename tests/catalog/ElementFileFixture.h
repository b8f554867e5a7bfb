// Small element files for the catalogue tests: a temporary folder that
// disappears with the test, and real element sets to build files from.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velmora::test {

//          1         2         3         4         5         6
// 123456789012345678901234567890123456789012345678901234567890123456789
inline const std::string kIssName = "ISS (ZARYA)             ";
inline const std::string kIssLine1 = "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995";
inline const std::string kIssLine2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884";
inline const std::string kHimawariName = "HIMAWARI-8              ";
inline const std::string kHimawariLine1 = "1 40267U 14060A   26233.22492538 -.00000279  00000+0  00000+0 0  9998";
inline const std::string kHimawariLine2 = "2 40267   0.0352 291.5849 0001116 242.2325  17.3210  1.00267269 43417";

// Joins lines with a line end after each one (CR LF unless given).
inline std::string joinLines(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
    std::string text;
    for (const std::string& line : lines) text += line + eol;
    return text;
}

inline std::string issSet() { return joinLines({kIssName, kIssLine1, kIssLine2}); }
inline std::string himawariSet() { return joinLines({kHimawariName, kHimawariLine1, kHimawariLine2}); }

// A folder of its own under the system's temporary folder.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-catalog-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `bytes` unchanged into the file `name` of the folder.
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};

}  // namespace velmora::test
