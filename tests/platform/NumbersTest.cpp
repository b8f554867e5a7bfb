/*
 * Checks numbers on their way from text to double and back: lenient reading, the stricter test for
 * typed input, shortest and pattern-driven output, and rounding to 16 bits. The larger tests walk
 * a table and add the case's name or text to a failure message. No state is shared, so the order
 * of the tests does not matter. The test with long patterns feeds formatted text back through
 * readNumber, so a fault in either direction can make it fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/Numbers.h"

namespace velmora {
namespace {

struct ReadCase {
    const char* name;
    const char* text;
    double expected;
};

TEST(ReadNumber, LenientRule) {
    // Reading goes as far as the text makes sense and never reports an error: "2022.07.20" stops
    // at the second point and gives 2022.07, "3e" drops the exponent without digits. "0006703"
    // gives 6703, so the decimal point implied in an eccentricity field is not applied here.
    const ReadCase cases[] = {
        {"plain", "51.6416", 51.6416},
        {"blanks anywhere are ignored", " 1 2 3.5 ", 123.5},
        {"leading sign", "-0.00001234", -0.00001234},
        {"plus sign", "+7", 7},
        {"exponent", "1.5E3", 1500},
        {"stops at first other character", "12.5abc", 12.5},
        {"second point stops", "2022.07.20", 2022.07},
        {"no number gives 0", "abc", 0},
        {"empty gives 0", "", 0},
        {"point without digits", ".", 0},
        {"fraction only", ".25", 0.25},
        {"dangling exponent ignored", "3e", 3},
        {"epoch field", "24123.50000000", 24123.5},
        {"eccentricity digits", "0006703", 6703},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(readNumber(c.text), c.expected) << c.name;
    }
}

TEST(ReadNumber, BeyondTheRangeOfDoubles) {
    // Too large reads as infinity with its sign; too small for the smallest
    // double is zero, not infinity; the smallest doubles themselves are kept.
    const double inf = std::numeric_limits<double>::infinity();
    // Four of these make 400 zeros: behind a 9 they give 9e400, above the largest double of about
    // 1.8e308; between "0." and 1 they give 1e-401, below the smallest of about 4.9e-324.
    const std::string hundredZeros(100, '0');
    struct Case { const char* name; std::string text; double expected; };
    // Mantissa and exponent have to be judged together. 0.000001e310 is 1e304 and fits although
    // 1e310 does not; 123456e-330 is about 1.2e-325 and rounds to zero. The letter D also starts
    // an exponent, otherwise "-2.5D-999" would read as -2.5.
    const Case cases[] = {
        {"huge exponent", "1e400", inf},
        {"huge negative", "-1e400", -inf},
        {"many integer digits", "9" + hundredZeros + hundredZeros + hundredZeros + hundredZeros, inf},
        {"tiny exponent", "1e-400", 0},
        {"tiny negative", "-2.5D-999", 0},
        {"tiny by leading zeros", "0." + hundredZeros + hundredZeros + hundredZeros + hundredZeros + "1", 0},
        {"tiny mantissa, huge exponent digits", "0.0000001e-99999999999999999999", 0},
        {"large mantissa, tiny exponent", "123456e-330", 0},
        {"small mantissa, large exponent", "0.000001e310", 1e304},
        {"subnormal kept", "4e-320", 4e-320},
    };
    for (const auto& c : cases) {
        // Compared exactly, because EXPECT_DOUBLE_EQ lets neighbouring doubles pass: the largest
        // double would count as infinity and the smallest ones as zero. A negative zero still
        // equals 0.
        EXPECT_EQ(readNumber(c.text), c.expected) << c.name;
    }
}

TEST(IsNumericText, TypedInput) {
    // Here the whole text must be a number with at least one digit, so "12a" is refused though
    // readNumber takes 12 from it. Outer blanks are allowed.
    const std::pair<const char*, bool> cases[] = {
        {"137.0", true}, {"-45.5", true}, {" 35 ", true}, {"1e2", true}, {".5", true},
        {"", false},     {"   ", false}, {"abc", false}, {"12a", false}, {"1.2.3", false},
        {"-", false},    {".", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(isNumericText(text), expected) << '"' << text << '"';
    }
}

TEST(ShortestDecimal, DropsNeedlessDigits) {
    EXPECT_EQ(shortestDecimal(137.0), "137");
    EXPECT_EQ(shortestDecimal(-90), "-90");
    EXPECT_EQ(shortestDecimal(35.5), "35.5");
    EXPECT_EQ(shortestDecimal(0.1), "0.1");
    // Negative zero must not show its sign.
    EXPECT_EQ(shortestDecimal(-0.0), "0");
}

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatPattern, DigitPlaceholders) {
    // A 0 forces a digit, so 7 with "00" gives "07"; a # adds none. Other characters are copied,
    // as in "km/s)". Rounding may carry into the integer part: 0.99996 to four decimals is
    // "1.0000".
    const PatternCase cases[] = {
        {-45.5, "##0.0000", "-45.5000"},
        {0.0001234, "0.0000000", "0.0001234"},
        {7.666, "#0.0km/s)", "7.7km/s)"},
        {22200.1234, "####0.000", "22200.123"},
        {2459780.87654, "######0.0", "2459780.9"},
        {0.05, "##0.0000", "0.0500"},
        {12345678.9, "######0.0", "12345678.9"},  // more digits than places still show
        {7, "00", "07"},
        {2022, "0000", "2022"},
        {-0.00001, "##0.0", "0.0"},  // rounds to zero: no minus sign
        {15.0, "##0.0度", "15.0度"},
        {0.99996, "##0.0000", "1.0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatPattern(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
    }
}

TEST(FormatPattern, EveryDecimalThePatternAsksFor) {
    // Patterns are free text: a long one must not lose digits of a large value.
    struct Case { const char* name; double value; int decimals; int integerDigits; };
    const Case cases[] = {
        {"largest double, 100 decimals", 1.7976931348623157e308, 100, 309},
        {"1e300, 120 decimals", 1e300, 120, 301},
        {"one half, 600 decimals", 0.5, 600, 1},
    };
    for (const auto& c : cases) {
        // The brackets are plain text around the number; if the output were cut short, the closing
        // one would be missing.
        const std::string pattern = "[0." + std::string(static_cast<std::size_t>(c.decimals), '0') + "]";
        const std::string text = formatPattern(c.value, pattern);
        ASSERT_GE(text.size(), 2u) << c.name;
        EXPECT_EQ(text.front(), '[') << c.name;
        EXPECT_EQ(text.back(), ']') << c.name;
        const std::string number = text.substr(1, text.size() - 2);
        const std::size_t point = number.find('.');
        ASSERT_NE(point, std::string::npos) << c.name;
        EXPECT_EQ(static_cast<int>(point), c.integerDigits) << c.name;
        // For one half the number is 602 characters long with its point at index 1, which leaves
        // 602 - 1 - 1 = 600 decimals.
        EXPECT_EQ(static_cast<int>(number.size() - point - 1), c.decimals) << c.name;
        EXPECT_EQ(readNumber(number), c.value) << c.name;
    }
}

TEST(FormatPattern, NonFiniteIsVisible) {
    EXPECT_EQ(formatPattern(std::nan(""), "##0.0"), "NaN");
    EXPECT_EQ(formatPattern(-std::numeric_limits<double>::infinity(), "##0.0"), "-Infinity");
}

TEST(RoundToInt16, HalvesToEvenAndClamps) {
    // Both halves go to the even neighbour: 20.5 down to 20, 21.5 up to 22. Values beyond the type
    // end at its limits, since converting them directly is undefined in C++; the same holds for
    // NaN, which becomes 0.
    EXPECT_EQ(roundToInt16(20.5), 20);
    EXPECT_EQ(roundToInt16(21.5), 22);
    EXPECT_EQ(roundToInt16(-2.5), -2);
    EXPECT_EQ(roundToInt16(699.6), 700);
    EXPECT_EQ(roundToInt16(1e9), 32767);
    EXPECT_EQ(roundToInt16(-1e9), -32768);
    EXPECT_EQ(roundToInt16(std::nan("")), 0);
}

}  // namespace
}  // namespace velmora
