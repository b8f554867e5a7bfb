// Replacing a file so that a reader sees either the old file or the whole new
// one: the bytes go into a temporary file beside the target (same folder, so
// the rename stays on one file system), reach the disk, and the temporary
// file is renamed over the target; then the folder's entry reaches the disk.
// When anything fails, the target is as it was and the temporary file is
// gone. Failures throw FileError with the step, errno and path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FileError.h"

namespace velmora {

struct ReplaceOptions {
    // The new file gets the old file's permissions; otherwise (and when there
    // is no old file) it gets those of any new file (0666 less the umask).
    bool keepMode = false;
    // The old file stays as <name>.bak (a second name of it, or a copy).
    bool keepBackup = false;
};

// One replacement in progress: write() the new bytes, then commit(). Without
// commit() the destructor removes the temporary file and the target stays.
class AtomicReplace {
public:
    explicit AtomicReplace(std::filesystem::path target, ReplaceOptions options = {});
    ~AtomicReplace();
    AtomicReplace(const AtomicReplace&) = delete;
    AtomicReplace& operator=(const AtomicReplace&) = delete;

    void write(std::string_view bytes);
    // Everything written reaches the disk and the temporary file is closed;
    // commit() does this itself when it has not been done.
    void finishWriting();
    // Keeps the backup when asked, renames the temporary file over the target
    // and syncs the folder.
    void commit();

    const std::filesystem::path& target() const { return target_; }

private:
    void flushBuffer();
    std::filesystem::path target_;
    ReplaceOptions options_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::string buffer_;
    bool committed_ = false;
};

// Replaces `path` by `bytes` in one go.
void replaceFile(const std::filesystem::path& path, std::string_view bytes, ReplaceOptions options = {});

// Replaces every file of `files` (path, new bytes) together, keeping each old
// file as <name>.bak and each old file's permissions: all temporary files are
// written first, then renamed into place. When anything fails, every file is
// as it was before byte for byte.
void replaceFilesKeepingBackups(const std::vector<std::pair<std::filesystem::path, std::string>>& files);

// Removes the temporary files of `path` ("." + its name + "." and six
// characters, beside it) that a run killed while writing left behind. Only
// those over ten minutes old go: a run writing now finishes its file within
// seconds of creating it. Every replacement does this before it starts.
void removeStaleTemporaries(const std::filesystem::path& path);

}  // namespace velmora
