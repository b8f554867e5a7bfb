/*
 * Checks which folder chooseProgramFolder settles on, and what it leaves on disk. The folder of
 * the executable is kept when it has the data and can be written. Otherwise the user folder is
 * made and filled from shipped data if there is some. Tests build a small tree in a TempFolder,
 * make one call, then compare the returned folder, the problem text or the files.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "TempFolder.h"
#include "app/ProgramFolder.h"

namespace velmora {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// A program folder as the build leaves it: data files and the tools.
void shipInto(const TempFolder& root, const std::string& dir) {
    root.write(dir + "/planets2.csv", "shipped mesh");
    root.write(dir + "/TLE.txt", "shipped presets");
    root.write(dir + "/w_map_605_301_w.jpg", "jpeg");
    root.write(dir + "/netpull", "tool");
    root.write(dir + "/dim.csv", "a leftover manifest");
}

TEST(chooseProgramFolder, UsesTheExecutableFolderWhenItHoldsTheDataAndIsWritable) {
    TempFolder root;
    shipInto(root, "bin");
    ProgramFolderChoice choice = chooseProgramFolder(root / "bin", root / "user");
    EXPECT_EQ(choice.folder, root / "bin");
    EXPECT_TRUE(choice.problem.empty());
    EXPECT_FALSE(fs::exists(root / "user"));
}

TEST(chooseProgramFolder, SeedsTheUserFolderFromAnInstalledProgram) {
    TempFolder root;
    // The call is given only root/bin and root/user, so the data must be found in bin's sibling
    // share/velmora.
    shipInto(root, "share/velmora");
    fs::create_directories(root / "bin");
    // Written before the call: seeding may add missing files but must not replace this one.
    root.write("user/TLE.txt", "the user's own");
    ProgramFolderChoice choice = chooseProgramFolder(root / "bin", root / "user");
    EXPECT_EQ(choice.folder, root / "user");
    EXPECT_TRUE(choice.problem.empty()) << choice.problem;
    EXPECT_EQ(root.read("user/planets2.csv"), "shipped mesh");
    EXPECT_EQ(root.read("user/w_map_605_301_w.jpg"), "jpeg");
    EXPECT_EQ(root.read("user/TLE.txt"), "the user's own");
    // Only data is seeded; the tool and the leftover manifest stay behind.
    EXPECT_FALSE(fs::exists(root / "user/netpull"));
    EXPECT_FALSE(fs::exists(root / "user/dim.csv"));
}

TEST(chooseProgramFolder, SeedsFromAReadOnlyExecutableFolder) {
    // Permission bits do not stop root, so the folder would still count as writable.
    if (::geteuid() == 0) GTEST_SKIP() << "root can write every folder";
    TempFolder root;
    shipInto(root, "bin");
    // Read and execute remain, so the files can still be listed and copied out.
    fs::permissions(root / "bin", fs::perms::owner_read | fs::perms::owner_exec);
    ProgramFolderChoice choice = chooseProgramFolder(root / "bin", root / "user/deeper");
    EXPECT_EQ(choice.folder, root / "user/deeper");
    EXPECT_EQ(root.read("user/deeper/planets2.csv"), "shipped mesh");
}

TEST(chooseProgramFolder, WithoutShippedDataUsesAnEmptyUserFolder) {
    TempFolder root;
    fs::create_directories(root / "bin");
    ProgramFolderChoice choice = chooseProgramFolder(root / "bin", root / "user");
    EXPECT_EQ(choice.folder, root / "user");
    EXPECT_TRUE(fs::is_directory(root / "user"));
}

TEST(chooseProgramFolder, ReportsAUserFolderThatCannotBeMade) {
    TempFolder root;
    fs::create_directories(root / "bin");
    // A regular file as parent makes creating the folder fail even for root, so no skip is needed.
    root.write("blocker", "a file where a folder should be");
    ProgramFolderChoice choice = chooseProgramFolder(root / "bin", root / "blocker/user");
    EXPECT_FALSE(choice.problem.empty());
}

}  // namespace
}  // namespace velmora
