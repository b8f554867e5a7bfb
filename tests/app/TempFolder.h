// A fresh folder under /tmp for one test, removed afterwards.
#pragma once

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utime.h>

namespace velmora::testing {

// Owns one uniquely named folder from construction to destruction. Names passed to its methods are
// relative to that folder and may contain subfolders.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-app-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a writable buffer. The pointer it
        // returns points into pattern and is copied to path_ before pattern goes away.
        char* made = ::mkdtemp(pattern.data());
        if (made == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = made;
    }
    ~TempFolder() {
        std::error_code ec;
        // Rights come first, because deleting entries needs write and execute permission on the
        // folder. The error_code forms keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Writes raw bytes (already in the file's encoding).
    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream out(path_ / name, std::ios::binary);
        out << bytes;
    }
    std::string read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

// Sets a file's last-modified time to noon JST (03:00 UT) of the given day.
inline void touchJst(const std::filesystem::path& path, int year, int month, int day) {
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = 3;
    // timegm takes the fields as UTC, so the result does not depend on the machine's time zone.
    const std::time_t when = timegm(&utc);
    const utimbuf times{when, when};
    if (::utime(path.c_str(), &times) != 0) throw std::runtime_error("utime failed");
}

}  // namespace velmora::testing
