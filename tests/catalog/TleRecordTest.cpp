/*
 * Checks how the two 69-column lines of an element set are validated and read into an ElementSet.
 * Most cases start from a real line and overwrite chosen columns with withColumns, so that a
 * single value differs from a well-formed line. checkTleLine judges only the form of a line, while
 * readTleLine1 and readTleLine2 each fill their own share of the same set. Unreadable numbers are
 * expected to become 0 or to be read as far as they go.
 */
#include <gtest/gtest.h>

#include <string>

#include "ElementFileFixture.h"
#include "catalog/TleRecord.h"
#include "platform/Numbers.h"

namespace velmora {
namespace {

using test::kHimawariLine1;
using test::kIssLine1;
using test::kIssLine2;

// Replaces the columns first..(first + text length - 1) of a TLE line.
std::string withColumns(std::string line, std::size_t first, const std::string& text) {
    // Columns count from 1 and string positions from 0, hence the - 1. A text of 14 characters at
    // column 19 replaces columns 19 to 32, so the line keeps its length as long as the text fits
    // inside it. The check digit in column 69 is not recomputed.
    return line.replace(first - 1, text.size(), text);
}

TEST(TleRecord, LineChecksTestLengthBeforeLineNumber) {
    struct Case {
        const char* name;
        std::string line;
        char lineNumber;
        LineCheck expected;
    };
    // Length is tested first, so a line of 68 characters with the wrong first digit gives
    // BadLength. The last case has a kana in the check digit's column and still passes, so the
    // form check does not depend on that digit.
    const Case cases[] = {
        {"real line 1", kIssLine1, '1', LineCheck::Ok},
        {"real line 2", kIssLine2, '2', LineCheck::Ok},
        {"68 characters starting with 1", kIssLine1.substr(0, 68), '1', LineCheck::BadLength},
        {"70 characters starting with 1", kIssLine1 + "0", '1', LineCheck::BadLength},
        {"empty line", "", '1', LineCheck::BadLength},
        {"69 characters, wrong digit for line 1", kIssLine2, '1', LineCheck::BadLineNumber},
        {"line 2 of 69 characters starting with 1", kIssLine1, '2', LineCheck::BadLineNumber},
        {"68 characters, wrong digit: length wins", kIssLine2.substr(0, 68), '1', LineCheck::BadLength},
        // 67 ASCII characters and two kana: 69 characters in 73 bytes.
        {"69 characters, some of them multi-byte", kIssLine1.substr(0, 67) + "ｱｲ", '1', LineCheck::Ok},
    };
    for (const auto& c : cases) EXPECT_EQ(checkTleLine(c.line, c.lineNumber), c.expected) << c.name;
}

// Expected Julian dates: 1 January 00:00 UT is JD 2451544.5 in 2000; later
// years add 365 days plus one per leap year passed (hand-counted).
TEST(TleRecord, EpochYearAndJulianDate) {
    struct Case {
        const char* name;
        std::string epochField;  // columns 19-32
        int expectedYear;
        double expectedEpochDay;
        double expectedJD;
    };
    // For 24123.5, 2024 starts at 2451544.5 + 24 × 365 + 6 leap days = 2460310.5. Day 123.5 lies
    // 122.5 days later, because day 1.0 is the start of the year, which gives 2460433.0. Two-digit
    // years from 57 belong to the 1900s and those up to 56 to the 2000s.
    const Case cases[] = {
        {"2 May 2024 12:00 UT", "24123.50000000", 2024, 24123.5, 2460433.0},
        {"day 1.0 is 1 January 00:00 UT", "26001.00000000", 2026, 26001.0, 2461041.5},
        {"ISS epoch", "26233.53315667", 2026, 26233.53315667, 2461041.5 + 232.53315667},
        {"year 57 is 1957", "57275.00000000", 1957, 57275.0, 2435839.5 + 274},
        {"year 56 is 2056", "56001.00000000", 2056, 56001.0, 2471998.5},
        {"year 00 is 2000", "00001.50000000", 2000, 1.5, 2451545.0},
        {"year 99 is 1999", "99365.00000000", 1999, 99365.0, 2451179.5 + 364},
    };
    for (const auto& c : cases) {
        ElementSet set;
        readTleLine1(withColumns(kIssLine1, 19, c.epochField), set);
        // Takes the two year digits as text beside the combined number; for year 00 that number is
        // just 1.5.
        EXPECT_EQ(epochYear(set.epochDay, c.epochField.substr(0, 2)), c.expectedYear) << c.name;
        EXPECT_DOUBLE_EQ(set.epochDay, c.expectedEpochDay) << c.name;
        EXPECT_NEAR(set.epochJD, c.expectedJD, 1e-8) << c.name;  // days; about 1 ms
        // The accurate model keeps the year and the day as written, unrounded.
        EXPECT_EQ(set.epochYear, c.expectedYear) << c.name;
        // Compared with the day text parsed on its own. Doubles near 26233 lie about 3.6e-12 apart
        // but near 233 only about 2.8e-14, so a day got by subtracting the year part could miss
        // this check.
        EXPECT_DOUBLE_EQ(set.epochDayOfYear, readNumber(c.epochField.substr(2))) << c.name;
    }
}

//          1         2         3         4         5         6
// 123456789012345678901234567890123456789012345678901234567890123456789
// 1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995
//                                             ^ 45-52   ^ 54-61
TEST(TleRecord, SecondDerivativeAndDragTerm) {
    struct Case {
        const char* name;
        std::string secondDerivative;  // columns 45-52
        std::string bstar;             // columns 54-61
        double expectedDDot;
        double expectedBstar;
    };
    // Each field holds a sign, five digits with an assumed point before them, and a signed power
    // of ten: " 16558-3" is 0.16558e-3, and " 13519+1" is 0.13519 × 10 = 1.3519.
    const Case cases[] = {
        {"ISS as written", " 00000+0", " 16558-3", 0, 0.16558e-3},
        {"negative values", "-30915-6", "-13525-3", -0.30915e-6, -0.13525e-3},
        {"explicit plus sign", "+12345-5", "+10000-3", 0.12345e-5, 0.1e-3},
        {"exponent 0 and a positive exponent", " 26967-0", " 13519+1", 0.26967, 1.3519},
        {"blank field gives 0", "        ", "        ", 0, 0},
        {"letters give 0", "abcdefgh", " xyz1-3 ", 0, 0},
    };
    for (const auto& c : cases) {
        ElementSet set;
        // Both texts are eight characters wide and their column ranges do not overlap, so one line
        // can test both fields.
        std::string line = withColumns(withColumns(kIssLine1, 45, c.secondDerivative), 54, c.bstar);
        readTleLine1(line, set);
        EXPECT_NEAR(set.meanMotionDDot, c.expectedDDot, 1e-15) << c.name;
        EXPECT_NEAR(set.bstar, c.expectedBstar, 1e-15) << c.name;
    }
}

// Values as written in the ISS and HIMAWARI-8 element sets of data/TLE.txt.
TEST(TleRecord, ReadsTheColumnsOfRealLines) {
    ElementSet iss;
    readTleLine1(kIssLine1, iss);
    readTleLine2(kIssLine2, iss);
    EXPECT_EQ(iss.catalogNumber, "25544");
    EXPECT_DOUBLE_EQ(iss.meanMotionDot, 0.00008864);
    EXPECT_DOUBLE_EQ(iss.inclination, 51.6331);
    EXPECT_DOUBLE_EQ(iss.raan, 336.6713);
    EXPECT_NEAR(iss.eccentricity, 0.0007673, 1e-15);
    EXPECT_DOUBLE_EQ(iss.argPerigee, 69.9303);
    EXPECT_DOUBLE_EQ(iss.meanAnomaly, 290.2511);
    EXPECT_DOUBLE_EQ(iss.meanMotion, 15.49551867);  // the revolution number after it is not read

    ElementSet himawari;
    // This line has a minus sign in front of the mean motion derivative, which the ISS line lacks.
    readTleLine1(kHimawariLine1, himawari);
    EXPECT_DOUBLE_EQ(himawari.meanMotionDot, -0.00000279);
}

TEST(TleRecord, LenientColumnValues) {
    struct Case {
        const char* name;
        std::size_t column;  // line 2
        std::string text;
        double ElementSet::*field;
        double expected;
    };
    // Blanks are dropped before the number is read, so " 51. 633" becomes 51.633, while the x in
    // "15.4955x867" ends the number at 15.4955.
    const Case cases[] = {
        {"eccentricity has an assumed leading point", 27, "0006703", &ElementSet::eccentricity, 0.0006703},
        {"blanks inside a number are ignored", 9, " 51. 633", &ElementSet::inclination, 51.633},
        {"text without a number gives 0", 18, "  abc   ", &ElementSet::raan, 0.0},
        {"reading stops at a foreign character", 53, "15.4955x867", &ElementSet::meanMotion, 15.4955},
    };
    for (const auto& c : cases) {
        ElementSet set;
        readTleLine2(withColumns(kIssLine2, c.column, c.text), set);
        // The member pointer picks the one field that the case changed; the others keep the values
        // of the real line.
        EXPECT_NEAR(set.*c.field, c.expected, 1e-12) << c.name;
    }
}

}  // namespace
}  // namespace velmora
