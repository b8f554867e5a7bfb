/*
 * Converts OMM records in CSV form into TLE sets for objects whose catalogue number no longer fits
 * five digits. convertOmmCsv splits the text, finds the columns by their headings and hands each
 * such row to convertRow, which builds both lines from fixed-width fields. The field helpers
 * return nothing rather than a text of the wrong width, because one misfit would shift every
 * column after it. A bad row is only counted as skipped; an empty text or a missing column fails
 * the whole conversion.
 */
#include "OmmCsv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "ByteText.h"
#include "ElementCheck.h"

namespace velmora::download {

namespace {

// The largest number written in plain digits; above it alpha5 puts a letter first.
constexpr long kFiveDigitLimit = 99999;

// Splits CSV text into rows of fields: commas between fields, a field in
// double quotes may hold commas, line breaks and doubled quotes.
std::vector<std::vector<std::string>> csvRows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    // `rowStarted` tells a row whose fields are empty from a blank line: a line holding only "" is
    // a row, an empty line is not.
    bool quoted = false, rowStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, and ++i steps over the second: "A
            // ""B""" in quotes gives A "B". Commas and line breaks are plain characters here.
            if (c != '"') field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else quoted = false;
            continue;
        }
        if (c == '"') {
            quoted = true;
            rowStarted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            // A moved-from string has no guaranteed content, so it is cleared before the next
            // field.
            field.clear();
            rowStarted = true;
        } else if (c == '\r' || c == '\n') {
            // In a CR LF pair the CR ends the row and the LF finds nothing started, so no empty
            // row appears between lines.
            if (rowStarted || !field.empty()) {
                row.push_back(std::move(field));
                rows.push_back(std::move(row));
            }
            field.clear();
            row.clear();
            rowStarted = false;
        } else {
            field += c;
            rowStarted = true;
        }
    }
    // The last row may lack a line end.
    if (rowStarted || !field.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<double> realOf(std::string_view text) {
    text = trimmed(text);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "1.5x" gives nothing. from_chars also reads "inf"
    // and "nan", which the last test refuses.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Takes digits with an optional minus sign only: "12.0" and "+12" give nothing.
std::optional<long> wholeOf(std::string_view text) {
    text = trimmed(text);
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The columns a row needs, in the order of this table.
enum Column {
    // The order must match kColumnNames, since convertOmmCsv uses one index for both; ColumnCount
    // stays last because it sizes the arrays.
    ObjectName, ObjectId, Epoch, MeanMotion, Eccentricity, Inclination, RaOfAscNode,
    ArgOfPericenter, MeanAnomaly, ClassificationType, NoradCatId, ElementSetNo,
    RevAtEpoch, Bstar, MeanMotionDot, MeanMotionDdot, ColumnCount
};
constexpr std::array<std::string_view, ColumnCount> kColumnNames = {
    "OBJECT_NAME", "OBJECT_ID", "EPOCH", "MEAN_MOTION", "ECCENTRICITY", "INCLINATION",
    "RA_OF_ASC_NODE", "ARG_OF_PERICENTER", "MEAN_ANOMALY", "CLASSIFICATION_TYPE",
    "NORAD_CAT_ID", "ELEMENT_SET_NO", "REV_AT_EPOCH", "BSTAR", "MEAN_MOTION_DOT",
    "MEAN_MOTION_DDOT"};

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// An epoch as the TLE writes it: the year's last two digits, the day of the
// year (1 = 1 January) and the fraction of the day in units of 1e-8.
struct TleEpoch {
    int year2 = 0;
    int day = 1;
    // Stays below kFractionUnits, so it fits the eight digits after the point.
    long fraction = 0;
};
constexpr long kFractionUnits = 100000000;

// "YYYY-MM-DDTHH:MM:SS[.ffffff]" as a TLE epoch. A time that rounds to the
// end of its day (a leap second, 23:59:60.5, or 23:59:59.999999999) belongs
// to the start of the next day, in the next year after 31 December. Years
// 1957..2056 only: the loader reads the two digits with that century rule.
std::optional<TleEpoch> epochOf(std::string_view text) {
    text = trimmed(text);
    // The length is tested first, so the fixed positions below can be read. The seconds run to the
    // end of the text, so a trailing "Z" makes the epoch unreadable.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto year = wholeOf(text.substr(0, 4)), month = wholeOf(text.substr(5, 2)),
               day = wholeOf(text.substr(8, 2)), hour = wholeOf(text.substr(11, 2)),
               minute = wholeOf(text.substr(14, 2));
    const auto second = realOf(text.substr(17));
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (*year < 1957 || *year > 2056 || *month < 1 || *month > 12 || *hour < 0 || *hour > 23 ||
        *minute < 0 || *minute > 59 || *second < 0 || *second >= 61) {
        return std::nullopt;
    }
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int monthIndex = static_cast<int>(*month) - 1;
    // The leap-year test adds 0 or 1 to February.
    const int daysInMonth = kDays[monthIndex] + (monthIndex == 1 && isLeapYear(static_cast<int>(*year)));
    if (*day < 1 || *day > daysInMonth) return std::nullopt;
    int epochYear = static_cast<int>(*year);
    int dayOfYear = static_cast<int>(*day);
    // Adds the full months before this one: 1 March 2024 is 1 + 31 + 29 = 61.
    for (int m = 0; m < monthIndex; ++m) dayOfYear += kDays[m] + (m == 1 && isLeapYear(epochYear));
    // Noon gives 43200 / 86400, or 50000000 units. 23:59:60.5 gives 100000579, which the carry
    // below turns into 579 units of the next day.
    long fraction = std::lround((*hour * 3600.0 + *minute * 60.0 + *second) / 86400.0 * kFractionUnits);
    if (fraction >= kFractionUnits) {
        fraction -= kFractionUnits;
        if (++dayOfYear > 365 + isLeapYear(epochYear)) {
            dayOfYear = 1;
            if (++epochYear > 2056) return std::nullopt;
        }
    }
    return TleEpoch{epochYear % 100, dayOfYear, fraction};
}

// A value in the TLE's assumed-decimal exponent form, 8 characters: sign
// (blank or '-'), five mantissa digits with the point before them, the
// exponent's sign and digit (" 16558-3" is 0.16558e-3). Values too small for
// the form are written as zero; nothing for values too large.
std::optional<std::string> exponentField(double value) {
    int exponent = 0;
    long digits = 0;
    if (value != 0) {
        // The exponent that brings the mantissa into 0.1 up to 1. For 0.00016558 the logarithm is
        // about -3.78, its floor -4 and the exponent -3; the digits are then 16558, written "
        // 16558-3".
        exponent = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
        digits = std::lround(std::fabs(value) / std::pow(10.0, exponent) * 1e5);
        // Rounding can reach six digits: 0.9999999 gives 100000 with exponent 0, which becomes
        // 10000 with exponent 1, the same value in five digits.
        if (digits >= 100000) {
            digits /= 10;
            ++exponent;
        }
        // The form has room for a single exponent digit.
        if (exponent > 9) return std::nullopt;
        if (exponent < -9 || digits == 0) {
            digits = 0;
            exponent = 0;
        }
    }
    char buffer[32];
    // A negative value that was reduced to zero gets no minus sign, so zero has one spelling, "
    // 00000+0".
    std::snprintf(buffer, sizeof buffer, "%c%05ld%c%d", value < 0 && digits != 0 ? '-' : ' ', digits,
                  exponent < 0 ? '-' : '+', std::abs(exponent));
    return std::string(buffer);
}

// The first derivative of the mean motion, 10 characters: " .00008864".
std::optional<std::string> firstDerivativeField(double value) {
    char buffer[32];
    // The sign takes the place of the leading zero: 0.00008864 prints as "0.00008864" and becomes
    // " .00008864". A value of 1 also prints 10 characters, hence the test of the first one.
    std::snprintf(buffer, sizeof buffer, "%.8f", std::fabs(value));
    std::string text(buffer);
    if (text.size() != 10 || text[0] != '0') return std::nullopt;  // |value| would reach 1
    text[0] = value < 0 && text != "0.00000000" ? '-' : ' ';
    return text;
}

// "1998-067A" as the TLE's designator columns: "98067A  ". Blank when the
// object has no usable designator.
std::string designatorField(std::string_view objectId) {
    objectId = trimmed(objectId);
    // Nine to eleven characters are a four-digit year, a hyphen, a three-digit launch number and
    // one to three letters, so the result never exceeds 8. An unusable designator does not cost
    // the object its set.
    if (objectId.size() < 9 || objectId.size() > 11 || objectId[4] != '-') return std::string(8, ' ');
    std::string field(objectId.substr(2, 2));
    field += objectId.substr(5, 3);
    field += objectId.substr(8);
    for (char c : field) {
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E) return std::string(8, ' ');
    }
    field.resize(8, ' ');
    return field;
}

std::optional<std::string> fixedField(double value, int width, int decimals, double low, double high) {
    // Written as a negated test so that a NaN is refused too.
    if (!(value >= low && value <= high)) return std::nullopt;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
    // The width given to snprintf is only a minimum, so a longer result must be caught here.
    if (static_cast<int>(std::string_view(buffer).size()) != width) return std::nullopt;
    return std::string(buffer);
}

// The line must hold exactly its first 68 columns, since the digit belongs in column 69.
void appendChecksum(std::string& line) { line += static_cast<char>('0' + tleChecksum(line)); }

// `at` gives the position in the row for each Column, and `number` must already be five
// characters. Nothing is returned when any numeric field is missing, unreadable or out of range.
std::optional<TleSet> convertRow(const std::vector<std::string>& row, const std::array<int, ColumnCount>& at,
                                 const std::string& number) {
    auto text = [&](Column c) -> std::string_view {
        const int index = at[c];
        // A short row reads as empty fields at its end. That rejects it where a number is needed,
        // but the name, designator and classification may be empty.
        return index < static_cast<int>(row.size()) ? std::string_view(row[index]) : std::string_view();
    };
    const auto epoch = epochOf(text(Epoch));
    const auto meanMotion = realOf(text(MeanMotion)), eccentricity = realOf(text(Eccentricity)),
               inclination = realOf(text(Inclination)), raan = realOf(text(RaOfAscNode)),
               argPerigee = realOf(text(ArgOfPericenter)), meanAnomaly = realOf(text(MeanAnomaly)),
               bstar = realOf(text(Bstar)), ndot = realOf(text(MeanMotionDot)),
               nddot = realOf(text(MeanMotionDdot));
    const auto setNumber = wholeOf(text(ElementSetNo)), revolution = wholeOf(text(RevAtEpoch));
    if (!epoch || !meanMotion || !eccentricity || !inclination || !raan || !argPerigee || !meanAnomaly ||
        !bstar || !ndot || !nddot || !setNumber || !revolution || *setNumber < 0 || *revolution < 0) {
        return std::nullopt;
    }
    const auto ndotField = firstDerivativeField(*ndot);
    const auto nddotField = exponentField(*nddot), bstarField = exponentField(*bstar);
    const auto inclinationField = fixedField(*inclination, 8, 4, 0, 180);
    const auto raanField = fixedField(*raan, 8, 4, 0, 360), argField = fixedField(*argPerigee, 8, 4, 0, 360);
    const auto anomalyField = fixedField(*meanAnomaly, 8, 4, 0, 360);
    const auto motionField = fixedField(*meanMotion, 11, 8, 1e-8, 99.99999999);
    if (!ndotField || !nddotField || !bstarField || !inclinationField || !raanField || !argField ||
        !anomalyField || !motionField || !(*eccentricity >= 0 && *eccentricity < 1)) {
        return std::nullopt;
    }
    // Seven digits with the point assumed before them: 0.0007673 becomes 0007673. A value such as
    // 0.99999996 rounds up to eight digits and is refused.
    long eccentricityDigits = std::lround(*eccentricity * 1e7);
    if (eccentricityDigits > 9999999) return std::nullopt;
    std::string_view classification = trimmed(text(ClassificationType));
    const char classChar = classification.size() == 1 && classification[0] >= 'A' && classification[0] <= 'Z'
                               ? classification[0] : 'U';

    char buffer[96];
    // The set number keeps its last four digits, so 12345 is written 2345; the revolution number
    // below keeps its last five in the same way.
    std::snprintf(buffer, sizeof buffer, "1 %s%c %s %02d%03d.%08ld %s %s %s 0 %4ld", number.c_str(), classChar,
                  designatorField(text(ObjectId)).c_str(), epoch->year2, epoch->day, epoch->fraction,
                  ndotField->c_str(), nddotField->c_str(), bstarField->c_str(), *setNumber % 10000);
    std::string line1(buffer);
    std::snprintf(buffer, sizeof buffer, "2 %s %s %s %07ld %s %s %s%5ld", number.c_str(), inclinationField->c_str(),
                  raanField->c_str(), eccentricityDigits, argField->c_str(), anomalyField->c_str(),
                  motionField->c_str(), *revolution % 100000);
    std::string line2(buffer);
    if (line1.size() != 68 || line2.size() != 68) return std::nullopt;
    appendChecksum(line1);
    appendChecksum(line2);
    // Tested on the finished lines, so it judges the rounded values a reader will get, not those
    // of the CSV.
    if (!orbitIsUsable(line1, line2)) return std::nullopt;
    return TleSet{loaderSafeName(trimmed(text(ObjectName))), std::move(line1), std::move(line2)};
}

}  // namespace

std::optional<std::string> alpha5(long catalogNumber) {
    // A..Z without I and O: A = 10 .. H = 17, J = 18 .. N = 22, P = 23 .. Z = 33.
    static constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    // 339999 is "Z9999", the last number the form can hold.
    if (catalogNumber < 0 || catalogNumber > 339999) return std::nullopt;
    char buffer[32];
    if (catalogNumber <= kFiveDigitLimit) {
        std::snprintf(buffer, sizeof buffer, "%05ld", catalogNumber);
    } else {
        // The leading two digits, less 10, pick the letter: 182345 gives index 8, so "J2345".
        std::snprintf(buffer, sizeof buffer, "%c%04ld", kLetters[catalogNumber / 10000 - 10], catalogNumber % 10000);
    }
    return std::string(buffer);
}

OmmConversion convertOmmCsv(std::string_view bytes) {
    OmmConversion conversion;
    const std::vector<std::vector<std::string>> rows = csvRows(bytes);
    if (rows.empty()) {
        conversion.problem = "the OMM CSV is empty";
        return conversion;
    }
    std::array<int, ColumnCount> at{};
    for (int c = 0; c < ColumnCount; ++c) {
        at[c] = -1;
        for (std::size_t k = 0; k < rows[0].size(); ++k) {
            // Columns may stand in any order among others; if a heading occurs twice, the last one
            // counts.
            if (trimmed(rows[0][k]) == kColumnNames[c]) at[c] = static_cast<int>(k);
        }
        if (at[c] < 0) {
            conversion.problem = "the OMM CSV has no column " + std::string(kColumnNames[c]);
            return conversion;
        }
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        const auto catalogNumber =
            at[NoradCatId] < static_cast<int>(row.size()) ? wholeOf(row[at[NoradCatId]]) : std::nullopt;
        // Numbers of up to five digits are passed over without being counted as skipped. An
        // unreadable number, or one beyond alpha5, does count.
        if (catalogNumber && *catalogNumber >= 0 && *catalogNumber <= kFiveDigitLimit) continue;
        const auto number = catalogNumber ? alpha5(*catalogNumber) : std::nullopt;
        std::optional<TleSet> set = number ? convertRow(row, at, *number) : std::nullopt;
        if (set) conversion.sets.push_back(std::move(*set));
        else ++conversion.skipped;
    }
    // Means that the table could be read; `sets` may still be empty.
    conversion.ok = true;
    return conversion;
}

}  // namespace velmora::download
