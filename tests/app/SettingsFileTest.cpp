// velmora.conf on disk: what it reads back, which files count as damaged, and
// that a program killed while writing leaves the old file or the new one.
#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QVariantMap>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "app/SettingsFile.h"
#include "platform/FileError.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::TempFolder;

// Texts that INI needs to quote or escape come back as they were written.
TEST(SettingsFile, TextsComeBackAsWritten) {
    TempFolder folder;
    // The values hold what INI syntax would otherwise swallow or split: blanks at either end, a
    // comma, a semicolon, quotes, an equals sign, a backslash and text beyond ASCII.
    const QVariantMap written = {
        {QStringLiteral("satellites/1/number"), QStringLiteral(" 5544")},
        {QStringLiteral("satellites/1/name"), QStringLiteral("ISS (ZARYA)             ")},
        {QStringLiteral("satellites/2/name"), QStringLiteral("A, B; \"C\" = D\\E")},
        {QStringLiteral("satellites/3/name"), QStringLiteral("みちびき２号機")},
        {QStringLiteral("satellites/size"), 3},
        {QStringLiteral("view/chkRange"), false},
        {QStringLiteral("landmark/longitude"), QStringLiteral("-141.35")},
    };
    // Nothing here creates config/velmora first, so the write has to make the folders itself.
    const auto path = folder / "config/velmora/velmora.conf";
    writeSettingsFile(path, written);
    const SettingsRead read = readSettingsFile(path);
    EXPECT_FALSE(read.damaged);
    // With equal sizes and every written key matched below, the file cannot have gained a key of
    // its own.
    ASSERT_EQ(read.values.size(), written.size());
    for (auto it = written.begin(); it != written.end(); ++it) {
        // Compared as text because an INI file holds text: the bool false and the string "false"
        // both give "false". A lost key would give an empty text, which none of the written values
        // is.
        EXPECT_EQ(read.values.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    }
    // The raw bytes are searched because reading back alone would also succeed if the writer had
    // escaped these characters.
    EXPECT_NE(folder.read("config/velmora/velmora.conf").find("みちびき２号機"), std::string::npos)
        << "the file is UTF-8 text";
}

TEST(SettingsFile, WhatCountsAsDamaged) {
    // The s suffix keeps the NULs inside the literals, which a plain C string would end at. "\x7f"
    // stands apart from "ELF" because E is a hex digit and would be read as part of the escape.
    const struct {
        const char* name;
        std::optional<std::string> bytes;  // none: no file
        bool damaged;
        // Counted for damaged files too, since what could be read is handed over beside the flag:
        // the cut file still gives its longitude, the binary one gives nothing.
        int values;
    } cases[] = {
        {"no file: a first start", std::nullopt, false, 0},
        {"empty", "", false, 0},
        {"good", "[landmark]\nlongitude=141.35\n", false, 1},
        {"cut inside a key", "[landmark]\nlongitude=141.35\nlati", true, 1},
        {"binary", "\x7f" "ELF\x02\x01\x01\0\0\0\0\xff\xfe["s, true, 0},
        {"a NUL after good lines", "[view]\ntilt=45\n\0\0\0x=1\n"s, true, 2},
        {"far too large", "[a]\n" + std::string(2 << 20, 'x') + "=1\n", true, 0},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // An empty string makes a file of zero bytes and nullopt makes none; neither counts as
        // damage.
        if (c.bytes) folder.write("velmora.conf", *c.bytes);
        const SettingsRead read = readSettingsFile(folder / "velmora.conf");
        EXPECT_EQ(read.damaged, c.damaged) << c.name;
        EXPECT_EQ(read.values.size(), c.values) << c.name;
    }
}

TEST(SettingsFile, AFolderThatCannotBeMadeFailsWithoutAFile) {
    TempFolder folder;
    // A plain file under the folder's name stops root as well, which permissions would not.
    folder.write("config/velmora", "a file where the folder should be");
    EXPECT_THROW(writeSettingsFile(folder / "config/velmora/velmora.conf", {{QStringLiteral("view/tilt"), 5}}),
                 FileError);
    EXPECT_EQ(folder.read("config/velmora"), "a file where the folder should be");
}

// A read-only settings folder: the write fails and the old file stays whole.
// Root writes into any folder, so as root the write runs in a child process
// that first becomes the ordinary user "nobody".
TEST(SettingsFile, AReadOnlyFolderKeepsTheOldFile) {
    TempFolder folder;
    const auto path = folder / "velmora/velmora.conf";
    writeSettingsFile(path, {{QStringLiteral("view/tilt"), 45}});
    const std::string before = folder.read("velmora/velmora.conf");
    // Execute permission for others lets the child pass through the outer folder after it has
    // given up root; without it the child would be stopped before it reached velmora.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    // No one keeps a write bit here. Creating or replacing a file needs write permission on its
    // folder, whatever the mode of the file.
    fs::permissions(folder / "velmora", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                            fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
    // Turns the outcome into a small number, 0 for a write that went through, so that it can also
    // travel as the exit status of a child.
    const auto tryWrite = [&path] {
        try {
            writeSettingsFile(path, {{QStringLiteral("view/tilt"), -45}});
        } catch (const FileError& e) {
            return e.number();
        }
        return 0;
    };
    int number = 0;
    if (::geteuid() != 0) {
        number = tryWrite();
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The groups go before the user, because after setuid the process may no longer change
            // them. 99 marks a failed switch, and _exit keeps the child from running the exit
            // handlers it shares with the test program.
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
            ::_exit(tryWrite());
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 99) << "could not become an ordinary user";
        number = WEXITSTATUS(status);
    }
    EXPECT_EQ(number, errnum::PermissionDenied);
    // An ordinary user could not delete anything from this folder later without the write bit.
    fs::permissions(folder / "velmora", fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(folder.read("velmora/velmora.conf"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "velmora"), fs::directory_iterator()), 1)
        << "no temporary file is left";
}

// A writer process killed at random moments, again and again: every time the
// file reads whole, as one of the two versions the writer alternates between.
TEST(SettingsFile, AKillDuringTheWriteLeavesTheOldOrTheNewFile) {
    TempFolder folder;
    const auto path = folder / "velmora.conf";
    // Builds 201 keys. Each of the 200 texts is forty times a for version 0 or b for version 1, so
    // a mixture of both versions shows at the first wrong key.
    const auto version = [](int n) {
        QVariantMap values;
        for (int i = 0; i < 200; ++i) {
            values.insert(QStringLiteral("group%1/key%2").arg(i % 7).arg(i), QString(40, QChar(u'a' + n)));
        }
        values.insert(QStringLiteral("version"), n);
        return values;
    };
    const QVariantMap versions[2] = {version(0), version(1)};
    // A kill before the writer's first write is done must still find a whole file.
    writeSettingsFile(path, versions[0]);
    // The seed is fixed, so the delays repeat from run to run, though the point a kill hits still
    // varies with the scheduling.
    std::mt19937 random(32);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The loop has no exit, so the child does not run on into the checks below. It writes
            // version 1 first, then 1 - n alternates 0, 1, 0.
            for (int n = 1;; n = 1 - n) writeSettingsFile(path, versions[n]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(writer, SIGKILL);
        // The wait makes sure the writer is gone before the file is read; kill alone only sends
        // the signal.
        int status = 0;
        ::waitpid(writer, &status, 0);
        const SettingsRead read = readSettingsFile(path);
        ASSERT_FALSE(read.damaged) << "round " << round;
        // A missing version key also gives 0 here, but the comparison below then finds "" where
        // "0" should be.
        const int n = read.values.value(QStringLiteral("version")).toInt();
        ASSERT_TRUE(n == 0 || n == 1) << "round " << round;
        ASSERT_EQ(read.values.size(), versions[n].size()) << "round " << round;
        for (auto it = versions[n].begin(); it != versions[n].end(); ++it) {
            ASSERT_EQ(read.values.value(it.key()).toString(), it.value().toString()) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace velmora
