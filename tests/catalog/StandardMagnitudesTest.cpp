// The standard-magnitude list: which lines give a magnitude, which are
// skipped and how they are counted, later lines winning, and the shipped
// list read whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalog/StandardMagnitudes.h"

namespace velmora {
namespace {

struct LineCase {
    const char* name;
    const char* line;
    const char* number;                // looked up afterwards
    std::optional<double> magnitude;   // what the lookup gives
    std::size_t blank, skipped;
};

TEST(StandardMagnitudes, EachKindOfLine) {
    //           1-5   7 9-17      19-33          34-38 39-50        51-54 55-
    //           |     | |         |              |    |            |    |
    const LineCase cases[] = {
        {"entry", "00005   58 2B     Vanguard 1      9.5  0.2 0.0 0.0 .12", "5", 9.5, 0, 0},
        {"negative", "25544   98 67A    ISS            -2.0              348", "25544", -2.0, 0, 0},
        {"decayed flag", "00694 d 63 47A    Atlas Centaur 2 4.0 12.0 3.0 0.0 8.5", "00694", 4.0, 0, 0},
        {"blank magnitude", "00733   64 2A     Thor Agena D R      7.6 1.5 0.0", "733", std::nullopt, 1, 0},
        {"ends before the magnitude", "99424 c 14 735A   Unknown 140823", "99424", std::nullopt, 1, 0},
        {"caption", "00001 d Desig...  Name.......... Mag.  Sz1 Sz2 Sz3 RCS Comments 39732", "1", std::nullopt, 0,
         1},
        {"number not a number", "2x544   98 67A    ISS            -2.0", "25544", std::nullopt, 0, 1},
        {"magnitude with text", "25544   98 67A    ISS            -2.0x", "25544", std::nullopt, 0, 1},
        {"magnitude out of reach", "25544   98 67A    ISS            99.0", "25544", std::nullopt, 0, 1},
        {"Alpha-5 number", "A0001   98 67A    NEW            3.5", "A0001", 3.5, 0, 0},
        {"empty line", "", "1", std::nullopt, 0, 1},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StandardMagnitudes list = StandardMagnitudes::parse(std::string(c.line) + "\r\n");
        EXPECT_EQ(list.of(c.number), c.magnitude);
        EXPECT_EQ(list.blankLines(), c.blank);
        EXPECT_EQ(list.skippedLines(), c.skipped);
        EXPECT_EQ(list.size(), c.magnitude ? 1u : 0u);
    }
}

TEST(StandardMagnitudes, ALaterLineWinsAndEveryLineEndCounts) {
    // CR LF, LF and a lone CR; the last line has no end at all.
    const StandardMagnitudes list = StandardMagnitudes::parse(
        "25544   98 67A    ISS            -1.0\r\n"
        "20580   90 37B    HST             1.5\n"
        "16908   86 61A    EGP             3.5\r"
        "25544   98 67A    ISS (mine)     -2.5");
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.of("25544"), -2.5);
    EXPECT_EQ(list.of("16908"), 3.5);
    EXPECT_EQ(list.brightest(), -2.5);
    // As an element file writes the number: leading blanks or zeros.
    EXPECT_EQ(list.of("20580"), 1.5);
    EXPECT_EQ(list.of(" 20580"), 1.5);
    EXPECT_EQ(list.of("99999"), std::nullopt);
    EXPECT_EQ(list.of("ISS"), std::nullopt);
    EXPECT_EQ(StandardMagnitudes::parse("").brightest(), std::nullopt);
}

TEST(StandardMagnitudes, CatalogueNumbersInDigitsAndAlpha5) {
    EXPECT_EQ(catalogNumberValue("25544"), 25544);
    EXPECT_EQ(catalogNumberValue("   42"), 42);
    EXPECT_EQ(catalogNumberValue("A0000"), 100000);
    EXPECT_EQ(catalogNumberValue("H9999"), 179999);
    EXPECT_EQ(catalogNumberValue("J0000"), 180000);  // I is left out
    EXPECT_EQ(catalogNumberValue("P0000"), 230000);  // and O
    EXPECT_EQ(catalogNumberValue("Z9999"), 339999);
    for (const char* bad : {"", "     ", "I0000", "O0000", "a0001", "A001", "12 45", "123456"}) {
        EXPECT_EQ(catalogNumberValue(bad), std::nullopt) << '"' << bad << '"';
    }
}

TEST(StandardMagnitudes, TheShippedListAndAMissingOne) {
    auto shipped = readStandardMagnitudes(VELMORA_STDMAG);
    ASSERT_TRUE(shipped.ok());
    const StandardMagnitudes& list = shipped.value();
    // 5,088 lines: two captions, 4,145 with a magnitude, the rest blank.
    EXPECT_EQ(list.skippedLines(), 2u);
    EXPECT_EQ(list.blankLines(), 5088u - 2u - 4145u);
    EXPECT_EQ(list.brightest(), -2.0);
    EXPECT_EQ(list.of("25544"), -2.0);   // ISS
    EXPECT_EQ(list.of("20580"), 1.5);    // HST
    EXPECT_EQ(list.of("16908"), 3.5);    // AJISAI
    EXPECT_EQ(list.of("29479"), 5.5);    // HINODE
    EXPECT_EQ(list.of("41836"), std::nullopt);  // HIMAWARI-9: not in the list

    auto missing = readStandardMagnitudes(
        (std::filesystem::temp_directory_path() / "velmora-no-such-folder" / "stdmag.txt").string());
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.failure(), StandardMagnitudeFileProblem::Missing);
}

}  // namespace
}  // namespace velmora
