// The readers of what the download tools receive, as pure functions of bytes:
// the element check, the OMM CSV converter, the sources file, the release
// text, the cache entry, and the preset refresh and manifest they write.
// Expected TLE lines of the OMM cases were worked out column by column from
// the TLE layout (checksums: digit sum of columns 1-68, '-' counting 1).
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DownloadCache.h"
#include "ElementCheck.h"
#include "ElementTextFixture.h"
#include "LoadMessage.h"
#include "Manifest.h"
#include "OmmCsv.h"
#include "PresetRefresh.h"
#include "Sources.h"
#include "WriteProblem.h"
#include "catalog/CatalogLoader.h"
#include "platform/AtomicReplace.h"
#include "platform/TextFile.h"
#include "run/ProgramState.h"

namespace velmora::download {
namespace {

using testing::catalogueText;
using testing::elementSetText;
using testing::withBadChecksum;

// Two sets of the shipped preset file, as published.
constexpr const char* kIssLine1 = "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995";
constexpr const char* kIssLine2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884";
// Its first derivative is negative, which gives the checksum test below a line with a minus sign
// to count.
constexpr const char* kHimawariLine1 = "1 40267U 14060A   26233.22492538 -.00000279  00000+0  00000+0 0  9998";

// Index 68 is column 69, the checksum digit, so the sum of the 68 columns before it is compared
// with the digit the published line ends in.
TEST(TleChecksum, PublishedLinesCarryTheirChecksum) {
    for (const char* line : {kIssLine1, kIssLine2, kHimawariLine1}) {
        EXPECT_EQ(tleChecksum(line), line[68] - '0') << line;
        EXPECT_TRUE(checksumMatches(line)) << line;
        std::string altered = line;
        // Moves one digit of the catalogue number by exactly one, down for a 9 and up otherwise.
        // The sum modulo 10 then has to differ, so the altered line can't match by chance.
        altered[3] = altered[3] == '9' ? '8' : static_cast<char>(altered[3] + 1);
        EXPECT_FALSE(checksumMatches(altered)) << altered;
    }
    // The minus sign counts one: dropping it changes the sum.
    std::string unsigned1 = kHimawariLine1;
    // Index 33 is column 34, the sign of the mean motion's first derivative.
    unsigned1[33] = ' ';
    // Losing the minus lowers the sum by one. Adding 9 modulo 10 does the same without going
    // negative when the checksum is 0.
    EXPECT_EQ(tleChecksum(unsigned1), (tleChecksum(kHimawariLine1) + 9) % 10);
    // With 68 characters the line has no checksum column left and must be refused, not read past
    // its end.
    EXPECT_FALSE(checksumMatches(std::string(kIssLine1).substr(0, 68)));
}

struct CheckCase {
    const char* name;
    std::string bytes;
    // A refused text hands back no sets at all, even when only a few of its sets were bad: three
    // bad ones out of 200 give 0 sets, not 197.
    bool ok;
    std::size_t sets;
    // Sets left out for a fault of their own. A refused case with 0 here means that the count is
    // not compared.
    int dropped;
};

TEST(ElementCheckTest, AcceptsElementDataAndRejectsWhatIsNot) {
    const std::string good = catalogueText(200);
    std::string crlf;
    for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The two cases stand on either side of the limit: 2 bad sets of 200 are 1 % and pass with 198
    // sets kept, 3 of 200 are 1.5 % and refuse the whole text. The arguments are the set's index
    // from 0 and the line, 1 or 2, to damage.
    const std::string twoBad = withBadChecksum(withBadChecksum(good, 10, 1), 150, 2);
    const std::string threeBad = withBadChecksum(twoBad, 60, 2);
    std::string mismatched = good;
    mismatched.replace(mismatched.find("\n2 10005") + 3, 5, "10006");
    const std::vector<CheckCase> cases = {
        {"good", good, true, 200, 0},
        {"CR LF line ends", crlf, true, 200, 0},
        {"blank lines after the data", good + "\n\n  \n", true, 200, 0},
        {"2 of 200 with bad checksums (1%)", twoBad, true, 198, 2},
        {"3 of 200 with bad checksums", threeBad, false, 0, 3},
        {"lines of two satellites in one set", mismatched, true, 199, 1},
        {"empty", "", false, 0, 0},
        {"an HTML page", "<!DOCTYPE html>\n<html><body>\n<p>Service unavailable</p>\n</body></html>\n", false, 0, 1},
        {"the server's plain-text refusal",
         "GP data has not updated since your last successful download of GROUP=active.\n", false, 0, 0},
        {"cut off inside line 2", good.substr(0, good.size() - 30), false, 0, 0},
        {"cut off after a name line", good + "SAT 99999\n", false, 0, 0},
        {"cut off after line 1", good + elementSetText("SAT 99999", 99999).substr(0, 95), false, 0, 0},
    };
    for (const CheckCase& c : cases) {
        const ElementCheck check = checkElementData(c.bytes);
        EXPECT_EQ(check.ok, c.ok) << c.name << ": " << check.problem;
        EXPECT_EQ(check.sets.size(), c.sets) << c.name;
        // For a refused text the table gives a count only where the bad sets are the point of the
        // case.
        if (c.ok || c.dropped > 0) {
            EXPECT_EQ(check.dropped, c.dropped) << c.name;
        }
        // The problem text is filled exactly when the data is refused, so a caller can show it
        // without a check of its own.
        EXPECT_EQ(check.problem.empty(), c.ok) << c.name;
    }
}

TEST(ElementCheckTest, KeepsSetsInOrderWithNamesTheLoaderReadsWhole) {
    // substr(25) cuts off the fixture's own name line, 24 characters and a line feed, so that the
    // hand-written names take its place above the same two element lines.
    const std::string text = elementSetText("ISS (ZARYA)", 25544) +
                             std::string("ONE, TWO \"THREE\"\n") + elementSetText("", 40267).substr(25) +
                             std::string("A NAME THAT IS FAR TOO LONG FOR THE LIST\n") +
                             elementSetText("", 43000).substr(25);
    const ElementCheck check = checkElementData(text);
    ASSERT_TRUE(check.ok) << check.problem;
    ASSERT_EQ(check.sets.size(), 3u);
    EXPECT_EQ(check.sets[0].name, "ISS (ZARYA)             ");
    // Commas and quotes each become one blank, so the name keeps its length. A short name is not
    // padded to 24 characters, while a longer one, as in the next check, is cut there.
    EXPECT_EQ(check.sets[1].name, "ONE  TWO  THREE ");
    EXPECT_EQ(check.sets[2].name, "A NAME THAT IS FAR TOO L");
    EXPECT_EQ(catalogNumberOf(check.sets[1]), "40267");

    auto state = std::make_unique<ProgramState>();
    const CatalogLoadResult load = loadCatalogBytes(*state, elementFileBytes(check.sets));
    ASSERT_TRUE(load.ok()) << loadMessage(load);
    ASSERT_EQ(state->CatalogCount, 3);
    // The program's list counts from 1: Catalog[2] is the set that was check.sets[1].
    EXPECT_EQ(state->Catalog[2].name, "ONE  TWO  THREE ");
    EXPECT_EQ(state->Catalog[3].catalogNumber, "43000");
}

// Whole lines with right checksums can still hold elements no orbit has:
// such a set is dropped and counted like a damaged one (and, being whole,
// does not make the data look cut off when it comes last).
TEST(ElementCheckTest, SetsTheAccurateModelCannotUseAreDropped) {
    struct Case {
        const char* name;
        int line;
        // Counted from 1, as in the TLE layout and the ruler below. Each value is as wide as the
        // field it overwrites, blanks included, so that the columns after it stay in place: 14
        // characters for the epoch, 7 for the eccentricity, 11 for the mean motion.
        std::size_t column;
        const char* value;
        // The pairs mark where the check draws its line. Day 366 exists in 2024, a leap year, but
        // not in 2026; a mean motion of 0.3 revolutions a day is a high orbit and stays, while 18
        // is refused as too low.
        bool kept;
    };
    //          1         2         3         4         5         6
    // 123456789012345678901234567890123456789012345678901234567890123456789
    // 1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995
    // 2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884
    const Case cases[] = {
        {"the epoch's point typed as a digit", 1, 19, "26233353315667", false},
        {"epoch 261e300", 1, 19, "261e300       ", false},
        {"day 366 of 2026", 1, 19, "26366.50000000", false},
        {"day 366 of 2024", 1, 19, "24366.50000000", true},
        {"eccentricity 0.9999999", 2, 27, "9999999", false},
        {"mean motion 1e-8: no orbit of the Earth", 2, 53, " 0.00000001", false},
        {"mean motion 18: below the surface", 2, 53, "18.00000000", false},
        {"mean motion 0.3: a high orbit", 2, 53, " 0.30000000", true},
    };
    const std::string good = catalogueText(200);
    for (const Case& c : cases) {
        // One set in the middle and the last one. One dropped set of 200 is 0.5 %, within the
        // limit, so the text as a whole must still be accepted in both places.
        for (int index : {10, 199}) {
            const ElementCheck check = checkElementData(testing::withColumns(good, index, c.line, c.column, c.value));
            const std::string where = std::string(c.name) + ", set " + std::to_string(index);
            EXPECT_TRUE(check.ok) << where << ": " << check.problem;
            EXPECT_EQ(check.sets.size(), c.kept ? 200u : 199u) << where;
            EXPECT_EQ(check.dropped, c.kept ? 0 : 1) << where;
        }
    }
}

// Control characters pass the checksum (it counts digits only) but must not
// reach the element file: they become blanks in names and lines.
TEST(ElementCheckTest, ControlCharactersBecomeBlanks) {
    std::string text = catalogueText(3);
    // The literal is split after \0 because an octal escape takes up to three digits: unsplit,
    // \067 would be read as one character. The length 6 is needed too, since a string built from
    // the bare literal would end at the NUL.
    text = testing::withColumns(text, 1, 1, 10, std::string("98\0" "67A", 6));
    // The name line has no checksum, so its bytes can be changed in place. Offsets 4 and 7 hold
    // the first and the fourth digit of 10002, which leaves "SAT  00 2" once both are blanks.
    text[testing::lineStart(text, 2, 0) + 4] = '\0';  // "SAT \00002"
    text[testing::lineStart(text, 2, 0) + 7] = '\t';
    const ElementCheck check = checkElementData(text);
    ASSERT_TRUE(check.ok) << check.problem;
    ASSERT_EQ(check.sets.size(), 3u);
    EXPECT_EQ(check.sets[1].line1.substr(0, 18), "1 10001U 98 67A   ");
    EXPECT_EQ(check.sets[2].name, "SAT  00 2               ");
}

TEST(ElementCheckTest, NewestEpochIsDatedInJapanTime) {
    // 26350.70 is 16 December 2026 16:48 UT, already 17 December in Japan.
    const ElementCheck check = checkElementData(catalogueText(5, 10000, 3, "26350.70000000"));
    ASSERT_TRUE(check.ok);
    // 0.70 of a day is 16:48, and nine hours more is 01:48 on the next day. In the second text
    // 0.10 is 02:24 UT or 11:24 in Japan, so day 350 stays 16 December. The newest epoch is in the
    // set with index 3 of five, so taking the first or the last set would give another date.
    EXPECT_EQ(newestEpochDate(check.sets), (JstDate{2026, 12, 17}));
    const ElementCheck older = checkElementData(catalogueText(2, 10000, 0, "26350.10000000"));
    EXPECT_EQ(newestEpochDate(older.sets), (JstDate{2026, 12, 16}));
    // Without sets there is no date, and the caller has to handle that case.
    EXPECT_EQ(newestEpochDate({}), std::nullopt);
}

TEST(Alpha5, WritesSixDigitNumbersWithALetter) {
    const std::vector<std::pair<long, std::optional<std::string>>> cases = {
        {0, "00000"},      {25544, "25544"},  {99999, "99999"},  {100000, "A0000"}, {179999, "H9999"},
        {180000, "J0000"}, {229999, "N9999"}, {230000, "P0000"}, {270123, "T0123"}, {339999, "Z9999"},
        {340000, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& [number, expected] : cases) EXPECT_EQ(alpha5(number), expected) << number;
}

// Ends in CR LF so that rows can be appended directly. The rows in the tests below give their
// values in this column order.
constexpr const char* kOmmHeader =
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
    "MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
    "MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n";

// Of the eight rows, three become sets and four are skipped: a number beyond Alpha-5, 30 February,
// an eccentricity of 1.2 and an empty number. The ISS row is in neither count, because its number
// has five digits and the converter passes on only objects with six.
TEST(OmmCsvTest, SixDigitRowsBecomeTleSetsFieldByField) {
    const std::string csv = std::string(kOmmHeader) +
        "ISS (ZARYA),1998-067A,2026-08-21T12:47:44.000000,15.49551867,.0007673,51.6331,336.6713,69.9303,"
        "290.2511,0,U,25544,999,58188,.00016558,.00008864,0\r\n"
        "STARLINK-99001,2026-150B,2026-08-21T12:00:00.000000,15.05512345,.0001234,53.0512,123.4567,90.1234,"
        "270.5678,0,U,270123,999,1234,.00012345,.00001234,0\r\n"
        "\"LONG, QUOTED NAME OF A TEST OBJECT\",2024-001A,2024-01-01T06:00:00,1.0027,0.5,98.7,0,359.9999,"
        "0.0001,0,U,339999,7,0,-1.1606e-05,-.00000279,1.2345e-6\r\n"
        "NO DESIGNATOR,,2026-03-01T00:00:00.000000,14,0,0,360,0,0,0,U,100000,10001,100001,0,0,0\r\n"
        "TOO HIGH A NUMBER,2026-001A,2026-01-01T00:00:00,15,0.001,50,10,10,10,0,U,340000,1,1,0,0,0\r\n"
        "BAD EPOCH,2026-001A,2026-02-30T00:00:00,15,0.001,50,10,10,10,0,U,200001,1,1,0,0,0\r\n"
        "HYPERBOLIC,2026-001A,2026-01-01T00:00:00,15,1.2,50,10,10,10,0,U,200002,1,1,0,0,0\r\n"
        "NO NUMBER,2026-001A,2026-01-01T00:00:00,15,0.1,50,10,10,10,0,U,,1,1,0,0,0\r\n";
    const OmmConversion conversion = convertOmmCsv(csv);
    ASSERT_TRUE(conversion.ok) << conversion.problem;
    EXPECT_EQ(conversion.skipped, 4);
    ASSERT_EQ(conversion.sets.size(), 3u);

    // The lines show how values are fitted to their columns. A BSTAR of .00012345 is 0.12345e-3,
    // written 12345-3, and -1.1606e-05 becomes -11606-4. Element set 10001 and revolution 100001
    // are too wide for their fields and keep only the low digits, here 1. A missing designator
    // leaves its columns blank.
    struct Expected {
        const char* name;
        const char* line1;
        const char* line2;
    };
    //          1         2         3         4         5         6
    // 123456789012345678901234567890123456789012345678901234567890123456789
    const std::vector<Expected> expected = {
        {"STARLINK-99001",
         "1 T0123U 26150B   26233.50000000  .00001234  00000+0  12345-3 0  9998",
         "2 T0123  53.0512 123.4567 0001234  90.1234 270.5678 15.05512345 12347"},
        {"LONG  QUOTED NAME OF A T",
         "1 Z9999U 24001A   24001.25000000 -.00000279  12345-5 -11606-4 0    75",
         "2 Z9999  98.7000   0.0000 5000000 359.9999   0.0001  1.00270000    01"},
        {"NO DESIGNATOR",
         "1 A0000U          26060.00000000  .00000000  00000+0  00000+0 0    16",
         "2 A0000   0.0000 360.0000 0000000   0.0000   0.0000 14.00000000    17"},
    };
    // The sets come in the order of the rows. The size was asserted above, so the index stays
    // inside conversion.sets.
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(conversion.sets[k].name, expected[k].name);
        EXPECT_EQ(conversion.sets[k].line1, expected[k].line1);
        EXPECT_EQ(conversion.sets[k].line2, expected[k].line2);
    }

    // The program's loader takes them, the Alpha-5 number as written.
    auto state = std::make_unique<ProgramState>();
    const CatalogLoadResult load = loadCatalogBytes(*state, elementFileBytes(conversion.sets));
    ASSERT_TRUE(load.ok()) << loadMessage(load);
    ASSERT_EQ(state->CatalogCount, 3);
    const ElementSet& starlink = state->Catalog[1];
    EXPECT_EQ(starlink.catalogNumber, "T0123");
    // The epoch is kept as the field's number, two digits of the year and then the day: 26233.5 is
    // noon UT on day 233 of 2026.
    EXPECT_DOUBLE_EQ(starlink.epochDay, 26233.5);
    EXPECT_DOUBLE_EQ(starlink.meanMotionDot, 0.00001234);
    EXPECT_DOUBLE_EQ(starlink.inclination, 53.0512);
    EXPECT_DOUBLE_EQ(starlink.raan, 123.4567);
    // The field holds 0001234 with its decimal point implied, so the value is compared within a
    // tolerance, unlike the fields that carry their own point.
    EXPECT_NEAR(starlink.eccentricity, 0.0001234, 1e-15);
    EXPECT_DOUBLE_EQ(starlink.argPerigee, 90.1234);
    EXPECT_DOUBLE_EQ(starlink.meanAnomaly, 270.5678);
    EXPECT_DOUBLE_EQ(starlink.meanMotion, 15.05512345);
    EXPECT_EQ(state->Catalog[2].catalogNumber, "Z9999");
    EXPECT_DOUBLE_EQ(state->Catalog[2].meanMotionDot, -0.00000279);
    EXPECT_NEAR(state->Catalog[2].eccentricity, 0.5, 1e-15);
}

// A time that rounds to the end of its day, a leap second above all, is
// the start of the next day, of the next year after 31 December; a set that
// would fall after 2056 cannot be written. Fractions of the day are 1e-8 day.
TEST(OmmCsvTest, TheEndOfADayFoldsIntoTheNextDay) {
    // Example: 23:59:60.999999 is 0.999999 s past the end of the day, and divided by 86400 that is
    // 0.00001157 of day 1 of 2027. At 23:59:59.999 the fraction is 0.999999988, which still rounds
    // to .99999999 and stays in its day; 23:59:59.9999999 rounds to 1 and moves on.
    struct Case {
        const char* epoch;
        const char* tleEpoch;  // columns 19-32 of line 1; empty: skipped
    };
    const Case cases[] = {
        {"2026-12-31T23:59:60.999999", "27001.00001157"},
        {"2024-12-31T23:59:60.5", "25001.00000579"},
        {"2026-06-30T23:59:60.000000", "26182.00000000"},
        {"2026-08-21T23:59:59.9999999", "26234.00000000"},
        {"2026-08-21T23:59:59.999", "26233.99999999"},
        {"2056-12-31T23:59:60.5", ""},
    };
    for (const Case& c : cases) {
        // The six-digit number matters: a row with a five-digit one would be left out and there
        // would be no set to look at.
        const std::string csv = std::string(kOmmHeader) + "LEAP," + "2026-150B," + c.epoch +
                                ",15.05512345,.0001234,53.0512,123.4567,90.1234,270.5678,0,U,270123,999,1234,"
                                ".00012345,.00001234,0\r\n";
        const OmmConversion conversion = convertOmmCsv(csv);
        ASSERT_TRUE(conversion.ok) << c.epoch;
        // The year has two digits in a TLE and 57 means 1957, so the last case can't be folded
        // into the next year. Its row is counted as skipped, and the conversion as a whole still
        // succeeds.
        if (std::string(c.tleEpoch).empty()) {
            EXPECT_EQ(conversion.skipped, 1) << c.epoch;
            continue;
        }
        ASSERT_EQ(conversion.sets.size(), 1u) << c.epoch;
        EXPECT_EQ(conversion.sets[0].line1.substr(18, 14), c.tleEpoch) << c.epoch;
        EXPECT_TRUE(checksumMatches(conversion.sets[0].line1)) << c.epoch;
    }
}

TEST(OmmCsvTest, LineBreaksInANameStayInsideTheSet) {
    // A name is one line of the element file: a line break inside it would
    // cut the set in two and the loader would refuse the whole file.
    const std::string row = ",2026-150B,2026-08-21T12:00:00,15.05,.0001,53.05,123.45,90.12,270.56,0,U,270123,999,1,0,0,0\r\n";
    // Each field goes in front of the row above as its OBJECT_NAME. Inside quotes CSV allows a
    // line break as part of the value, so these are not simply damaged rows.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"carriage return", "CR\rINSIDE"},
        {"quoted carriage return", "\"QUOTED\rCR\""},
        {"quoted line feed", "\"QUOTED\nLF\""},
        {"quoted CR LF", "\"QUOTED\r\nCRLF\""},
    };
    for (const auto& [name, field] : cases) {
        const OmmConversion conversion = convertOmmCsv(std::string(kOmmHeader) + field + row);
        ASSERT_TRUE(conversion.ok) << name;
        for (const TleSet& set : conversion.sets) {
            EXPECT_EQ(set.name.find_first_of("\r\n"), std::string::npos) << name;
        }
        // The test leaves open whether such a row is kept or skipped. What it fixes is that a set
        // that is kept has a name on one line.
        if (conversion.sets.empty()) continue;
        auto state = std::make_unique<ProgramState>();
        const CatalogLoadResult load = loadCatalogBytes(*state, elementFileBytes(conversion.sets));
        EXPECT_TRUE(load.ok()) << name << ": " << loadMessage(load);
        // Equal counts show that no name was split into lines the loader would take for another
        // set.
        EXPECT_EQ(state->CatalogCount, static_cast<int>(conversion.sets.size())) << name;
    }
}

TEST(OmmCsvTest, NamesThatAreNotUtf8LoadWithQuestionMarks) {
    // The element file is written in CP932, and the loader counts a name's
    // characters after reading it back. A byte that is not UTF-8 must become
    // one character there too, or the name is counted wrong and may be too
    // long for the loader.
    const std::string row = ",2026-150B,2026-08-21T12:00:00,15.05,.0001,53.05,123.45,90.12,270.56,0,U,270123,999,1,0,0,0\r\n";
    struct Case { const char* name; std::string field; std::string expected; };
    // The first name has 2 letters and 22 stray bytes, which makes exactly 24 characters if each
    // byte becomes one question mark. A sequence that starts well but is cut short gives a single
    // mark for its two bytes, while the overlong and surrogate forms give one for each byte. The
    // letters after the hex escapes are not hex digits, so they don't run into them.
    const std::vector<Case> cases = {
        {"stray continuation bytes", "AB\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF\xB1\xB2\xB3\xB4\xB5\xB6\xB7",
         "AB??????????????????????"},
        {"sequence cut short", "CUT \xE3\x81 END", "CUT ? END"},
        {"overlong slash", "OVER\xC0\xAFLONG", "OVER??LONG"},
        {"surrogate", "SUR\xED\xA0\x80ROGATE", "SUR???ROGATE"},
        {"valid Japanese stays", "ひまわり", "ひまわり"},
    };
    for (const auto& c : cases) {
        const OmmConversion conversion = convertOmmCsv(std::string(kOmmHeader) + c.field + row);
        ASSERT_TRUE(conversion.ok) << c.name;
        ASSERT_EQ(conversion.sets.size(), 1u) << c.name;
        EXPECT_EQ(conversion.sets[0].name, c.expected) << c.name;
        auto state = std::make_unique<ProgramState>();
        const CatalogLoadResult load = loadCatalogBytes(*state, elementFileBytes(conversion.sets));
        ASSERT_TRUE(load.ok()) << c.name << ": " << loadMessage(load);
        // Compared again after the way through the CP932 bytes and the loader, where a wrong
        // character count would show.
        EXPECT_EQ(state->Catalog[1].name, c.expected) << c.name;
    }
}

// A refusal needs both a problem text and an empty list, so that a caller can't go on with part of
// a conversion. Ordinary element text is refused as well: it has no header naming the columns.
TEST(OmmCsvTest, DataThatIsNotOmmCsvIsRefused) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"an HTML page", "<html><body>Service unavailable</body></html>\n"},
        {"a header without NORAD_CAT_ID", "OBJECT_NAME,OBJECT_ID,EPOCH\r\nX,2026-001A,2026-01-01T00:00:00\r\n"},
        {"element text", catalogueText(3)},
    };
    for (const auto& [name, bytes] : cases) {
        const OmmConversion conversion = convertOmmCsv(bytes);
        EXPECT_FALSE(conversion.ok) << name;
        EXPECT_FALSE(conversion.problem.empty()) << name;
        EXPECT_TRUE(conversion.sets.empty()) << name;
    }
    // A short row is counted, not a reason to refuse the rest.
    const OmmConversion shortRow = convertOmmCsv(std::string(kOmmHeader) + "CUT,2026-001A\r\n");
    // The header alone decides whether the text is accepted; a file whose only row is cut short is
    // a success with no sets.
    EXPECT_TRUE(shortRow.ok);
    EXPECT_EQ(shortRow.skipped, 1);
}

// Parsing starts from the built-in addresses and goes on after a bad line, so each key ends with
// its last acceptable value. In the last case two refused lines for complete are followed by a
// good one in capitals, which is taken as written. An empty value turns supplement off but is
// refused for complete.
TEST(SourcesFile, KeysOverrideTheBuiltInAddressesAndProblemsAreReported) {
    const Sources builtIn = builtInSources();
    struct Case {
        const char* name;
        std::string text;
        Sources expected;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases = {
        {"no file content", "", builtIn, {}},
        {"comments and blanks only", "# mirror\r\n\r\n   # indented comment\n", builtIn, {}},
        {"all three keys",
         "complete=https://mirror.example/active.tle\n supplement = http://127.0.0.1:8080/a.csv \r\n"
         "release=https://mirror.example/release.txt",
         {"https://mirror.example/active.tle", "http://127.0.0.1:8080/a.csv", "https://mirror.example/release.txt"},
         {}},
        {"an empty supplement turns it off", "supplement=\n", {builtIn.complete, "", ""}, {}},
        {"an empty complete is refused", "complete=\n", builtIn, {"line 1: not an http or https address"}},
        {"unknown key and a line without =", "mirror=https://x.example/\n\njust text\n", builtIn,
         {"line 1: unknown key \"mirror\"", "line 3: no key=URL"}},
        {"only http and https",
         "complete=ftp://x.example/a.tle\ncomplete=file:///etc/passwd\nrelease=https://\n"
         "supplement=https://a b.example/\ncomplete=HTTPS://X.EXAMPLE/A.TLE\n",
         {"HTTPS://X.EXAMPLE/A.TLE", builtIn.supplement, ""},
         {"line 1: not an http or https address", "line 2: not an http or https address",
          "line 3: not an http or https address", "line 4: not an http or https address"}},
    };
    for (const Case& c : cases) {
        const SourcesRead read = parseSources(c.text, builtIn);
        EXPECT_EQ(read.sources.complete, c.expected.complete) << c.name;
        EXPECT_EQ(read.sources.supplement, c.expected.supplement) << c.name;
        EXPECT_EQ(read.sources.release, c.expected.release) << c.name;
        EXPECT_EQ(read.problems, c.problems) << c.name;
    }
    // Both defaults ask for the same group of satellites and differ only in the format, TLE for
    // the complete data and CSV for the supplement.
    EXPECT_EQ(builtIn.complete, "https://celestrak.org/NORAD/elements/gp.php?GROUP=active&FORMAT=tle");
    EXPECT_EQ(builtIn.supplement, "https://celestrak.org/NORAD/elements/gp.php?GROUP=active&FORMAT=csv");
}

// Blank lines and blanks around the version are skipped, and then the whole line must be two
// numbers with one point between them. The version stays text, so 3.10 keeps its zero. A page
// served in place of the file is thereby no version.
TEST(ReleaseText, FirstLineMustBeAVersion) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"3.9\n", "3.9"}, {"\n  3.10  \r\nnotes\n", "3.10"}, {"", std::nullopt}, {"v3.9\n", std::nullopt},
        {"3.9.1\n", std::nullopt}, {"<html>\n", std::nullopt}, {"3.\n", std::nullopt}, {"12345.1", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseReleaseText(text), expected) << text;
}

TEST(ManifestFile, HoldsTheElementDateAndTheVersionWhenGiven) {
    // Month and day are padded to two digits, and each record ends in CR LF. Without a version the
    // second record is left out altogether, not written empty.
    EXPECT_EQ(manifestBytes({2026, 12, 7}, std::nullopt),
              utf8ToCp932("\"人工衛星の軌道要素(TLE)\",2026/12/07\r\n"));
    EXPECT_EQ(manifestBytes({2026, 1, 17}, std::string("3.9")),
              utf8ToCp932("\"人工衛星の軌道要素(TLE)\",2026/01/17\r\n\"人工衛星の軌道(velmora)\",3.9\r\n"));
}

TEST(PresetRefreshTest, ReplacesOnlyTheLinesOfSetsTheDownloadHas) {
    const std::string cp932Name = utf8ToCp932("ひまわり8号");
    const std::string iss = elementSetText("ISS (ZARYA)", 25544);
    const std::string himawari = elementSetText("HIMAWARI-8", 40267);
    const std::string lost = elementSetText("DECAYED", 11111);
    auto crlf = [](std::string text) {
        std::string out;
        for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    };
    // The preset file: CR LF, a CP932 name, a set the download lacks, no line end at the end.
    std::string old = crlf(iss) + cp932Name + "\r\n" + crlf(himawari).substr(26) + crlf(lost);
    old.resize(old.size() - 2);

    // A new name for 25544 that must not be taken over, newer epochs that must be, and a set 22222
    // that the preset file lacks and that must not be added.
    const ElementCheck fresh = checkElementData(elementSetText("ISS NEW NAME", 25544, "26350.10000000") +
                                                elementSetText("HIMAWARI-8", 40267, "26350.20000000") +
                                                elementSetText("OTHER", 22222, "26350.30000000"));
    ASSERT_TRUE(fresh.ok);
    const PresetRefresh refresh = refreshPresetBytes(old, fresh.sets);
    EXPECT_EQ(refresh.replaced, 2);
    // 26 bytes are a name line of 24 characters with its CR LF. The order stays that of the old
    // file, and the last set, missing from the download, keeps its old lines.
    const std::string expected = crlf(iss).substr(0, 26) + fresh.sets[0].line1 + "\r\n" + fresh.sets[0].line2 +
                                 "\r\n" + cp932Name + "\r\n" + fresh.sets[1].line1 + "\r\n" + fresh.sets[1].line2 +
                                 "\r\n" + crlf(lost).substr(0, crlf(lost).size() - 2);
    EXPECT_EQ(refresh.bytes, expected);
    // Nothing to refresh: byte for byte the same.
    EXPECT_EQ(refreshPresetBytes(old, {}).bytes, old);
}

TEST(CacheEntryText, RoundTripsAndRefusesDamage) {
    // The values are chosen to be awkward for a text of key=value lines: the address contains an
    // equals sign, the etag its own quotes, and the digest starts with a zero digit in hex.
    const CacheEntry entry{"http://127.0.0.1:1/a?b=c", 1797000000, "\"abc\"", "Wed, 16 Dec 2026 10:00:00 GMT",
                           12345, 0x0123456789abcdefull};
    const std::optional<CacheEntry> back = parseCacheEntry(cacheEntryText(entry));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->url, entry.url);
    EXPECT_EQ(back->fetchedAt, entry.fetchedAt);
    EXPECT_EQ(back->etag, entry.etag);
    EXPECT_EQ(back->lastModified, entry.lastModified);
    EXPECT_EQ(back->size, entry.size);
    EXPECT_EQ(back->digest, entry.digest);
    const std::string text = cacheEntryText(entry);
    // Nothing at all, a file cut in half, one line too many, and all keys present but a time that
    // is not a number. Each one gives no entry, not a partly filled one.
    for (const std::string& damaged : {std::string(), text.substr(0, text.size() / 2), text + "extra=1\n",
                                       std::string("url=x\nfetched=soon\netag=\nlast-modified=\nsize=1\ndigest=0\n")}) {
        EXPECT_FALSE(parseCacheEntry(damaged)) << damaged;
    }
}

// The tools' wording of a refused replacement names the file, the step and
// the system's reason.
TEST(WriteProblem, NamesTheFileTheStepAndTheReason) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-writeproblem-" + std::to_string(::getpid()));
    // Makes c.txt a folder with something in it, so renaming a file onto it fails whoever runs the
    // test, root included.
    std::filesystem::create_directories(folder / "c.txt" / "inside");
    try {
        replaceFile(folder / "c.txt", "c");
        // Without this the test would pass when no exception is thrown at all.
        ADD_FAILURE() << "a folder was replaced";
    } catch (const FileError& e) {
        EXPECT_EQ(writeProblem(e), "c.txt: cannot replace: Is a directory");
    }
    try {
        // The parent folder is missing, so the failure comes at an earlier step, when the
        // temporary file is created, and the message still names the target and not the temporary
        // file.
        replaceFile(folder / "missing" / "d.txt", "d");
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(writeProblem(e), "d.txt: cannot create a temporary file: No such file or directory");
    }
    std::filesystem::remove_all(folder);
    // A full disk (or a full quota) is called what it is.
    for (const int err : {ENOSPC, EDQUOT}) {
        // The error is built by hand, so no full disk is needed. Both codes give the same words,
        // and only the last part of the path is shown.
        EXPECT_EQ(writeProblem(FileError(FileStep::Write, err, "/velmora/dim.csv")), "dim.csv: cannot write: disk full")
            << err;
    }
}

}  // namespace
}  // namespace velmora::download
