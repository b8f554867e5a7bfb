/*
 * Fills the clock's calendar fields from a time point in JST, and splits typed date-time text into
 * numbers.
 */
#include "timecal/DateTimeText.h"

#include <string>

#include "platform/JstClock.h"
#include "platform/Numbers.h"

namespace velmora {

void DT_set(ClockState& state, std::chrono::system_clock::time_point when) {
    CalendarFields now = jstFields(when);
    state.NowDate[1] = static_cast<int16_t>(now.year);
    state.NowDate[2] = static_cast<int16_t>(now.month);
    state.NowDate[3] = static_cast<int16_t>(now.day);
    state.NowTime[1] = static_cast<int16_t>(now.hour);
    state.NowTime[2] = static_cast<int16_t>(now.minute);
    state.NowTime[3] = static_cast<int16_t>(now.second);
}

void DT_set(ClockState& state) { DT_set(state, std::chrono::system_clock::now()); }

namespace {

// A date-time field is a plain decimal: optional sign, digits, optional point.
bool isDecimalField(const std::string& s) {
    // Accepts "5." and ".5" but refuses "1e3", a lone sign or a second point.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            ++digits;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits > 0;
}

bool isSeparator(char c) { return c == ':' || c == ' ' || c == '-' || c == '/'; }

}  // namespace

void DT_split(int16_t count, std::string_view text, std::vector<int16_t>& fields, int16_t& status) {
    status = 1;
    // fields needs count + 1 elements because index 0 is unused. Status is already 1, so each
    // early return reports failure.
    if (count < 3 || count > 6 || text.empty() || fields.size() < static_cast<std::size_t>(count) + 1) {
        return;
    }
    std::string scan(text);
    scan += ' ';  // the end of the text ends the last field
    std::string accumulator;
    int k = 1;
    for (char c : scan) {
        if (!isSeparator(c)) {
            accumulator += c;
            continue;
        }
        // Runs of separators count as one. '-' is a separator too, so "2010-07-27" gives 2010, 7,
        // 27 and a minus sign never reaches a field.
        if (accumulator.empty()) continue;
        if (!isDecimalField(accumulator)) return;
        double value = readNumber(accumulator);
        if (value < -32768.5 || value > 32767.5) return;
        // Written at once: if a later field is refused, the earlier ones stay changed although
        // status is 1.
        fields[static_cast<std::size_t>(k)] = roundToInt16(value);
        ++k;
        // Text after the last wanted field is ignored, even if it is no number.
        if (k == count + 1) break;
        accumulator.clear();
    }
    // k is one past the last filled field, so too few fields leave status at 1.
    if (k == count + 1) status = 0;
}

}  // namespace velmora
