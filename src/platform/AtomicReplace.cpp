#include "platform/AtomicReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <random>
#include <system_error>

#include "platform/FileError.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// A run that crashed left its temporary file at least this long ago.
constexpr auto kStaleAfter = std::chrono::minutes(10);
// Bytes gathered before they go to the temporary file.
constexpr std::size_t kBufferSize = 65536;
constexpr std::size_t kNameSuffixLength = 6;

// "." + the file's name + "."; the temporary file's name adds six characters.
std::string temporaryPrefix(const fs::path& path) { return "." + path.filename().string() + "."; }

fs::path folderOf(const fs::path& path) {
    return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

// errno, or EIO when a call failed without setting it.
int lastError() { return errno != 0 ? errno : EIO; }

// Creates a new, empty file with a name of its own beside `path`; returns its
// name and descriptor. 0666 less the umask: the file gets the rights of any
// new file, not the owner-only rights of a private temporary file.
std::pair<fs::path, int> createTemporaryBeside(const fs::path& path) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporaryPrefix(path);
        for (std::size_t i = 0; i < kNameSuffixLength; ++i) name += kLetters[letter(random)];
        const fs::path temporary = path.parent_path() / name;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return {temporary, fd};
        if (errno != EEXIST) throw FileError(FileStep::CreateTemporary, errno, path.string());
    }
    throw FileError(FileStep::CreateTemporary, EEXIST, path.string());
}

// <path>.bak as a second name of the current file (a copy where links are
// not possible). A missing current file needs no backup.
void keepBackup(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    const fs::path backup = path.string() + ".bak";
    fs::remove(backup, ec);
    if (::link(path.c_str(), backup.c_str()) == 0) return;
    fs::copy_file(path, backup, fs::copy_options::overwrite_existing, ec);
    if (ec) throw FileError(FileStep::KeepBackup, ec.value(), path.string());
}

// The new entry of the folder reaches the disk too. Best effort: the new file
// is already in place, and some file systems cannot sync a folder.
void syncFolder(const fs::path& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicReplace::AtomicReplace(fs::path target, ReplaceOptions options)
    : target_(std::move(target)), options_(options) {
    removeStaleTemporaries(target_);
    auto [temporary, fd] = createTemporaryBeside(target_);
    temporary_ = std::move(temporary);
    fd_ = fd;
    struct stat old {};
    if (options_.keepMode && ::stat(target_.c_str(), &old) == 0 && ::fchmod(fd_, old.st_mode & 07777) != 0) {
        const int err = lastError();
        ::close(fd_);
        ::unlink(temporary_.c_str());
        throw FileError(FileStep::Write, err, target_.string());
    }
}

AtomicReplace::~AtomicReplace() {
    if (committed_) return;
    if (fd_ >= 0) ::close(fd_);
    ::unlink(temporary_.c_str());
}

void AtomicReplace::write(std::string_view bytes) {
    buffer_.append(bytes);
    if (buffer_.size() >= kBufferSize) flushBuffer();
}

void AtomicReplace::flushBuffer() {
    if (fd_ < 0) throw FileError(FileStep::Write, EBADF, target_.string());
    std::size_t written = 0;
    while (written < buffer_.size()) {
        errno = 0;
        const ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw FileError(FileStep::Write, lastError(), target_.string());
        written += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void AtomicReplace::finishWriting() {
    if (fd_ < 0) return;
    flushBuffer();
    errno = 0;
    if (::fsync(fd_) != 0) throw FileError(FileStep::Write, lastError(), target_.string());
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw FileError(FileStep::Write, lastError(), target_.string());
}

void AtomicReplace::commit() {
    finishWriting();
    if (options_.keepBackup) keepBackup(target_);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        throw FileError(FileStep::Replace, errno, target_.string());
    }
    committed_ = true;
    syncFolder(target_);
}

void replaceFile(const fs::path& path, std::string_view bytes, ReplaceOptions options) {
    AtomicReplace file(path, options);
    file.write(bytes);
    file.commit();
}

void replaceFilesKeepingBackups(const std::vector<std::pair<fs::path, std::string>>& files) {
    const ReplaceOptions options{.keepMode = true};
    std::vector<std::unique_ptr<AtomicReplace>> replacements;
    for (const auto& [path, bytes] : files) {
        replacements.push_back(std::make_unique<AtomicReplace>(path, options));
        replacements.back()->write(bytes);
        replacements.back()->finishWriting();
    }
    std::vector<bool> existed;
    for (const auto& file : files) {
        std::error_code ec;
        existed.push_back(fs::exists(file.first, ec));
        keepBackup(file.first);
    }
    for (std::size_t i = 0; i < replacements.size(); ++i) {
        try {
            replacements[i]->commit();
        } catch (const FileError&) {
            // Put back what was already replaced.
            for (std::size_t k = 0; k < i; ++k) {
                const fs::path& path = files[k].first;
                std::error_code ec;
                if (existed[k]) {
                    fs::copy_file(path.string() + ".bak", path, fs::copy_options::overwrite_existing, ec);
                } else {
                    fs::remove(path, ec);
                }
            }
            throw;
        }
    }
}

void removeStaleTemporaries(const fs::path& path) {
    const std::string prefix = temporaryPrefix(path);
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kNameSuffixLength || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code ignored;
        if (!it->is_regular_file(ignored) || it->is_symlink(ignored)) continue;
        const auto written = it->last_write_time(ignored);
        if (!ignored && now - written > kStaleAfter) fs::remove(it->path(), ignored);
    }
}

}  // namespace velmora
