// netpull and elemsync run as programs in a program folder of their own,
// fetching from a server on 127.0.0.1 that the sources file points them to.
// (elemsync's work also as a function, where a test sets short limits).
// After every failure both element files must be exactly as before.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ElementRefresh.h"
#include "ElementTextFixture.h"
#include "LoopbackHttpServer.h"
#include "RunProgram.h"
#include "platform/TextFile.h"

namespace velmora::download {
namespace {

namespace fs = std::filesystem;
using testing::HttpAnswer;
using testing::RunResult;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

constexpr const char* kOmmHeader =
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
    "MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
    "MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n";
// One object already in the element text (left out) and one six-digit object.
const std::string kSupplement = std::string(kOmmHeader) +
    "SAT 10000,1998-067A,2026-08-21T12:47:44.000000,15.49551867,.0007673,51.6331,336.6713,69.9303,"
    "290.2511,0,U,10000,999,58188,.00016558,.00008864,0\r\n"
    "STARLINK-99001,2026-150B,2026-08-21T12:00:00.000000,15.05512345,.0001234,53.0512,123.4567,90.1234,"
    "270.5678,0,U,270123,999,1234,.00012345,.00001234,0\r\n";

class DownloadTools : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("velmora-tools-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        // The old files: a complete file and a preset file of two sets, one
        // of which the download refreshes.
        oldComplete_ = crlf(testing::catalogueText(3, 500));
        oldPreset_ = crlf(testing::elementSetText("SAT 10005", 10005, "26001.00000000") +
                          testing::elementSetText("NOT IN THE DOWNLOAD", 77777, "26001.00000000"));
        write("TLE_comp.txt", oldComplete_);
        write("TLE.txt", oldPreset_);
        write("velmora-sources.txt", "# the test's own server\ncomplete=" + server_.url("/active.tle") +
                                         "\nsupplement=" + server_.url("/active.csv") + "\n");
        // 200 sets; the newest epoch is 16 December 2026, 16:48 UT (17th in Japan).
        complete_ = testing::catalogueText(200, 10000, 7, "26350.70000000");
        server_.answer("/active.tle", {200, complete_, {}, HttpAnswer::Kind::Normal, "\"a1\""});
        server_.answer("/active.csv", {200, kSupplement, {}, HttpAnswer::Kind::Normal, {}});
    }
    void TearDown() override { fs::remove_all(folder_); }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    RunResult run(const char* program, std::vector<std::string> args) {
        return testing::runProgram(program, std::move(args), fs::temp_directory_path(), folder_);
    }
    void expectElementFilesUntouched(const std::string& why) {
        EXPECT_EQ(readFile(folder_ / "TLE_comp.txt"), oldComplete_) << why;
        EXPECT_EQ(readFile(folder_ / "TLE.txt"), oldPreset_) << why;
        EXPECT_FALSE(fs::exists(folder_ / "TLE_comp.txt.bak")) << why;
    }

    testing::LoopbackHttpServer server_;
    fs::path folder_;
    std::string oldComplete_, oldPreset_, complete_;
};

TEST_F(DownloadTools, NetpullWritesTheManifestWithTheNewestEpochDate) {
    const RunResult r = run(NETPULL_PATH, {"dim.csv"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(folder_ / "dim.csv"), utf8ToCp932("\"人工衛星の軌道要素(TLE)\",2026/12/17\r\n"));
    EXPECT_EQ(server_.requestsFor("/active.tle"), 1);
    EXPECT_EQ(server_.requestsFor("/active.csv"), 0);  // the manifest needs only the complete data

    // A release source adds the version record.
    write("velmora-sources.txt", "complete=" + server_.url("/active.tle") + "\nrelease=" + server_.url("/release") +
                                     "\nmirror=x\n");
    server_.answer("/release", {200, "3.9\n", {}, HttpAnswer::Kind::Normal, {}});
    fs::remove(folder_ / "dim.csv");
    EXPECT_EQ(run(NETPULL_PATH, {"dim.csv"}).exitCode, 0);
    EXPECT_EQ(readFile(folder_ / "dim.csv"),
              utf8ToCp932("\"人工衛星の軌道要素(TLE)\",2026/12/17\r\n\"人工衛星の軌道(velmora)\",3.9\r\n"));
    // Within two hours of the first run the complete data came from the cache.
    EXPECT_EQ(server_.requestsFor("/active.tle"), 1);
    EXPECT_NE(readFile(folder_ / "netpull.log").find("unknown key \"mirror\""), std::string::npos);
}

TEST_F(DownloadTools, NetpullWritesNothingOnFailureAndLogsWhy) {
    struct Case {
        const char* name;
        HttpAnswer answer;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"404", {404, "gone", {}, HttpAnswer::Kind::Normal, {}}, "HTTP 404"},
        {"500", {500, "oops", {}, HttpAnswer::Kind::Normal, {}}, "HTTP 500"},
        {"HTML with 200", {200, "<html><body>maintenance</body></html>\n", {}, HttpAnswer::Kind::Normal, {}},
         "no element set"},
        {"body shorter than announced", {200, complete_, {}, HttpAnswer::Kind::ShortBody, {}}, "before the whole"},
    };
    for (const Case& c : cases) {
        server_.answer("/active.tle", c.answer);
        write("dim.csv", "\"left from an earlier run\",2026/12/01\r\n");
        const RunResult r = run(NETPULL_PATH, {"dim.csv"});
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_FALSE(fs::exists(folder_ / "dim.csv")) << c.name;
        const std::string log = readFile(folder_ / "netpull.log");
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << "\n" << log;
        EXPECT_NE(log.find("no manifest written"), std::string::npos) << c.name;
        fs::remove(folder_ / "netpull.log");
    }
    // Only a bare file name is written to.
    EXPECT_EQ(run(NETPULL_PATH, {"../dim.csv"}).exitCode, 2);
    EXPECT_EQ(run(NETPULL_PATH, {}).exitCode, 2);
}

// netpull on a full disk: a 64 KiB tmpfs of the test's own, mounted in a
// mount namespace of its own (which needs root) and filled before the run,
// with the log of an earlier run in it. The file and "disk full" go to
// standard error and to the log, and the exit status says that the manifest
// could not be written, not that the data could not be fetched.
TEST_F(DownloadTools, NetpullOnAFullDiskSaysSo) {
    if (::geteuid() != 0) GTEST_SKIP() << "a private tmpfs needs root (unshare -m); CI runs as root";
    const fs::path small = folder_ / "small";
    fs::create_directories(small);
    const fs::path after = folder_ / "after.log";  // the log as the run left it, copied out of the namespace
    const std::string script =
        "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 90\n"
        "cp \"$2/velmora-sources.txt\" \"$1/\"\n"
        "printf '2026/12/01 07:00:00 netpull: an earlier run\\n' > \"$1/netpull.log\"\n"
        "dd if=/dev/zero of=\"$1/filler\" bs=1k count=100 2>/dev/null\n"
        "cd \"$1\" && \"$3\" dim.csv\n"
        "status=$?\n"
        "cp \"$1/netpull.log\" \"$4\" && ls -A \"$1\" > \"$4.list\"\n"
        "exit $status\n";
    const RunResult r = testing::runProgram(
        "/usr/bin/unshare", {"-m", "sh", "-c", script, "sh", small.string(), folder_.string(), NETPULL_PATH,
                             after.string()},
        fs::temp_directory_path());
    if (!fs::exists(after.string() + ".list")) GTEST_SKIP() << "no mount namespace or tmpfs here: " << r.err;
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "netpull: dim.csv: cannot write: disk full; no manifest written\n");
    const std::string log = readFile(after);
    EXPECT_EQ(log.rfind("2026/12/01 07:00:00 netpull: an earlier run\n", 0), 0u) << log;
    EXPECT_NE(log.find(" netpull: dim.csv: cannot write: disk full; no manifest written\n"), std::string::npos) << log;
    EXPECT_EQ(readFile(after.string() + ".list").find("dim.csv"), std::string::npos) << "no manifest, no part of one";
}

TEST_F(DownloadTools, ElemsyncReplacesTheFilesKeepingBackups) {
    const RunResult r = run(ELEMSYNC_PATH, {"--no-restart"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "201 sets written, 0 dropped, 1 supplement sets added (0 rows skipped), 1 preset sets refreshed\n");

    const std::string written = readFile(folder_ / "TLE_comp.txt");
    EXPECT_EQ(written.substr(0, crlf(complete_).size()), crlf(complete_));
    EXPECT_EQ(written.substr(crlf(complete_).size()),
              "STARLINK-99001\r\n"
              "1 T0123U 26150B   26233.50000000  .00001234  00000+0  12345-3 0  9998\r\n"
              "2 T0123  53.0512 123.4567 0001234  90.1234 270.5678 15.05512345 12347\r\n");
    // The preset file keeps its sets and names; the one the download has gets its lines.
    const std::string fresh10005 = crlf(testing::elementSetText("SAT 10005", 10005));
    EXPECT_EQ(readFile(folder_ / "TLE.txt"),
              fresh10005 + oldPreset_.substr(fresh10005.size()));
    EXPECT_EQ(readFile(folder_ / "TLE_comp.txt.bak"), oldComplete_);
    EXPECT_EQ(readFile(folder_ / "TLE.txt.bak"), oldPreset_);
}

TEST_F(DownloadTools, ElemsyncLeavesAMissingPresetFileMissing) {
    fs::remove(folder_ / "TLE.txt");
    const RunResult r = run(ELEMSYNC_PATH, {"--no-restart"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(", 0 preset sets refreshed"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(folder_ / "TLE.txt"));
    EXPECT_FALSE(fs::exists(folder_ / "TLE.txt.bak"));
    EXPECT_EQ(readFile(folder_ / "TLE_comp.txt.bak"), oldComplete_);
}

TEST_F(DownloadTools, ElemsyncDropsAFewBadSetsAndCountsThem) {
    server_.answer("/active.tle", {200, testing::withBadChecksum(testing::withBadChecksum(complete_, 3, 1), 90, 2),
                                   {}, HttpAnswer::Kind::Normal, {}});
    const RunResult r = run(ELEMSYNC_PATH, {"--no-restart"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 34), "199 sets written, 2 dropped, 1 sup");
    EXPECT_EQ(readFile(folder_ / "TLE_comp.txt").find("SAT 10003 "), std::string::npos);
}

TEST_F(DownloadTools, ElemsyncLeavesBothFilesUntouchedOnAnyFailure) {
    struct Case {
        const char* name;
        const char* path;
        HttpAnswer answer;
        const char* reason;  // on standard error
    };
    const std::vector<Case> cases = {
        {"404", "/active.tle", {404, "gone", {}, HttpAnswer::Kind::Normal, {}}, "HTTP 404"},
        {"500", "/active.tle", {500, "oops", {}, HttpAnswer::Kind::Normal, {}}, "HTTP 500"},
        {"short body", "/active.tle", {200, complete_, {}, HttpAnswer::Kind::ShortBody, {}}, "before the whole"},
        {"HTML page", "/active.tle", {200, "<!DOCTYPE html>\n<html>\n<body>busy</body>\n</html>\n", {},
                                      HttpAnswer::Kind::Normal, {}}, "no element set"},
        {"many bad checksums", "/active.tle",
         {200, testing::withBadChecksum(testing::withBadChecksum(testing::withBadChecksum(complete_, 3, 1), 90, 2), 150, 1),
          {}, HttpAnswer::Kind::Normal, {}}, "3 of 200 element sets fail"},
        {"cut off", "/active.tle", {200, complete_.substr(0, complete_.size() - 20), {}, HttpAnswer::Kind::Normal, {}},
         "cut off"},
        {"supplement 500", "/active.csv", {500, "oops", {}, HttpAnswer::Kind::Normal, {}}, "HTTP 500"},
        {"supplement not CSV", "/active.csv", {200, "<html></html>", {}, HttpAnswer::Kind::Normal, {}}, "no column"},
    };
    for (const Case& c : cases) {
        SetUp();  // a fresh folder and the good answers, then the one failure
        server_.answer(c.path, c.answer);
        const RunResult r = run(ELEMSYNC_PATH, {"--no-restart"});
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_TRUE(r.out.empty()) << c.name;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find("the element files are unchanged"), std::string::npos) << c.name;
        expectElementFilesUntouched(c.name);
        TearDown();
    }
}

TEST_F(DownloadTools, ElemsyncWithoutAServerOrOutsideAProgramFolderChangesNothing) {
    std::string url;
    {
        testing::LoopbackHttpServer gone;
        url = gone.url("/active.tle");
    }
    write("velmora-sources.txt", "complete=" + url + "\nsupplement=\n");
    RunResult r = run(ELEMSYNC_PATH, {"--no-restart"});
    EXPECT_EQ(r.exitCode, 1);
    expectElementFilesUntouched("no server");

    fs::remove(folder_ / "TLE_comp.txt");
    r = run(ELEMSYNC_PATH, {"--no-restart"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("TLE_comp.txt is not in"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(folder_ / "TLE_comp.txt"));
    EXPECT_EQ(run(ELEMSYNC_PATH, {}).exitCode, 2);
}

// Sets with whole lines and right checksums whose elements no model can use
// are dropped and counted like damaged ones, so the preset file keeps its
// old lines for them; control characters never reach the element file.
TEST_F(DownloadTools, ElemsyncDropsSetsNoModelCanUseAndBlanksControlCharacters) {
    //          1         2         3         4         5         6
    // 123456789012345678901234567890123456789012345678901234567890123456789
    // 1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995
    // 2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884
    // 400 sets, so that three dropped stay within the 1 % rule.
    std::string text = testing::catalogueText(400, 10000);
    text = testing::withColumns(text, 5, 1, 19, "261e300       ");              // SAT 10005, in TLE.txt
    text = testing::withColumns(text, 20, 2, 27, "9999999");                     // eccentricity 0.9999999
    text = testing::withColumns(text, 30, 2, 53, " 0.00000001");                 // 1e-8 revolutions a day
    text = testing::withColumns(text, 40, 1, 10, std::string("98\0" "67A", 6));  // NUL in the designator
    text[testing::lineStart(text, 50, 0) + 4] = '\0';                            // "SAT \00050" as its name
    server_.answer("/active.tle", {200, text, {}, HttpAnswer::Kind::Normal, {}});

    const RunResult r = run(ELEMSYNC_PATH, {"--no-restart"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 30), "398 sets written, 3 dropped, 1") << r.out;
    const std::string written = readFile(folder_ / "TLE_comp.txt");
    for (const char* gone : {"SAT 10005 ", "SAT 10020 ", "SAT 10030 "}) {
        EXPECT_EQ(written.find(gone), std::string::npos) << gone;
    }
    EXPECT_EQ(written.find('\0'), std::string::npos);
    EXPECT_NE(written.find("\r\n1 10040U 98 67A   26233.53315667 "), std::string::npos);
    EXPECT_NE(written.find("\r\nSAT  0050 "), std::string::npos);
    EXPECT_EQ(readFile(folder_ / "TLE.txt"), oldPreset_);
    EXPECT_NE(r.out.find(", 0 preset sets refreshed"), std::string::npos) << r.out;
}

// A catalogue cut at a set boundary, its Content-Length saying so, looks
// whole: a download under 80 % of the sets of TLE_comp.txt is refused unless
// forced.
TEST_F(DownloadTools, ElemsyncRefusesFarFewerSetsUnlessForced) {
    struct Case {
        const char* name;
        int downloaded;  // of the 200 sets; the supplement adds one
        bool force;
        bool replaced;
    };
    const Case cases[] = {
        {"half", 100, false, false},
        {"just under 80 %", 158, false, false},
        {"80 %", 159, false, true},
        {"half, forced", 100, true, true},
    };
    for (const Case& c : cases) {
        SetUp();
        oldComplete_ = crlf(testing::catalogueText(200, 10000));
        write("TLE_comp.txt", oldComplete_);
        server_.answer("/active.tle", {200, testing::catalogueText(c.downloaded, 10000), {}, HttpAnswer::Kind::Normal, {}});
        std::vector<std::string> args{"--no-restart"};
        if (c.force) args.insert(args.begin(), "--force");
        const RunResult r = run(ELEMSYNC_PATH, args);
        if (c.replaced) {
            EXPECT_EQ(r.exitCode, 0) << c.name << ": " << r.err;
            EXPECT_EQ(r.out.rfind(std::to_string(c.downloaded + 1) + " sets written", 0), 0u) << c.name << ": " << r.out;
        } else {
            EXPECT_EQ(r.exitCode, 1) << c.name;
            EXPECT_NE(r.err.find("under 80 % of the 200 in TLE_comp.txt"), std::string::npos) << c.name << ": " << r.err;
            EXPECT_NE(r.err.find("elemsync --force"), std::string::npos) << c.name;
            expectElementFilesUntouched(c.name);
        }
        TearDown();
    }
}

// The list holds 30,000 sets: TLE_comp.txt keeps the first of them and the
// summary says how many more there were; the preset file is refreshed from
// all of them.
TEST_F(DownloadTools, ElemsyncKeepsTheSetsTheListHolds) {
    server_.answer("/active.tle", {200, testing::catalogueText(100000, 0), {}, HttpAnswer::Kind::Normal, {}});
    const RunResult r = run(ELEMSYNC_PATH, {"--no-restart"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "30000 sets written (70001 more are beyond the list's 30000 and left out), 0 dropped, 1 supplement "
              "sets added (0 rows skipped), 2 preset sets refreshed\n");
    const std::string written = readFile(folder_ / "TLE_comp.txt");
    std::size_t sets = 0;
    for (std::size_t at = written.find("\r\n1 "); at != std::string::npos; at = written.find("\r\n1 ", at + 1)) ++sets;
    EXPECT_EQ(sets, 30000u);
    EXPECT_NE(readFile(folder_ / "TLE.txt").find(testing::elementSetText("NOT IN THE DOWNLOAD", 77777).substr(25, 69)),
              std::string::npos);
}

// Temporary files of the element files that a run killed while writing left
// behind are removed by the next run, even one that then fails; a temporary
// file of a run writing now, and other files, stay.
TEST_F(DownloadTools, ElemsyncRemovesTemporariesAKilledRunLeft) {
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {".TLE_comp.txt.a1B2c3", ".TLE.txt.Zz9yY8", ".TLE.txt.now123", ".TLE.txt.older"}) {
        write(name, "part of a file");
        if (std::string(name) != ".TLE.txt.now123") fs::last_write_time(folder_ / name, anHourAgo);
    }
    server_.answer("/active.tle", {404, "gone", {}, HttpAnswer::Kind::Normal, {}});
    EXPECT_EQ(run(ELEMSYNC_PATH, {"--no-restart"}).exitCode, 1);
    EXPECT_FALSE(fs::exists(folder_ / ".TLE_comp.txt.a1B2c3"));
    EXPECT_FALSE(fs::exists(folder_ / ".TLE.txt.Zz9yY8"));
    EXPECT_TRUE(fs::exists(folder_ / ".TLE.txt.now123"));
    EXPECT_TRUE(fs::exists(folder_ / ".TLE.txt.older"));  // not a name of ours
    expectElementFilesUntouched("404");
}

// A download that drips above nothing the tools accept ends with the usual
// failure and both files as they were.
TEST_F(DownloadTools, ADrippingDownloadEndsWithTheFilesUntouched) {
    HttpAnswer drip;
    drip.body = complete_;
    drip.kind = HttpAnswer::Kind::Drip;
    drip.bytesPerSecond = 4096;
    server_.answer("/active.tle", drip);
    FetchLimits limits;
    limits.totalTimeSec = 2;
    const RefreshReport report = refreshElementFiles({folder_, "test", limits, secondsNow(), {}});
    EXPECT_EQ(report.failure, RefreshFailure::Complete);
    EXPECT_NE(report.detail.find("timed out"), std::string::npos) << report.detail;
    expectElementFilesUntouched("drip");
}

// netpull writes the manifest and nothing else: any other name is refused
// before anything is touched or fetched. Both tools explain themselves
// without a download.
TEST_F(DownloadTools, NetpullTakesOnlyTheManifestNameAndBothToolsHelp) {
    for (const char* name : {"TLE_comp.txt", "TLE.txt", "DIM.CSV", "../dim.csv", "--force"}) {
        const RunResult r = run(NETPULL_PATH, {name});
        EXPECT_EQ(r.exitCode, 2) << name;
        EXPECT_EQ(r.err, "usage: netpull dim.csv | netpull --help\n") << name;
        expectElementFilesUntouched(name);
    }
    struct Help {
        const char* program;
        const char* usage;
    };
    for (const Help& h : {Help{NETPULL_PATH, "  netpull dim.csv "}, Help{ELEMSYNC_PATH, "  elemsync [--force] --no-restart"}}) {
        const RunResult r = run(h.program, {"--help"});
        EXPECT_EQ(r.exitCode, 0) << h.program;
        EXPECT_NE(r.out.find(h.usage), std::string::npos) << h.program << ": " << r.out;
        EXPECT_EQ(r.err, "") << h.program;
    }
    EXPECT_EQ(run(ELEMSYNC_PATH, {"--force"}).exitCode, 2);
    EXPECT_TRUE(server_.requests().empty());
    expectElementFilesUntouched("help");
}

TEST_F(DownloadTools, ElemsyncReusesWhatNetpullFetchedWithinTwoHours) {
    ASSERT_EQ(run(NETPULL_PATH, {"dim.csv"}).exitCode, 0);
    ASSERT_EQ(run(ELEMSYNC_PATH, {"--no-restart"}).exitCode, 0);
    EXPECT_EQ(server_.requestsFor("/active.tle"), 1);
    EXPECT_EQ(server_.requestsFor("/active.csv"), 1);
    ASSERT_EQ(run(ELEMSYNC_PATH, {"--no-restart"}).exitCode, 0);
    EXPECT_EQ(server_.requestsFor("/active.csv"), 1);
}

}  // namespace
}  // namespace velmora::download
