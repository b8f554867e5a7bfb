/*
 * Turns the text of a magnitude list into a table from catalogue number to magnitude and answers
 * lookups in it. The file reader loads the whole file into one string and hands it to the parser,
 * which cuts it into lines, slices two fixed columns and counts the lines it cannot use. Parsing
 * and lookup convert the number through the same function, so "00005" and "    5" meet at one key.
 */
#include "catalog/StandardMagnitudes.h"

#include <cerrno>
#include <fstream>
#include <iterator>

namespace velmora {

namespace {

// Columns 1-5 and 34-38 (1-based) of a line.
constexpr std::size_t kNumberColumn = 0, kNumberWidth = 5;
constexpr std::size_t kMagnitudeColumn = 33, kMagnitudeWidth = 5;
// A magnitude beyond these is no estimate of a satellite's brightness.
constexpr double kBrightestReadable = -30, kFaintestReadable = 30;

std::string_view trimmed(std::string_view text) {
    const std::size_t from = text.find_first_not_of(' ');
    if (from == std::string_view::npos) return {};
    return text.substr(from, text.find_last_not_of(' ') + 1 - from);
}

// A line that ends before the column gives an empty field, where substr would throw for a start
// beyond the end. A short line with a good number therefore counts as having no magnitude.
std::string_view columns(std::string_view line, std::size_t from, std::size_t width) {
    return from < line.size() ? line.substr(from, width) : std::string_view{};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A plain decimal: an optional sign, digits, an optional point with digits.
std::optional<double> decimal(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    double value = 0;
    int digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits) value = value * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++digits, scale /= 10) value += (text[i] - '0') * scale;
    }
    // At least one digit is needed and nothing may follow the number: "5." and ".5" pass, while
    // "-", "." and "1.5x" do not. "-1.5" builds 1, then 1 + 5 * 0.1, and is negated last.
    if (digits == 0 || i != text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<long> catalogNumberValue(std::string_view field) {
    const std::string_view text = trimmed(field);
    if (text.empty() || text.size() > 5) return std::nullopt;
    std::size_t firstDigit = 0;
    long value = 0;
    const char lead = text[0];
    if (lead >= 'A' && lead <= 'Z') {
        if (lead == 'I' || lead == 'O' || text.size() != 5) return std::nullopt;
        // A..H are 10..17, J..N 18..22, P..Z 23..33.
        value = 10 + (lead - 'A') - (lead > 'I' ? 1 : 0) - (lead > 'O' ? 1 : 0);
        // The letter's value takes the place of two leading digits, so the four digits after it
        // complete the number: "A0001" starts at 10 and ends at 100001.
        firstDigit = 1;
    }
    for (std::size_t i = firstDigit; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

StandardMagnitudes StandardMagnitudes::parse(std::string_view text) {
    StandardMagnitudes out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        // A last line without a line ending runs to the end of the text; the position then moves
        // past the end and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        // CR LF, LF or CR ends the line.
        pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);

        const std::optional<long> number = catalogNumberValue(columns(line, kNumberColumn, kNumberWidth));
        const std::string_view field = trimmed(columns(line, kMagnitudeColumn, kMagnitudeWidth));
        // Tested before the number is read, so a blank magnitude is not counted as malformed. Such
        // a line also leaves a value stored earlier for the same number in place.
        if (number && field.empty()) {
            ++out.blank_;
            continue;
        }
        const std::optional<double> magnitude = number ? decimal(field) : std::nullopt;
        if (!magnitude || *magnitude < kBrightestReadable || *magnitude > kFaintestReadable) {
            ++out.skipped_;
            continue;
        }
        out.byNumber_[*number] = *magnitude;
    }
    // Searched only once the table is complete: a later line may have replaced the smallest value,
    // which a minimum kept line by line would still report.
    for (const auto& entry : out.byNumber_) {
        if (!out.brightest_ || entry.second < *out.brightest_) out.brightest_ = entry.second;
    }
    return out;
}

std::optional<double> StandardMagnitudes::of(std::string_view catalogNumber) const {
    const std::optional<long> number = catalogNumberValue(catalogNumber);
    if (!number) return std::nullopt;
    const auto found = byNumber_.find(*number);
    if (found == byNumber_.end()) return std::nullopt;
    return found->second;
}

Result<StandardMagnitudes, StandardMagnitudeFileProblem> readStandardMagnitudes(const std::string& path) {
    // Cleared first so that an ENOENT left by an earlier call cannot make this failure look like a
    // missing file.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return failed(errno == ENOENT ? StandardMagnitudeFileProblem::Missing
                                      : StandardMagnitudeFileProblem::Unreadable);
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return failed(StandardMagnitudeFileProblem::Unreadable);
    return StandardMagnitudes::parse(text);
}

}  // namespace velmora
