// The orbit element table as texts: 25 captioned rows per tracked slot, the
// column caption and the current-time text. The window shows these texts;
// the table file is written from them (TableFile.h).
#pragma once

#include <array>
#include <string>

#include "run/ProgramState.h"
#include "ui/OrbitElementRows.h"

namespace velmora {

// One row: the number pattern of its value and the slot field; its caption is
// the window's (kTableRowCaptions).
struct TableRow {
    const char* pattern;
    double TrackedBody::*value;
};

// In the window's row order (kFirstStateRow starts the state now).
extern const std::array<TableRow, kTableRowCount> kTableRows;

using ColumnTexts = std::array<std::string, kTableRowCount>;

// Row `row`'s value of one slot and its text.
double cellValue(const TrackedBody& slot, int row);
std::string cellText(double value, int row);

// The 25 formatted values of one slot, row 0 first.
ColumnTexts columnTexts(const TrackedBody& slot);

// The column caption: the first 10 characters of the name (the whole name
// when shorter). Characters, not bytes, so a Japanese name is never cut
// inside a character.
std::string columnCaption(const std::string& name);

// NowDate/NowTime as "2022/7/20 9:5:3": no leading zeros anywhere.
std::string currentTimeText(const ProgramState& state);

}  // namespace velmora
