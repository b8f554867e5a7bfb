/*
 * Turns a tracked slot into display texts through one table that pairs each row's number pattern
 * with a slot field. A row index picks the field in cellValue and the pattern in cellText, and
 * columnTexts runs both over the whole column. The caption and time texts are built separately
 * from the name and the program state.
 */
#include "elements/ElementTable.h"

#include "platform/Numbers.h"

namespace velmora {

// Rows are matched by position alone, so moving or inserting one here also shifts it against the
// window's captions and boxes.
const std::array<TableRow, kTableRowCount> kTableRows = {{
    {"####0.000", &TrackedBody::epochDay},
    {"######0.0", &TrackedBody::epochJD},
    {"##0.0000", &TrackedBody::inclination},
    {"##0.0000", &TrackedBody::raanNow},
    {"##0.0000", &TrackedBody::argPerigeeNow},
    {"##0.0000", &TrackedBody::meanAnomaly},
    {"#0.000000", &TrackedBody::meanMotionNow},
    {"#####0.0", &TrackedBody::period},
    {"0.0000000", &TrackedBody::eccentricity},
    {"######0.0", &TrackedBody::semiMajorAxis},
    {"######0.0", &TrackedBody::semiMinorAxis},
    {"######0.0", &TrackedBody::semiLatusRectum},
    {"######0.0", &TrackedBody::perigeeDistance},
    {"######0.0", &TrackedBody::apogeeDistance},
    {"##0.0000", &TrackedBody::meanAnomalyNow},
    {"##0.0000", &TrackedBody::eccentricAnomaly},
    {"######0.0", &TrackedBody::posX},
    {"######0.0", &TrackedBody::posY},
    {"######0.0", &TrackedBody::posZ},
    {"######0.0", &TrackedBody::radius},
    {"##0.0000", &TrackedBody::latitude},
    {"##0.0000", &TrackedBody::longitude},
    {"######0.0", &TrackedBody::altitude},
    {"#0.00000", &TrackedBody::speed},
    {"##0.0000", &TrackedBody::flightPathAngle},
}};

double cellValue(const TrackedBody& slot, int row) { return slot.*kTableRows[row].value; }

// Takes the value rather than the slot, so a caller such as OrbitEedit can compare the value first
// and format only when it has changed.
std::string cellText(double value, int row) { return formatPattern(value, kTableRows[row].pattern); }

ColumnTexts columnTexts(const TrackedBody& slot) {
    ColumnTexts texts;
    for (int r = 0; r < kTableRowCount; ++r) texts[r] = cellText(cellValue(slot, r), r);
    return texts;
}

std::string columnCaption(const std::string& name) {
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A UTF-8 character starts at every byte that is not a continuation byte.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && characters++ == 10) {
            // Reached at the start of the eleventh character, so i is the byte length of the first
            // ten. The counter advances only on starting bytes, because the test before it fails
            // for the others.
            return name.substr(0, i);
        }
    }
    return name;
}

std::string currentTimeText(const ProgramState& state) {
    // Elements 1 to 3 hold year, month, day and hour, minute, second; element 0 is not read.
    return std::to_string(state.NowDate[1]) + "/" + std::to_string(state.NowDate[2]) + "/" +
           std::to_string(state.NowDate[3]) + " " + std::to_string(state.NowTime[1]) + ":" +
           std::to_string(state.NowTime[2]) + ":" + std::to_string(state.NowTime[3]);
}

}  // namespace velmora
