/*
 * Puts a dim.csv and a dated element file into a temp folder, runs the manifest check and compares
 * its result, its boxes and what is left of the manifest. checkManifest gives the notices as data,
 * while verchk shows them through the message service. The mode and the local file's date are
 * tested before the manifest is opened, and a manifest that has been read is deleted. Result 1
 * means newer data and 0 nothing newer; 6 to 9 are the ways the check can break off.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <string>
#include <vector>

#include "RecordedBoxes.h"
#include "TempFolder.h"
#include "app/ManifestNotices.h"
#include "platform/TextFile.h"

namespace velmora {
namespace {

using testing::Box;
using testing::boxesOf;
using testing::TempFolder;
using testing::touchJst;

// The label by which verchk finds the program's own version record; it has to match the one
// spelled out in the manifests below.
const std::string kName(kVersionRecordName);

// Box texts as the user sees them.
const Box kCannotReach{"information", "ﾀﾞｳﾝﾛｰﾄﾞｻｲﾄへのｱｸｾｽができません。\r\nﾀﾞｳﾝﾛｰﾄﾞを中止します。", "information"};
// Not found and invalid are separate outcomes: the first means no usable record, the second a
// value that does not read as a date.
const Box kDateNotFound{"information", "軌道要素の更新日付が検索できません。", "information"};
const Box kDateInvalid{"information", "軌道要素の更新日付が不正です。", "information"};
const Box kFileDateInvalid{"information", "ﾌｧｲﾙ更新日付が不正です。", "information"};
// The version appears as the manifest writes it, so 3.08 keeps its zero.
Box versionNotice(const std::string& version) {
    return {"information", "新しいﾊﾞｰｼﾞｮﾝ(" + version + ")があります。", "information"};
}

// The manifest as the download tool writes it: CP932, one record per line.
void writeManifest(const TempFolder& dir, const std::vector<std::string>& lines) {
    // Lines go in as given, so the cases supply their own quotes and commas.
    TextWriter writer((dir / "dim.csv").string());
    for (const std::string& line : lines) writer.writeLine(line);
    writer.close();
}

// The boxes are listed in the order in which they must appear; an empty list means that the check
// stays silent.
struct CheckCase {
    const char* name;
    int16_t mode;
    std::vector<std::string> manifest;  // lines of dim.csv
    int16_t result;
    std::vector<Box> boxes;
};

// The local element file (TLE_comp.txt, or comet.csv for mode 1) was last
// changed on 2022/07/20 JST in every row.
TEST(verchk, ComparesTheManifestWithTheLocalFile) {
    // Both prefixes end in the comma, so a case adds only the value. The bare prefix is therefore
    // a record with an empty date, not a label without a value.
    const std::string tle = "\"人工衛星の軌道要素(TLE)\",";
    const std::string version = "\"人工衛星の軌道(velmora)\",";
    // Dates compare as whole days: 2023/01/01 is newer than 2022/07/20 although its month is
    // smaller. Versions compare only for difference, so 3.7 is noticed just as 3.9 is. If a label
    // occurs twice the last record counts: the 21st followed by the 19th offers nothing. The
    // element label may sit inside a longer one, while the version and small-body labels must
    // match exactly.
    const CheckCase cases[] = {
        {"newer element date offers the download", 2, {tle + "2022/07/21"}, 1, {}},
        {"same day offers nothing", 2, {tle + "2022/07/20"}, 0, {}},
        {"earlier date offers nothing", 2, {tle + "2022/07/19"}, 0, {}},
        {"newer year wins over smaller month", 2, {tle + "2023/01/01"}, 1, {}},
        {"dashes and a time after the date", 2, {tle + "2022-07-21 00:00"}, 1, {}},
        {"no element record", 2, {version + "3.8"}, 0, {kDateNotFound}},
        {"date with points is invalid", 2, {tle + "2022.07.21"}, 0, {kDateInvalid}},
        {"year beyond 16 bits is invalid", 2, {tle + "99999/07/21"}, 0, {kDateInvalid}},
        {"empty date value", 2, {tle}, 0, {kDateNotFound}},
        {"same version shows nothing", 2, {version + "3.8", tle + "2022/07/20"}, 0, {}},
        {"newer version", 2, {version + "3.9", tle + "2022/07/20"}, 0, {versionNotice("3.9")}},
        {"3.08 differs from 3.8", 2, {version + "3.08", tle + "2022/07/20"}, 0, {versionNotice("3.08")}},
        {"older version also noticed", 2, {version + "3.7", tle + "2022/07/20"}, 0, {versionNotice("3.7")}},
        {"notice comes before the date message", 2, {version + "4.0"}, 0, {versionNotice("4.0"), kDateNotFound}},
        {"version label must match exactly", 2, {"\"人工衛星の軌道(velmora)β\",3.9", tle + "2022/07/20"}, 0, {}},
        {"element label may be embedded", 2, {"\"最新の人工衛星の軌道要素(TLE)データ\",2022/07/21"}, 1, {}},
        {"last matching record counts", 2, {tle + "2022/07/21", tle + "2022/07/19"}, 0, {}},
        {"small-body record is not the element record", 2, {"\"太陽系の準惑星・小惑星・彗星の軌道要素\",2022/07/21"}, 0, {kDateNotFound}},
        {"other records ignored", 2, {"\"お知らせ\",\"a,b\"", tle + "2022/07/21"}, 1, {}},
        {"dangling label at the end is ignored", 2, {tle + "2022/07/21", "\"残り\""}, 1, {}},
        {"dangling element label is no record", 2, {"\"人工衛星の軌道要素(TLE)\""}, 0, {kDateNotFound}},
        {"empty manifest", 2, {}, 0, {kDateNotFound}},
        {"mode 1 takes the exact small-body record", 1, {"\"太陽系の準惑星・小惑星・彗星の軌道要素\",2022/07/21"}, 1, {}},
        {"mode 1 refuses an embedded small-body label", 1, {"\"新太陽系の準惑星・小惑星・彗星の軌道要素\",2022/07/21"}, 0, {kDateNotFound}},
        {"mode 1 ignores the satellite record", 1, {tle + "2022/07/21"}, 0, {kDateNotFound}},
        {"mode 0 gives only the version notice", 0, {version + "3.9", tle + "2022/07/21"}, 0, {versionNotice("3.9")}},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        dir.write("TLE_comp.txt", "x");
        dir.write("comet.csv", "x");
        // Both files get the same date, so each mode finds its own file and the expected results
        // depend on the manifest alone.
        touchJst(dir / "TLE_comp.txt", 2022, 7, 20);
        touchJst(dir / "comet.csv", 2022, 7, 20);
        // A manifest without a single byte is still one that was found: it gives result 0 and the
        // date message, not result 8.
        if (c.manifest.empty()) {
            dir.write("dim.csv", "");
        } else {
            writeManifest(dir, c.manifest);
        }
        RecordingMessageService sink;
        // No expected result is -1, so a call that left it untouched would fail the comparison.
        int16_t result = -1;
        verchk(c.mode, kName, result, sink, dir.path());
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(boxesOf(sink), c.boxes) << c.name;
        EXPECT_FALSE(std::filesystem::exists(dir / "dim.csv")) << c.name << ": manifest left behind";
    }
}

// Both boxes appear, because without a manifest there is no date either. Result 8 tells this apart
// from a manifest that simply offers nothing.
TEST(verchk, MissingManifestGivesTwoMessagesAndResult8) {
    TempFolder dir;
    dir.write("TLE_comp.txt", "x");
    RecordingMessageService sink;
    int16_t result = -1;
    verchk(2, kName, result, sink, dir.path());
    EXPECT_EQ(result, 8);
    EXPECT_EQ(boxesOf(sink), (std::vector<Box>{kCannotReach, kDateNotFound}));
}

// Reading alone shows nothing: it gives the notices in order and the result,
// and the manifest is gone once read.
TEST(checkManifest, GivesTheNoticesInOrderWithTheResult) {
    // The file holds a newer version and a date that cannot be read. Both notices must come back,
    // the version first, and the bad date still leaves the result at nothing newer.
    TempFolder dir;
    dir.write("TLE_comp.txt", "x");
    writeManifest(dir, {"\"人工衛星の軌道(velmora)\",9.9", "\"人工衛星の軌道要素(TLE)\",someday"});
    const ManifestCheck check = checkManifest(2, kName, dir.path());
    EXPECT_EQ(check.result, verchkResult::NothingNewer);
    EXPECT_EQ(check.notices, (std::vector<ManifestNotice>{{.kind = ManifestNoticeKind::NewVersion, .version = "9.9"},
                                                          {.kind = ManifestNoticeKind::BadPublishedDate}}));
    EXPECT_FALSE(std::filesystem::exists(dir / "dim.csv"));
}

// Mode 0 looks for no date, so the second message is absent and no local element file is needed.
TEST(verchk, MissingManifestInMode0GivesOneMessage) {
    TempFolder dir;
    RecordingMessageService sink;
    int16_t result = -1;
    verchk(0, kName, result, sink, dir.path());
    EXPECT_EQ(result, 8);
    EXPECT_EQ(boxesOf(sink), (std::vector<Box>{kCannotReach}));
}

TEST(verchk, UnopenableManifestIsAnErrorWithItsCode) {
    TempFolder dir;
    dir.write("TLE_comp.txt", "x");
    // The name exists but cannot be opened as a file, which is reported as an error with its code
    // and result 9, not as a missing manifest.
    std::filesystem::create_directory(dir / "dim.csv");  // a folder in the manifest's place
    RecordingMessageService sink;
    int16_t result = -1;
    verchk(2, kName, result, sink, dir.path());
    EXPECT_EQ(result, 9);
    EXPECT_EQ(boxesOf(sink), (std::vector<Box>{{"error", "ｴﾗｰが発生しました。(ｺｰﾄﾞ 75)", "error"}}));
}

// Root may read a file whatever its permissions, so the case cannot be set up for root and is
// skipped. The date in 2099 would give result 1 if the manifest were read after all.
TEST(verchk, UnreadableManifestCountsAsMissing) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempFolder dir;
    dir.write("TLE_comp.txt", "x");
    writeManifest(dir, {"\"人工衛星の軌道要素(TLE)\",2099/01/01"});
    std::filesystem::permissions(dir / "dim.csv", std::filesystem::perms::none);
    RecordingMessageService sink;
    int16_t result = -1;
    verchk(2, kName, result, sink, dir.path());
    EXPECT_EQ(result, 8);
    EXPECT_EQ(boxesOf(sink), (std::vector<Box>{kCannotReach, kDateNotFound}));
}

// haveLocalFile stands for TLE_comp.txt only; comet.csv is not written in any of these cases.
struct EarlyStopCase {
    const char* name;
    int16_t mode;
    bool haveLocalFile;
    int16_t result;
    Box box;
};

// The check stops before opening the manifest, which stays for quit to delete.
TEST(verchk, StopsBeforeTheManifest) {
    // The unknown mode is given its local file, so that only the mode can be what stops it.
    const EarlyStopCase cases[] = {
        {"missing TLE_comp.txt", 2, false, 7, kFileDateInvalid},
        {"missing comet.csv", 1, false, 7, kFileDateInvalid},
        {"unknown mode", 3, true, 6, {"information", "処理区分が不正です。", "information"}},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        if (c.haveLocalFile) dir.write("TLE_comp.txt", "x");
        // Newer than the local file, so a check that went on to read it would give another result
        // and also delete it.
        writeManifest(dir, {"\"人工衛星の軌道要素(TLE)\",2099/01/01"});
        RecordingMessageService sink;
        int16_t result = -1;
        verchk(c.mode, kName, result, sink, dir.path());
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(boxesOf(sink), std::vector<Box>{c.box}) << c.name;
        EXPECT_TRUE(std::filesystem::exists(dir / "dim.csv")) << c.name;
    }
}

}  // namespace
}  // namespace velmora
