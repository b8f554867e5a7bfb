/*
 * Builds the saved table in stages: texts from the state or from the window's boxes, then records
 * of fields, then the quoted lines of the file. Captions and columns are parallel lists in slot
 * order, so whoever fills a TableTexts must add to both together.
 */
#include "elements/TableFile.h"

#include <cstdio>

#include "platform/TextFile.h"

namespace velmora {

TableTexts tableTextsOf(const ProgramState& state) {
    TableTexts table;
    table.timeText = currentTimeText(state);
    for (int s = 1; s <= state.TrackedCount; ++s) {
        table.captions.push_back(columnCaption(state.TrackSlot[s].name));
        table.columns.push_back(columnTexts(state.TrackSlot[s]));
    }
    return table;
}

std::string tableFileName(const ProgramState& state) {
    char stamp[64];
    // Date and time parts are zero-padded, unlike the time text inside the file: 2022/7/20 9:5:3
    // gives velmora#20220720090503.csv. Two saves within the same second share a name, and the
    // later replaces the earlier.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", state.NowDate[1],
                  state.NowDate[2], state.NowDate[3], state.NowTime[1], state.NowTime[2],
                  state.NowTime[3]);
    return std::string("velmora#") + stamp + ".csv";
}

std::vector<std::vector<std::string>> tableFileRecords(const TableTexts& table) {
    std::vector<std::vector<std::string>> records;
    records.push_back({"日時  " + table.timeText});
    records.push_back({""});
    // The empty first field stands above the row captions, so that each slot's caption lands over
    // its own values.
    std::vector<std::string> header{""};
    header.insert(header.end(), table.captions.begin(), table.captions.end());
    records.push_back(header);
    for (int r = 0; r < kTableRowCount; ++r) {
        std::vector<std::string> line{kTableRowCaptions[r]};
        for (const ColumnTexts& column : table.columns) line.push_back(column[r]);
        records.push_back(line);
    }
    return records;
}

void writeTableFile(const std::string& path, const TableTexts& table) {
    replaceTextFile(path, [&table](TextWriter& writer) {
        for (const auto& record : tableFileRecords(table)) writer.writeQuotedFields(record);
    });
}

namespace {

const char* reasonFor(int errorNumber) {
    switch (errorNumber) {
        case errnum::PermissionDenied: return QT_TRANSLATE_NOOP("Messages", "書き込みが許可されていません。");
        case errnum::DiskFull: return QT_TRANSLATE_NOOP("Messages", "ディスクの空き容量が足りません。");
        // A file about to be created can be "not found" only through its folder, so both numbers
        // give the same reason.
        case errnum::FileNotFound:
        case errnum::PathNotFound: return QT_TRANSLATE_NOOP("Messages", "保存先のフォルダが見つかりません。");
        default: return QT_TRANSLATE_NOOP("Messages", "ファイルを作成できません(同じ名前のフォルダがあるなど)。");
    }
}

}  // namespace

std::string saveFailedMessage(const std::string& filePath, int errorNumber) {
    return fillTemplate(kSaveFailedTemplate, {filePath, reasonFor(errorNumber), std::to_string(errorNumber)});
}

}  // namespace velmora
