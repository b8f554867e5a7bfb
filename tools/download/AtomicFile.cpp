/*
 * Builds the new contents in a temporary file beside the target and renames it over the old one,
 * so the swap stays within one folder. A single file goes straight from temporary to rename. A
 * group takes three passes: write the temporaries, keep the backups, then rename one by one. The
 * first two passes leave the targets' contents alone, so a failure there only needs the
 * temporaries removed; a failure in the last one also has to put back the files already renamed.
 */
#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

namespace velmora::download {

namespace fs = std::filesystem;

namespace {

// A run that crashed left its temporary file at least this long ago.
constexpr auto kStaleAfter = std::chrono::minutes(10);

std::string failure(const fs::path& path, const char* what, int err) {
    return path.filename().string() + ": " + what + ": " + std::strerror(err);
}

// "." + the file's name + "."; mkstemp adds six characters.
std::string temporaryPrefix(const fs::path& path) { return "." + path.filename().string() + "."; }

// Writes a temporary file beside `path`, with the old file's permissions (or
// the usual ones for a new file); returns its path, or empty with `problem`.
fs::path writeTemporary(const fs::path& path, std::string_view bytes, std::string& problem) {
    removeStaleTemporaries(path);
    std::string pattern = (path.parent_path() / (temporaryPrefix(path) + "XXXXXX")).string();
    // mkstemp writes the real name into pattern, which is why pattern is what gets unlinked or
    // returned below.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        problem = failure(path, "cannot create a temporary file", errno);
        return {};
    }
    struct stat old {};
    // mkstemp gives access to the owner only, so the mode is set explicitly; 07777 cuts the file
    // type out of st_mode.
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    bool ok = ::fchmod(fd, mode) == 0;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        // write may take fewer bytes than offered: if it takes 4096 of 10000, the next call starts
        // at 4096 with 5904 to go.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else written += static_cast<std::size_t>(n);
    }
    // Flushed before the caller renames, or a power loss could leave the final name on incomplete
    // data.
    ok = ok && ::fsync(fd) == 0;
    // Saved now because close may overwrite errno.
    const int err = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        problem = failure(path, "cannot write", err != 0 ? err : errno);
        ::unlink(pattern.c_str());
        return {};
    }
    return pattern;
}

// <path>.bak as a second name of the current file (a copy where links are
// not possible). A missing current file needs no backup.
bool keepBackup(const fs::path& path, std::string& problem) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;
    const fs::path backup = path.string() + ".bak";
    // link refuses an existing name, so the previous backup goes first.
    fs::remove(backup, ec);
    if (::link(path.c_str(), backup.c_str()) == 0) return true;
    fs::copy_file(path, backup, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        problem = path.filename().string() + ": cannot keep a backup: " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

void removeStaleTemporaries(const fs::path& path) {
    const std::string prefix = temporaryPrefix(path);
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For a.txt the prefix .a.txt. has 7 characters, so only names of exactly 13 that begin
        // with it match.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code ignored;
        // is_regular_file follows links, hence the separate test for a symlink.
        if (!it->is_regular_file(ignored) || it->is_symlink(ignored)) continue;
        const auto written = it->last_write_time(ignored);
        if (!ignored && now - written > kStaleAfter) fs::remove(it->path(), ignored);
    }
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes, std::string& problem) {
    const fs::path temporary = writeTemporary(path, bytes, problem);
    if (temporary.empty()) return false;
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        problem = failure(path, "cannot replace", errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool replaceFilesKeepingBackups(const std::vector<std::pair<fs::path, std::string>>& files, std::string& problem) {
    std::vector<fs::path> temporaries;
    auto removeTemporaries = [&] {
        for (const fs::path& t : temporaries) ::unlink(t.c_str());
    };
    for (const auto& [path, bytes] : files) {
        fs::path temporary = writeTemporary(path, bytes, problem);
        // writeTemporary has already removed its own failed file; the list holds only the earlier
        // ones.
        if (temporary.empty()) {
            removeTemporaries();
            return false;
        }
        temporaries.push_back(std::move(temporary));
    }
    std::vector<bool> existed;
    for (const auto& file : files) {
        std::error_code ec;
        // Noted before the renames, after which a new file could no longer be told from a replaced
        // one.
        existed.push_back(fs::exists(file.first, ec));
        if (!keepBackup(file.first, problem)) {
            removeTemporaries();
            return false;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (::rename(temporaries[i].c_str(), files[i].first.c_str()) == 0) continue;
        problem = failure(files[i].first, "cannot replace", errno);
        // Put back what was already replaced.
        for (std::size_t k = 0; k < i; ++k) {
            const fs::path& path = files[k].first;
            // Copied rather than renamed, so the .bak stays; a file that did not exist before is
            // deleted instead.
            if (existed[k]) {
                std::error_code ec;
                fs::copy_file(path.string() + ".bak", path, fs::copy_options::overwrite_existing, ec);
            } else {
                ::unlink(path.c_str());
            }
        }
        // Temporaries before i were renamed away. With three files and a failure at i = 1, file 0
        // is put back and temporaries 1 and 2 are removed.
        for (std::size_t k = i; k < temporaries.size(); ++k) ::unlink(temporaries[k].c_str());
        return false;
    }
    return true;
}

}  // namespace velmora::download
