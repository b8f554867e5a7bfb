#include "elements/ElementTable.h"

#include "platform/Numbers.h"

namespace velmora {

const std::array<TableRow, kTableRowCount> kTableRows = {{
    {"元期(日)", "####0.000", &TrackedBody::epochDay},
    {"元期(JD日)", "######0.0", &TrackedBody::epochJD},
    {"軌道傾斜角(度)", "##0.0000", &TrackedBody::inclination},
    {"昇交点赤経(度)", "##0.0000", &TrackedBody::raanNow},
    {"近地点離角(度)", "##0.0000", &TrackedBody::argPerigeeNow},
    {"平均近点離角(度)", "##0.0000", &TrackedBody::meanAnomaly},
    {"平均運動(回/日)", "#0.000000", &TrackedBody::meanMotionNow},
    {"軌道周期(秒/回)", "#####0.0", &TrackedBody::period},
    {"離心率", "0.0000000", &TrackedBody::eccentricity},
    {"長半径(km)", "######0.0", &TrackedBody::semiMajorAxis},
    {"短半径(km)", "######0.0", &TrackedBody::semiMinorAxis},
    {"半直弦(km)", "######0.0", &TrackedBody::semiLatusRectum},
    {"近点距離(km)", "######0.0", &TrackedBody::perigeeDistance},
    {"遠点距離(km)", "######0.0", &TrackedBody::apogeeDistance},
    {"平均近点離角(度)", "##0.0000", &TrackedBody::meanAnomalyNow},
    {"離心近点離角(度)", "##0.0000", &TrackedBody::eccentricAnomaly},
    {"位置x(km)", "######0.0", &TrackedBody::posX},
    {"位置y(km)", "######0.0", &TrackedBody::posY},
    {"位置z(km)", "######0.0", &TrackedBody::posZ},
    {"動径(km)", "######0.0", &TrackedBody::radius},
    {"緯度(度)", "##0.0000", &TrackedBody::latitude},
    {"経度(度)", "##0.0000", &TrackedBody::longitude},
    {"高度(km)", "######0.0", &TrackedBody::altitude},
    {"速度(km/秒)", "#0.00000", &TrackedBody::speed},
    {"飛行経路角(度)", "##0.0000", &TrackedBody::flightPathAngle},
}};

ColumnTexts columnTexts(const TrackedBody& slot) {
    ColumnTexts texts;
    for (int r = 0; r < kTableRowCount; ++r) {
        texts[r] = formatPattern(slot.*kTableRows[r].value, kTableRows[r].pattern);
    }
    return texts;
}

std::string columnCaption(const std::string& name) {
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A UTF-8 character starts at every byte that is not a continuation byte.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && characters++ == 10) {
            return name.substr(0, i);
        }
    }
    return name;
}

std::string currentTimeText(const ProgramState& state) {
    return std::to_string(state.NowDate[1]) + "/" + std::to_string(state.NowDate[2]) + "/" +
           std::to_string(state.NowDate[3]) + " " + std::to_string(state.NowTime[1]) + ":" +
           std::to_string(state.NowTime[2]) + ":" + std::to_string(state.NowTime[3]);
}

}  // namespace velmora
