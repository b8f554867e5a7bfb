/*
 * Builds the command lines for Hamlib's network daemons and parses their replies, touching no
 * socket. Each builder pairs a line with the number of value lines its answer has; a ReplyReader
 * given that number knows when the reply is complete. feed() cuts the bytes into lines and
 * takeLine() judges each one. The outcome stays in progress_, so a reader serves one reply only.
 */
#include "station/HamlibProtocol.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace velmora {

namespace {

std::string formatted(const char* format, double a, double b) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

std::string withHz(char verb, int64_t hz) { return std::string(1, verb) + " " + std::to_string(hz); }

// Dropping '\r' lets lines that end in CR LF parse too. The result is a view into the caller's
// buffer.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

std::optional<double> finiteNumber(std::string_view s) {
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so "12.5x" is caught by comparing
    // end; it also accepts "nan" and "inf", hence isfinite.
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

HamlibCommand pointCommand(double azimuth, double elevation) {
    return {formatted("P %.2f %.2f", azimuth, elevation), 0};
}
HamlibCommand positionQuery() { return {"p", 2}; }
HamlibCommand stopCommand() { return {"S", 0}; }
HamlibCommand parkCommand() { return {"K", 0}; }
HamlibCommand frequencyCommand(int64_t hz) { return {withHz('F', hz), 0}; }
HamlibCommand frequencyQuery() { return {"f", 1}; }
HamlibCommand splitFrequencyCommand(int64_t hz) { return {withHz('I', hz), 0}; }

std::optional<int> replyCode(std::string_view line) {
    line = trimmed(line);
    constexpr std::string_view kPrefix = "RPRT ";
    if (line.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    line.remove_prefix(kPrefix.size());
    int code = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), code);
    if (line.empty() || error != std::errc() || end != line.data() + line.size()) return std::nullopt;
    return code;
}

ReplyReader::Progress ReplyReader::feed(std::string_view bytes) {
    for (const char c : bytes) {
        // Reached only by a byte after the reply ended: "RPRT 0\nx" is Done at the newline, then
        // Garbage at 'x'.
        if (progress_ != Progress::More) return progress_ = Progress::Garbage;
        if (c == '\n') {
            // takeLine() gets a view of pending_, so the buffer is cleared only afterwards.
            progress_ = takeLine(pending_);
            pending_.clear();
        } else if (pending_.size() >= kMaxLineBytes || c == '\0') {
            return progress_ = Progress::Garbage;
        } else {
            pending_ += c;
        }
    }
    return progress_;
}

ReplyReader::Progress ReplyReader::takeLine(std::string_view line) {
    if (!text_.empty()) text_ += ' ';
    text_ += trimmed(line);
    // With two values expected, "RPRT -1" as the first line is Done; after one value it is
    // garbage, as is "RPRT 0" anywhere.
    if (const std::optional<int> code = replyCode(line)) {
        // Hamlib's codes are 0 or negative. A get command's failure ends its
        // reply early; a value line never starts with "RPRT".
        if (*code > 0 || (valueLines_ > 0 && (*code == 0 || !reply_.values.empty()))) return Progress::Garbage;
        reply_.code = *code;
        return Progress::Done;
    }
    if (valueLines_ == 0) return Progress::Garbage;
    const std::optional<double> value = finiteNumber(trimmed(line));
    if (!value) return Progress::Garbage;
    reply_.values.push_back(*value);
    return static_cast<int>(reply_.values.size()) == valueLines_ ? Progress::Done : Progress::More;
}

}  // namespace velmora
