/*
 * Runs the text reader and writer on byte strings and on real files: fields are split and decoded
 * from CP932 on the way in, quoted and encoded on the way out, and failures arrive as a FileError
 * with a number. Parsing is tested from memory, while tests that touch the disk get a fresh folder
 * from a fixture. The replacement tests compare the folder's names and the old file's bytes with
 * what is expected, so leftovers and half-written files show up. Some tests change the umask, time
 * zone or file-size limit of the whole process, so tests must not run in parallel threads.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/TextFile.h"

namespace velmora {
namespace {

// Reads every field of `bytes` until the end.
std::vector<std::string> allFields(const std::string& bytes) {
    // The end is tested before each read, because reading there throws. A line end after the last
    // field adds no empty field.
    TextReader reader = TextReader::fromBytes(bytes);
    std::vector<std::string> fields;
    while (!reader.atEnd()) fields.push_back(reader.readField());
    return fields;
}

struct FieldCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> expected;
};

TEST(TextReader, FieldRules) {
    // CR LF counts as one line end; taken as two, it would add an empty field after "b" in the
    // first case. In "a,\r\nb" the comma opens a field that the line end closes at once, hence the
    // empty text between "a" and "b". After a closing quote everything up to the next comma or
    // line end is skipped.
    const FieldCase cases[] = {
        {"commas and CR LF", "a,b\r\nc\r\n", {"a", "b", "c"}},
        {"LF only", "a\nb\n", {"a", "b"}},
        {"CR only", "a\rb\r", {"a", "b"}},
        {"no line end after the last line", "a\r\nb", {"a", "b"}},
        {"leading blanks skipped, inner kept", "   x y,  z\r\n", {"x y", "z"}},
        {"quoted field keeps commas", "\"a,b\",c\r\n", {"a,b", "c"}},
        {"text after the closing quote is dropped", "\"ab\"cd,e\r\n", {"ab", "e"}},
        {"blank line reads as empty field", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"empty quoted field", "\"\",\"x\"\r\n", {"", "x"}},
        {"unterminated quote runs to the end", "\"abc", {"abc"}},
        {"comma at line end gives an empty field", "a,\r\nb\r\n", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(allFields(c.bytes), c.expected) << c.name;
    }
}

TEST(TextReader, ReadingPastTheEndIsError62) {
    TextReader reader = TextReader::fromBytes("only\r\n");
    EXPECT_EQ(reader.readField(), "only");
    EXPECT_TRUE(reader.atEnd());
    try {
        reader.readField();
        FAIL() << "no error past the end";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), errnum::InputPastEnd);
    }
}

TEST(FileError, GenericMessageCarriesTheNumber) {
    // The first call passes the bare number, the second a named constant, which also pins
    // FileNotFound to 53.
    EXPECT_EQ(errorOccurredMessage(62), "ｴﾗｰが発生しました。(ｺｰﾄﾞ 62)");
    EXPECT_EQ(errorOccurredMessage(errnum::FileNotFound), "ｴﾗｰが発生しました。(ｺｰﾄﾞ 53)");
}

TEST(FileError, NumbersForTheSystemsErrors) {
    // Several system errors share a number: a read-only file system counts as denied, a used-up
    // quota as a full disk.
    const struct { const char* name; int err; int number; } cases[] = {
        {"missing", ENOENT, errnum::FileNotFound},
        {"denied", EACCES, errnum::PermissionDenied},
        {"read-only file system", EROFS, errnum::PermissionDenied},
        {"not a folder on the way", ENOTDIR, errnum::PathNotFound},
        {"disk full", ENOSPC, errnum::DiskFull},
        {"quota used up", EDQUOT, errnum::DiskFull},
        {"a folder where a file should be", EISDIR, errnum::PathFileAccess},
        {"input/output error", EIO, errnum::PathFileAccess},
    };
    for (const auto& c : cases) EXPECT_EQ(errorNumberFromErrno(c.err), c.number) << c.name;
}

TEST(TextReader, OnlyBlankLinesLeft) {
    // Once "a" is read, an empty line and a line with one blank remain. They count as blank, yet
    // they are still unread, so atEnd() stays false: looking ahead must not consume them.
    TextReader reader = TextReader::fromBytes("a\n\n \r\n");
    EXPECT_FALSE(reader.onlyBlankLinesLeft());
    reader.readField();
    EXPECT_TRUE(reader.onlyBlankLinesLeft());
    EXPECT_FALSE(reader.atEnd());
}

// The second byte of a kanji can be an ASCII value, here 0x71, so bytes must be taken in pairs;
// the half-width katakana is a single byte.
TEST(TextReader, DecodesCp932) {
    // "衛星" in Shift_JIS, then a half-width katakana "ｴ".
    EXPECT_EQ(allFields("\x89\x71\x90\xAF,\xB4\r\n"), (std::vector<std::string>{"衛星", "ｴ"}));
}

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's final name into this array, so it cannot be a string
        // literal; folder_ takes a copy before the array goes away.
        char pattern[] = "/tmp/velmora-textfile-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    // Reads the raw bytes, so tests see line ends and CP932 codes as they are on disk.
    static std::string slurp(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string folder_;
};

TEST_F(TempFolder, MissingFileIsError53) {
    try {
        TextReader reader(path("missing.txt"));
        FAIL() << "opened a missing file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), errnum::FileNotFound);
    }
}

TEST_F(TempFolder, WriterInMissingFolderFails) {
    try {
        TextWriter writer(path("no/such/folder.csv"));
        FAIL() << "created a file in a missing folder";
    } catch (const FileError& e) {
        // The system gives ENOENT for a missing folder on the way as well as for a missing file,
        // so the number is the same.
        EXPECT_EQ(e.number(), errnum::FileNotFound);
    }
}

TEST_F(TempFolder, WriterUsesCrLfQuotesAndCp932) {
    {
        TextWriter writer(path("out.csv"));
        writer.writeQuotedFields({"日時  2022/7/20 9:5:3"});
        writer.writeQuotedFields({""});
        writer.writeQuotedFields({"", "ISS (ZARY"});
        writer.writeLine("plain");
        writer.close();
    }
    // writeQuotedFields puts quotes around even an empty field, writeLine adds none, and both end
    // the line with CR LF. The blanks after \x9E also end the hex escape, which would otherwise
    // run on into the digits of the year.
    std::string expected = "\"\x93\xFA\x8E\x9E  2022/7/20 9:5:3\"\r\n\"\"\r\n\"\",\"ISS (ZARY\"\r\nplain\r\n";
    EXPECT_EQ(slurp(path("out.csv")), expected);
    // And the reader gets the texts back.
    TextReader reader(path("out.csv"));
    EXPECT_EQ(reader.readField(), "日時  2022/7/20 9:5:3");
}

TEST_F(TempFolder, DeleteFileReportsOutcome) {
    { TextWriter writer(path("dim.csv")); }
    EXPECT_TRUE(deleteFile(path("dim.csv")));
    // A file that is already gone gives false, not an exception.
    EXPECT_FALSE(deleteFile(path("dim.csv")));
}

TEST_F(TempFolder, LastModifiedIsJapanTimeWhateverTheZone) {
    { TextWriter writer(path("TLE_comp.txt")); }
    // 2022-07-20 00:30:00 UT is 09:30 JST on the same day.
    struct timespec times[2];
    // Sets both the access time and the modification time, which is the second entry.
    times[0].tv_sec = times[1].tv_sec = 1658277000;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ASSERT_EQ(utimensat(AT_FDCWD, path("TLE_comp.txt").c_str(), times, 0), 0);
    // Local time in New York would be 20:30 on 19 July, so a result that followed TZ would differ
    // in hour and day.
    for (const char* zone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ value at once.
        tzset();
        EXPECT_EQ(lastModifiedText(path("TLE_comp.txt")).value_or(""), "2022/07/20 09:30:00") << zone;
    }
    unsetenv("TZ");
    tzset();
    EXPECT_FALSE(lastModifiedText(path("missing")).has_value());
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives no fixed order, so the names are sorted to make lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

void writeTwoLines(TextWriter& writer) {
    writer.writeQuotedFields({"日時  2022/7/20 9:5:3"});
    writer.writeLine("plain");
}

TEST_F(TempFolder, ReplacedFileHoldsTheNewLinesAndNothingIsLeftBeside) {
    // The old content is longer than the new, so writing over it without cutting it off would
    // leave a visible tail.
    std::ofstream(path("table.csv"), std::ios::binary) << "an older and much longer content\r\n";
    replaceTextFile(path("table.csv"), writeTwoLines);
    EXPECT_EQ(slurp(path("table.csv")), "\"\x93\xFA\x8E\x9E  2022/7/20 9:5:3\"\r\nplain\r\n");
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"table.csv"});
}

// A new file gets the rights any new file gets (0666 less the umask), not the
// owner-only rights of a private temporary file.
TEST_F(TempFolder, ReplacedFileHasTheRightsOfANewFile) {
    // The umask is put back before the first ASSERT, which could otherwise leave the test with 022
    // still set.
    const mode_t previous = ::umask(022);
    replaceTextFile(path("table.csv"), writeTwoLines);
    ::umask(previous);
    struct stat info {};
    ASSERT_EQ(::stat(path("table.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// Each failure leaves the old file (or no file) and no temporary file.
TEST_F(TempFolder, FailedReplaceLeavesTheOldFileAlone) {
    const struct {
        const char* name;
        const char* target;
        std::function<void(TextWriter&)> writeLines;
        int number;
    } cases[] = {
        {"the writing stops half-way", "table.csv",
         [](TextWriter& writer) {
             // One line goes out first, so the failure meets a file already begun; the callback's
             // own error number must reach the caller.
             writer.writeLine("first line");
             throw FileError(errnum::PathFileAccess);
         },
         errnum::PathFileAccess},
        {"a folder has the file's name", "folder.csv", writeTwoLines, errnum::PathFileAccess},
        {"the folder is missing", "gone/table.csv", writeTwoLines, errnum::FileNotFound},
    };
    const std::string old = "old content\r\n";
    std::ofstream(path("table.csv"), std::ios::binary) << old;
    std::filesystem::create_directory(path("folder.csv"));
    // Taken once, after both the file and the folder exist, since each case must leave the same
    // names behind.
    const std::vector<std::string> before = namesIn(folder_);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            replaceTextFile(path(c.target), c.writeLines);
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.number(), c.number);
        }
        EXPECT_EQ(namesIn(folder_), before);
        EXPECT_EQ(slurp(path("table.csv")), old);
        // The folder must not have received the new file or a temporary one inside it.
        EXPECT_TRUE(std::filesystem::is_empty(path("folder.csv")));
    }
}

// The system refuses to write past a file-size limit as it does on a full
// disk: the write fails with the data only partly out.
TEST_F(TempFolder, WriteFailureOfTheSystemLeavesNoHalfFile) {
    std::ofstream(path("table.csv"), std::ios::binary) << "old\r\n";
    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process when a write passes the limit; when it is ignored, the
    // write returns an error instead.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    // One line is 28 characters plus CR LF, so even the first does not fit in 16 bytes. Only the
    // soft limit is lowered: the hard one stays, so the old value can be set again without special
    // rights.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The outcome is only noted here and checked after the limit is back, because test output sent
    // to a file would fall under the limit too.
    bool failed = false;
    try {
        replaceTextFile(path("table.csv"), [](TextWriter& writer) {
            for (int i = 0; i < 10; ++i) writer.writeLine("a line longer than the limit");
        });
    } catch (const FileError&) {
        failed = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(failed);
    EXPECT_EQ(slurp(path("table.csv")), "old\r\n");
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"table.csv"});
}

}  // namespace
}  // namespace velmora
