/*
 * Checks loadCatalog from files on disk to the filled ElementCatalog. Tests write element files
 * into a temporary folder, load one source, and compare the result, its message and the stored
 * entries. The preset and complete sources read one file; the Tarnix source first merges up to two
 * files into a third. Entries count from 1, and a refused load must leave the catalogue empty. The
 * last test loads the shipped data and searches it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElementFileFixture.h"
#include "LoadMessage.h"
#include "catalog/CatalogListText.h"
#include "catalog/CatalogLoader.h"
#include "catalog/SatelliteSearch.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "run/CatalogTexts.h"

namespace velmora {
namespace {

using namespace test;
namespace msg = catalog_text;

// What one load should give. The success and refused helpers below build it, and a refusal implies
// a count of 0 because partial results are dropped.
struct Expected {
    bool ok;
    int count;            // CatalogCount after the load
    std::string message;  // error box text when !ok
};

Expected success(int count) { return {true, count, {}}; }
Expected refused(std::string message) { return {false, 0, std::move(message)}; }

// Compares the outcome, the message text and the state together, so that a load reporting failure
// but keeping entries is caught. The name goes into each failure text to identify the table row.
void expectLoad(ElementCatalog& state, const CatalogLoadResult& result, const Expected& expected,
                const char* name) {
    EXPECT_EQ(result.ok(), expected.ok) << name;
    EXPECT_EQ(loadMessage(result), expected.message) << name;
    EXPECT_EQ(state.CatalogCount, expected.count) << name;
    if (!expected.ok) {
        // Nothing of a failed load may stay behind for the next attempt.
        EXPECT_EQ(state.Catalog[1].name, "") << name;
        EXPECT_EQ(state.Catalog[1].catalogNumber, "") << name;
    }
}

TEST(CatalogLoader, ElementFileRules) {
    const std::string name24(24, 'N');
    // 24 half-width kana: 24 characters but 72 bytes in UTF-8 (24 in CP932).
    std::string kana24;
    for (int i = 0; i < 24; ++i) kana24 += "ｱ";
    struct Case {
        const char* name;
        std::string file;  // bytes of TLE.txt
        Expected expected;
    };
    const Case cases[] = {
        {"two sets, CR LF", issSet() + himawariSet(), success(2)},
        {"LF line ends", joinLines({kIssName, kIssLine1, kIssLine2}, "\n"), success(1)},
        {"CR line ends", joinLines({kIssName, kIssLine1, kIssLine2}, "\r"), success(1)},
        {"no line end after the last line", kIssName + "\r\n" + kIssLine1 + "\r\n" + kIssLine2, success(1)},
        {"blank lines after the last set", issSet() + "\r\n\r\n  \r\n", success(1)},
        {"LF file ending in blank lines", joinLines({kIssName, kIssLine1, kIssLine2, "", ""}, "\n"), success(1)},
        {"name of 24 characters", joinLines({name24, kIssLine1, kIssLine2}), success(1)},
        {"name of 24 kana (characters, not bytes)", joinLines({kana24, kIssLine1, kIssLine2}), success(1)},
        {"name of 25 characters", joinLines({name24 + "N", kIssLine1, kIssLine2}), refused(msg::kNameLength)},
        {"line 1 of 68 characters", joinLines({kIssName, kIssLine1.substr(0, 68), kIssLine2}),
         refused(msg::kLine1Length)},
        {"line 1 of 70 characters", joinLines({kIssName, kIssLine1 + "0", kIssLine2}), refused(msg::kLine1Length)},
        {"line 1 starting with 2", joinLines({kIssName, kIssLine2, kIssLine2}), refused(msg::kLine1Number)},
        {"line 2 of 70 characters", joinLines({kIssName, kIssLine1, kIssLine2 + " "}), refused(msg::kLine2Length)},
        {"line 2 of 69 characters starting with 1", joinLines({kIssName, kIssLine1, kIssLine1}),
         refused(msg::kLine2Number)},
        {"blank line between sets", issSet() + "\r\n" + himawariSet(), refused(msg::kLine1Length)},
        {"blank line instead of the first name", "\r\n" + issSet(), refused(msg::kLine1Length)},
        {"name with a comma", joinLines({"ISS, ZARYA", kIssLine1, kIssLine2}), refused(msg::kLine1Length)},
        {"file ends after a name line", issSet() + kHimawariName + "\r\n",
         refused(errorOccurredMessage(errnum::InputPastEnd))},
        {"file ends after line 1", issSet() + kHimawariName + "\r\n" + kHimawariLine1 + "\r\n",
         refused(errorOccurredMessage(errnum::InputPastEnd))},
        {"empty file", "", refused(msg::kNoElements)},
        {"only blank lines", "\r\n\r\n", refused(msg::kNoElements)},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // The loader expects CP932, so the UTF-8 literals are converted first. The 24 half-width
        // kana then take one byte each in the file but three each once read into a UTF-8 string,
        // which is why the limit must count characters.
        folder.write(kPresetFileName, utf8ToCp932(c.file));
        // A fresh catalogue for each row keeps an earlier success from hiding a refusal that
        // stored something.
        ElementCatalog state;
        expectLoad(state, loadCatalog(state, ElementSource::Preset, folder.path()), c.expected, c.name);
    }
}

TEST(CatalogLoader, StoresEverySetInFileOrder) {
    TempFolder folder;
    folder.write(kPresetFileName, issSet() + himawariSet());
    ElementCatalog state;
    ASSERT_TRUE(loadCatalog(state, ElementSource::Preset, folder.path()).ok());
    EXPECT_EQ(state.Catalog[1].name, kIssName);  // padding kept as written
    EXPECT_EQ(state.Catalog[1].catalogNumber, "25544");
    EXPECT_DOUBLE_EQ(state.Catalog[1].meanMotion, 15.49551867);
    EXPECT_EQ(state.Catalog[2].catalogNumber, "40267");
    EXPECT_DOUBLE_EQ(state.Catalog[2].inclination, 0.0352);
    // The entry after the last one loaded must be blank.
    EXPECT_EQ(state.Catalog[3].name, "");
    EXPECT_EQ(listItemText(state.Catalog[2]), kHimawariName + " 40267");
}

TEST(CatalogLoader, NameInCp932IsReadAsText) {
    TempFolder folder;
    // Full-width characters take two bytes each in CP932, so this name would come out garbled if
    // the bytes were passed through unconverted.
    folder.write(kPresetFileName, utf8ToCp932(joinLines({"ひまわり８号", kHimawariLine1, kHimawariLine2})));
    ElementCatalog state;
    ASSERT_TRUE(loadCatalog(state, ElementSource::Preset, folder.path()).ok());
    EXPECT_EQ(state.Catalog[1].name, "ひまわり８号");
}

TEST(CatalogLoader, SourcesAndMissingFiles) {
    struct Case {
        const char* name;
        ElementSource source;
        const char* present;  // the one file written, or nullptr
        Expected expected;
        int errorNumber;
    };
    // In the two failing rows the other source's file is present and valid. A loader that fell
    // back to it would succeed and fail the test.
    const Case cases[] = {
        {"preset reads TLE.txt", ElementSource::Preset, kPresetFileName, success(1), 0},
        {"complete reads TLE_comp.txt", ElementSource::Complete, kCompleteFileName, success(1), 0},
        {"preset without TLE.txt", ElementSource::Preset, kCompleteFileName, refused(msg::kFileNotFound),
         errnum::FileNotFound},
        {"complete without TLE_comp.txt", ElementSource::Complete, kPresetFileName,
         refused(msg::kFileNotFound), errnum::FileNotFound},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.write(c.present, issSet());
        ElementCatalog state;
        CatalogLoadResult result = loadCatalog(state, c.source, folder.path());
        expectLoad(state, result, c.expected, c.name);
        // A successful load must report error number 0.
        EXPECT_EQ(loadErrorNumber(result), c.errorNumber) << c.name;
    }
}

// A folder where a file should be can be neither read nor written: the
// generic message with the file error's number, never "not found".
TEST(CatalogLoader, FileAccessFailuresGiveTheGenericMessage) {
    struct Case {
        const char* name;
        ElementSource source;
        const char* folderNamed;
    };
    const Case cases[] = {
        {"TLE.txt cannot be read", ElementSource::Preset, kPresetFileName},
        {"TLE_TARNIX.txt cannot be written", ElementSource::Tarnix, kTarnixMergedFileName},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // Gives the Tarnix source something to merge, so that it gets as far as writing the merged
        // file. The preset source does not read this file.
        folder.write(kTarnixFirstFileName, issSet());
        std::filesystem::create_directory(folder.path() / c.folderNamed);
        ElementCatalog state;
        CatalogLoadResult result = loadCatalog(state, c.source, folder.path());
        EXPECT_FALSE(result.ok()) << c.name;
        // The exact number is left open; it only has to be an error other than "not found", and
        // the message must carry that same number.
        EXPECT_NE(loadErrorNumber(result), 0) << c.name;
        EXPECT_NE(loadErrorNumber(result), errnum::FileNotFound) << c.name;
        EXPECT_EQ(loadMessage(result), errorOccurredMessage(loadErrorNumber(result))) << c.name;
        EXPECT_EQ(state.CatalogCount, 0) << c.name;
    }
}

TEST(CatalogLoader, TarnixPair) {
    const std::string tooLong = issSet() + himawariSet();  // six lines: only three are taken
    struct Case {
        const char* name;
        const char* first;   // content of TLE_TARNIX_1.txt, nullptr when missing
        const char* second;  // content of TLE_TARNIX_2.txt
        Expected expected;
    };
    // Named strings rather than temporaries, because the table keeps only their c_str pointers and
    // these must stay valid until the loop ends.
    const std::string iss = issSet();
    const std::string himawari = himawariSet();
    const std::string issTwoLines = joinLines({kIssName, kIssLine1});
    const Case cases[] = {
        {"both files", iss.c_str(), himawari.c_str(), success(2)},
        {"first missing", nullptr, iss.c_str(), success(1)},
        {"second missing", himawari.c_str(), nullptr, success(1)},
        {"more than three lines in a file", tooLong.c_str(), nullptr, success(1)},
        {"both missing", nullptr, nullptr, refused(msg::kNoElements)},
        {"both empty", "", "", refused(msg::kNoElements)},
        {"a file of two lines", issTwoLines.c_str(), nullptr, refused(errorOccurredMessage(errnum::InputPastEnd))},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // A null pointer leaves the file out, whereas "" creates an empty one; the table needs
        // both.
        if (c.first) folder.write(kTarnixFirstFileName, c.first);
        if (c.second) folder.write(kTarnixSecondFileName, c.second);
        ElementCatalog state;
        expectLoad(state, loadCatalog(state, ElementSource::Tarnix, folder.path()), c.expected, c.name);
    }
}

TEST(CatalogLoader, TarnixMergeIsWrittenInFileOrderAndKept) {
    TempFolder folder;
    // LF line ends and a fourth line make this input differ from the merged result, which must
    // have CR LF and three lines per set.
    folder.write(kTarnixFirstFileName, joinLines({kHimawariName, kHimawariLine1, kHimawariLine2, "extra"}, "\n"));
    folder.write(kTarnixSecondFileName, issSet());
    // Must be replaced: if the merge appended instead, the old line would come first and be read
    // as a name.
    folder.write(kTarnixMergedFileName, "stale content of an earlier run\r\n");
    ElementCatalog state;
    ASSERT_TRUE(loadCatalog(state, ElementSource::Tarnix, folder.path()).ok());
    // The first file's set comes first, whatever the catalogue numbers are: 40267 stands before
    // 25544.
    EXPECT_EQ(folder.read(kTarnixMergedFileName), himawariSet() + issSet());
    EXPECT_EQ(state.Catalog[1].catalogNumber, "40267");
    EXPECT_EQ(state.Catalog[2].catalogNumber, "25544");
}

TEST(CatalogLoader, StopsAtCapacityWithoutMessage) {
    std::string file;
    // Five sets more than fit. Index i becomes entry i + 1, so odd entries are the ISS and even
    // ones Himawari. Entry 30000 comes from i = 29999, which is odd, and so must be 40267; a
    // loader off by one at the limit would show 25544.
    for (int i = 0; i < kCatalogCapacity + 5; ++i) file += (i % 2 == 0 ? issSet() : himawariSet());
    TempFolder folder;
    folder.write(kCompleteFileName, file);
    ElementCatalog state;
    CatalogLoadResult result = loadCatalog(state, ElementSource::Complete, folder.path());
    // Reaching the capacity counts as success, and the surplus sets are dropped silently.
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(loadMessage(result), "");
    EXPECT_EQ(state.CatalogCount, kCatalogCapacity);
    EXPECT_EQ(state.Catalog[kCatalogCapacity].catalogNumber, "40267");  // entry 30000 is the 30000th set
    EXPECT_EQ(catalogTooltip(state.CatalogCount), "衛星(30000件)");
}

TEST(CatalogLoader, SecondAttemptStartsAfresh) {
    TempFolder folder;
    ElementCatalog state;

    // Two good sets and then a broken one: the partial catalogue is dropped.
    folder.write(kPresetFileName, issSet() + himawariSet() + joinLines({"BROKEN", "1 short"}));
    // The third set fails at "1 short", which has 7 characters instead of 69, after two sets have
    // already been read.
    CatalogLoadResult first = loadCatalog(state, ElementSource::Preset, folder.path());
    ASSERT_FALSE(first.ok());
    EXPECT_EQ(loadMessage(first), msg::kLine1Length);
    EXPECT_EQ(state.CatalogCount, 0);
    // Entry 2 was read before the failure, so this shows that clearing reaches beyond the first
    // entry.
    EXPECT_EQ(state.Catalog[2].name, "");

    // The same file, repaired, loads cleanly: no file is left open.
    folder.write(kPresetFileName, himawariSet());
    CatalogLoadResult second = loadCatalog(state, ElementSource::Preset, folder.path());
    ASSERT_TRUE(second.ok()) << loadMessage(second);
    EXPECT_EQ(state.CatalogCount, 1);
    EXPECT_EQ(state.Catalog[1].catalogNumber, "40267");
    // The second file has one set only, so a name here could only come from the first attempt.
    EXPECT_EQ(state.Catalog[2].name, "");
}

TEST(CatalogLoader, ReloadDropsEntriesOfTheLongerEarlierLoad) {
    TempFolder folder;
    ElementCatalog state;
    folder.write(kPresetFileName, issSet() + himawariSet());
    folder.write(kCompleteFileName, himawariSet());
    ASSERT_TRUE(loadCatalog(state, ElementSource::Preset, folder.path()).ok());
    // Uses the same state with another source: two entries, then one. Without a reset at the start
    // of a load, the old second entry would remain behind the new count.
    ASSERT_TRUE(loadCatalog(state, ElementSource::Complete, folder.path()).ok());
    EXPECT_EQ(state.CatalogCount, 1);
    EXPECT_EQ(state.Catalog[2].name, "");
}

// The files the program ships, loaded as a new user would, then searched.
TEST(CatalogLoader, ShippedFilesLoadAndFindTheIss) {
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    // Must stop the test here, since building a path from a null pointer is undefined.
    ASSERT_NE(source, nullptr) << "VELMORA_SOURCE_DIR is set by CTest";
    struct Case {
        const char* name;
        ElementSource elementSource;
        int expectedCount;  // sets in the file (data/README of the shared data)
    };
    // The counts belong to the shipped files and have to be changed together with them.
    const Case cases[] = {
        {"preset", ElementSource::Preset, 22},
        {"complete", ElementSource::Complete, 16069},
    };
    for (const auto& c : cases) {
        ElementCatalog state;
        CatalogLoadResult result = loadCatalog(state, c.elementSource, std::filesystem::path(source) / "data");
        ASSERT_TRUE(result.ok()) << c.name << ": " << loadMessage(result);
        EXPECT_EQ(state.CatalogCount, c.expectedCount) << c.name;
        // The lower-case search text also checks that upper and lower case are treated alike.
        SearchOutcome found = searchSatellite("iss", -1, listedEntries(state));
        ASSERT_TRUE(found.ok()) << c.name;
        // The search returns a position in the list, which counts from 0, while Catalog counts
        // from 1: position 0 is Catalog[1].
        const ElementSet& entry = state.Catalog[static_cast<std::size_t>(found.value()) + 1];
        // The name keeps its trailing padding from the file, which accounts for the wide gap
        // before the number.
        EXPECT_EQ(listItemText(entry), "ISS (ZARYA)              25544") << c.name;
    }
}

}  // namespace
}  // namespace velmora
