// The saved orbit element table: its file name and its lines.
//
// File layout (CP932, CR LF, every field a quoted text, nothing escaped):
//   "日時  <current-time text>"
//   ""
//   "", column captions of the tracked slots
//   one line per row: row caption, the row's text of each tracked slot
#pragma once

#include <string>
#include <vector>

#include "elements/ElementTable.h"
#include "platform/TranslationMark.h"
#include "run/ProgramState.h"

namespace velmora {

// What the table shows: the time text, and per tracked slot its caption and
// its 25 box texts (the boxes may hold text the user typed).
struct TableTexts {
    std::string timeText;
    std::vector<std::string> captions;
    std::vector<ColumnTexts> columns;
};

// The table as computed for slots 1..TrackedCount of the state.
TableTexts tableTextsOf(const ProgramState& state);

// "velmora#YYYYMMDDhhmmss.csv" from NowDate/NowTime, a bare name in the
// program's folder.
std::string tableFileName(const ProgramState& state);

// The file's records, one vector of field texts per line.
std::vector<std::vector<std::string>> tableFileRecords(const TableTexts& table);

// Writes the records as the file `path`, replacing a file of that name. The
// file is written whole or not at all: a failed save leaves no part of a table
// and no other file behind. Throws FileError.
void writeTableFile(const std::string& path, const TableTexts& table);

// The message of a file that could not be written: the file's full name and
// the reason for the program's error number (the element window's error box,
// velmora-calc --out and the settings file say the same).
std::string saveFailedMessage(const std::string& filePath, int errorNumber);
inline constexpr const char* kSaveFailedTemplate =
    QT_TRANSLATE_NOOP("Messages", "次のファイルを保存できませんでした。\n%1\n%2(ｺｰﾄﾞ %3)");

}  // namespace velmora
