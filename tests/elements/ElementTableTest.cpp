// Expected texts: the table's number patterns applied by hand ('0' always a
// digit, '#' only when significant, rounded to the decimals shown), and the
// file layout of the save button (CP932 bytes, CR LF, quoted fields).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "elements/ElementTable.h"
#include "elements/TableFile.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"

namespace velmora {
namespace {

// Sets one value of an otherwise default slot per case and compares only that row's text, so a
// failure points at a single pattern.
TEST(ElementTable, RowPatterns) {
    struct Case { const char* name; int row; double value; const char* text; };
    // Rounding goes to the nearest shown decimal, also below zero: -4321.06 becomes -4321.1. A
    // value too small for its pattern shows as zeros, as 0.00000004 does with four decimals.
    const Case cases[] = {
        {"epoch day keeps three decimals", 0, 22200.1234, "22200.123"},
        {"epoch JD rounds to one decimal", 1, 2459780.46, "2459780.5"},
        {"inclination", 2, 51.63314, "51.6331"},
        {"mean motion, six decimals", 6, 15.4955186749, "15.495519"},
        {"period, one decimal", 7, 5575.54, "5575.5"},
        {"eccentricity below 1 keeps one zero", 8, 0.0001234, "0.0001234"},
        {"semi-major axis beyond the pattern's digits", 9, 12345678.94, "12345678.9"},
        {"negative position keeps its sign", 16, -4321.06, "-4321.1"},
        {"negative longitude", 21, -45.5, "-45.5000"},
        {"zero altitude", 22, 0, "0.0"},
        {"speed, five decimals", 23, 7.668612, "7.66861"},
        {"flight-path angle", 24, 0.00000004, "0.0000"},
    };
    for (const auto& c : cases) {
        TrackedBody slot;
        // Each table row holds a pointer to the slot member that it shows, so the row number alone
        // decides which member gets the value.
        slot.*kTableRows[c.row].value = c.value;
        EXPECT_EQ(columnTexts(slot)[c.row], c.text) << c.name;
    }
}

// Both rows carry the same caption, so swapped values would not show in the table's headings.
// Different values for epoch and now reveal a swap.
TEST(ElementTable, RowsFiveAndFourteenAreEpochAndNow) {
    TrackedBody slot;
    slot.meanAnomaly = 290.2511;
    slot.meanAnomalyNow = 12.5;
    ColumnTexts texts = columnTexts(slot);
    EXPECT_STREQ(kTableRowCaptions[5], kTableRowCaptions[14]);
    EXPECT_EQ(texts[5], "290.2511");
    EXPECT_EQ(texts[14], "12.5000");
}

TEST(ElementTable, ColumnCaptionKeepsTenCharacters) {
    struct Case { const char* name; const char* full; const char* caption; };
    // The limit counts characters, not bytes. In half-width katakana a voicing mark is a character
    // of its own, so ﾌﾞ takes two of the ten.
    const Case cases[] = {
        {"longer name is cut", "ISS (ZARYA)", "ISS (ZARYA"},
        {"exactly ten stays", "HIMAWARI-8", "HIMAWARI-8"},
        {"short name stays", "HST", "HST"},
        {"empty name", "", ""},
        {"Japanese is cut by characters", "ひまわり９号ａｂｃｄｅｆ", "ひまわり９号ａｂｃｄ"},
        {"half-width katakana count one each", "ｲﾌﾞｷ2ｺﾞｳｷ(GOSAT-2)", "ｲﾌﾞｷ2ｺﾞｳｷ("},
    };
    for (const auto& c : cases) EXPECT_EQ(columnCaption(c.full), c.caption) << c.name;
}

// The year and the hour follow a leading 0, so the used parts start at the second position. Month,
// hour, minute and second have one digit here, which makes missing or added zero padding visible.
ProgramState stateAt20220720090503() {
    ProgramState state;
    state.NowDate = {0, 2022, 7, 20};
    state.NowTime = {0, 9, 5, 3};
    return state;
}

// The same moment is written in two ways: the time text leaves single digits unpadded, while the
// file name pads every part to a fixed width, so 9:5:3 becomes 090503.
TEST(ElementTable, TimeTextAndFileName) {
    ProgramState state = stateAt20220720090503();
    EXPECT_EQ(currentTimeText(state), "2022/7/20 9:5:3");
    EXPECT_EQ(tableFileName(state), "velmora#20220720090503.csv");
    state.NowDate = {0, 2031, 12, 31};
    state.NowTime = {0, 23, 59, 0};
    EXPECT_EQ(currentTimeText(state), "2031/12/31 23:59:0");
    EXPECT_EQ(tableFileName(state), "velmora#20311231235900.csv");
}

// Binary mode keeps CR LF as two bytes, which the line-end checks rely on.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class TableFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name in the path keeps the tests of this fixture out of each other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("velmora_table_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(TableFileTest, OneSatelliteAsTheSaveButtonWritesIt) {
    ProgramState state = stateAt20220720090503();
    state.TrackedCount = 1;
    // Tracked slots count from 1, so the first satellite belongs in slot 1.
    state.TrackSlot[1].name = "ISS (ZARYA)";
    state.TrackSlot[1].epochDay = 22200.1234;
    const std::filesystem::path path = dir_ / tableFileName(state);
    writeTableFile(path.string(), tableTextsOf(state));

    std::string bytes = readBytes(path);
    // Converted to CP932 so that the comparison is made on the bytes in the file. The name is cut
    // to ten characters, and the epoch JD, which was never set, appears as 0.0.
    std::string expectedStart = utf8ToCp932(
        "\"日時  2022/7/20 9:5:3\"\r\n"
        "\"\"\r\n"
        "\"\",\"ISS (ZARYA\"\r\n"
        "\"元期(日)\",\"22200.123\"\r\n"
        "\"元期(JD日)\",\"0.0\"\r\n");
    EXPECT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);
    std::string expectedEnd = utf8ToCp932("\"飛行経路角(度)\",\"0.0000\"\r\n");
    // Without this stop, a file shorter than the expected end would make the unsigned subtraction
    // below wrap round.
    ASSERT_GE(bytes.size(), expectedEnd.size());
    EXPECT_EQ(bytes.substr(bytes.size() - expectedEnd.size()), expectedEnd);
    // 28 lines, each ended by CR LF and no bare LF.
    std::size_t lines = 0, pos = 0;
    while ((pos = bytes.find('\n', pos)) != std::string::npos) {
        EXPECT_EQ(bytes[pos - 1], '\r');
        ++lines;
        ++pos;
    }
    // The time line, an empty record and the caption line come before the 25 table rows.
    EXPECT_EQ(lines, 28u);
}

TEST_F(TableFileTest, ThreeSatellitesGiveFourFieldsAndEditedTextIsKept) {
    TableTexts table;
    table.timeText = "2022/7/20 9:5:3";
    table.captions = {"A", "B", "C"};
    table.columns.resize(3);
    // Column 1 is the second satellite and row 21 the longitude. Three records come first and each
    // record starts with the row caption, so the text turns up in record 24, field 2.
    table.columns[1][21] = "typed by hand";
    auto records = tableFileRecords(table);
    ASSERT_EQ(records.size(), 28u);
    EXPECT_EQ(records[0].size(), 1u);
    EXPECT_EQ(records[1], std::vector<std::string>{""});
    EXPECT_EQ(records[2], (std::vector<std::string>{"", "A", "B", "C"}));
    for (std::size_t i = 3; i < records.size(); ++i) EXPECT_EQ(records[i].size(), 4u) << i;
    EXPECT_EQ(records[3 + 21][2], "typed by hand");
    EXPECT_EQ(records[3 + 21][0], "経度(度)");

    // Saving again at the same time replaces the file.
    const std::filesystem::path path = dir_ / "velmora#20220720090503.csv";
    writeTableFile(path.string(), table);
    table.captions = {"A"};
    table.columns.resize(1);
    // The second table is smaller, so a caption "B" left in the file would show that the old
    // content was not fully replaced.
    writeTableFile(path.string(), table);
    EXPECT_EQ(readBytes(path).find("\"B\""), std::string::npos);
}

// The folder "missing" is never created, so opening the file fails, and the writer has to report
// that as a FileError instead of returning quietly.
TEST_F(TableFileTest, UnwritablePlaceThrowsFileError) {
    TableTexts table;
    EXPECT_THROW(writeTableFile((dir_ / "missing" / "t.csv").string(), table), FileError);
}

}  // namespace
}  // namespace velmora
