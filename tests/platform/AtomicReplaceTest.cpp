// Replacing files as a whole or not at all: the options (the old file's
// rights, the .bak copy), files replaced together, and what a killed run
// left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/AtomicReplace.h"
#include "platform/FileError.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test works in a folder of its own: SetUp empties and creates it, TearDown deletes it with
// whatever the test left there.
class ReplaceFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        // Ids get reused, so a folder of this name may survive from a killed run; that is why it
        // is removed before it is created.
        folder_ = fs::temp_directory_path() / ("velmora-atomic-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    mode_t rightsOf(const fs::path& path) {
        // The empty braces zero the struct, so a failed stat gives rights of 0 besides the
        // reported failure.
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        // st_mode also holds the file type; the mask keeps the permission, set-id and sticky bits.
        return info.st_mode & 07777;
    }
    fs::path folder_;
};

TEST_F(ReplaceFolder, OptionsDecideTheRightsAndTheBackup) {
    const struct {
        const char* name;
        ReplaceOptions options;
        bool oldFile;
        mode_t rights;
        bool backup;
    } cases[] = {
        {"plain over an old file", {}, true, 0644, false},
        {"old file's rights", {.keepMode = true}, true, 0600, false},
        {"old file's rights, no old file", {.keepMode = true}, false, 0644, false},
        {"backup", {.keepBackup = true}, true, 0644, true},
        {"backup, no old file", {.keepBackup = true}, false, 0644, false},
    };
    // A new file gets 0666 less the umask, so 022 gives the 0644 expected above whatever the
    // caller's setting was. The umask belongs to the whole process, hence the reset after the
    // loop.
    const mode_t previous = ::umask(022);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder_ / "x.txt";
        // The cases share one file name, so a file or backup of the previous case would spoil the
        // "no old file" cases. Removing a missing file is no error.
        fs::remove(file);
        fs::remove(file.string() + ".bak");
        if (c.oldFile) {
            std::ofstream(file, std::ios::binary) << "old";
            // 0600 differs from the 0644 of a new file, so the result shows whose rights were
            // taken.
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        }
        replaceFile(file, "new", c.options);
        EXPECT_EQ(readFile(file), "new");
        EXPECT_EQ(rightsOf(file), c.rights);
        EXPECT_EQ(fs::exists(file.string() + ".bak"), c.backup);
        if (c.backup) {
            EXPECT_EQ(readFile(file.string() + ".bak"), "old");
        }
    }
    ::umask(previous);
}

TEST_F(ReplaceFolder, KeepsBackupsAndPutsEverythingBackOnFailure) {
    std::ofstream(folder_ / "a.txt", std::ios::binary) << "old a";
    std::ofstream(folder_ / "b.txt", std::ios::binary) << "old b";
    replaceFilesKeepingBackups({{folder_ / "a.txt", "new a"}, {folder_ / "b.txt", "new b"}});
    EXPECT_EQ(readFile(folder_ / "a.txt"), "new a");
    EXPECT_EQ(readFile(folder_ / "b.txt"), "new b");
    EXPECT_EQ(readFile(folder_ / "a.txt.bak"), "old a");
    EXPECT_EQ(readFile(folder_ / "b.txt.bak"), "old b");

    // The second file cannot be replaced (a folder stands in its place, so
    // not even its backup can be made): the first stays as it was.
    fs::create_directories(folder_ / "c.txt");
    // With something inside, the folder cannot be deleted by a plain remove, which does delete an
    // empty folder.
    std::ofstream(folder_ / "c.txt" / "inside", std::ios::binary) << "x";
    try {
        replaceFilesKeepingBackups({{folder_ / "a.txt", "newer a"}, {folder_ / "c.txt", "c"}});
        ADD_FAILURE() << "a folder was replaced";
    } catch (const FileError& e) {
        EXPECT_EQ(e.step(), FileStep::KeepBackup);
        EXPECT_EQ(e.path(), (folder_ / "c.txt").string());
    }
    // "new a" comes from the first, successful call; "newer a" here would mean that the failed
    // call had kept half of its work.
    EXPECT_EQ(readFile(folder_ / "a.txt"), "new a");
    // Temporary files have names that begin with a dot, and the iterator lists such names too.
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << "temporary file left: " << entry.path();
    }
}

// Only a temporary file of this very name over ten minutes old goes.
TEST_F(ReplaceFolder, ReplacingRemovesStaleTemporariesOnly) {
    // The names pair the target's name with a suffix of six characters: ab12CDE has seven and
    // .y.txt belongs to another target, so both stay despite their age. 11 minutes and 1 minute
    // lie on either side of the limit.
    const struct {
        const char* name;
        std::chrono::minutes age;
        bool removed;
    } cases[] = {
        {".x.txt.ab12CD", std::chrono::minutes(11), true},
        {".x.txt.ab12CE", std::chrono::minutes(1), false},
        {".x.txt.ab12CDE", std::chrono::minutes(11), false},
        {".y.txt.ab12CD", std::chrono::minutes(11), false},
    };
    for (const auto& c : cases) {
        std::ofstream(folder_ / c.name) << "left";
        // Writing sets the time to now, so the file is dated back afterwards; the unnamed stream
        // above is already closed by then.
        fs::last_write_time(folder_ / c.name, fs::file_time_type::clock::now() - c.age);
    }
    replaceFile(folder_ / "x.txt", "new");
    for (const auto& c : cases) EXPECT_EQ(fs::exists(folder_ / c.name), !c.removed) << c.name;
}

}  // namespace
}  // namespace velmora
