#include "run/RunTexts.h"

#include "platform/Numbers.h"

namespace velmora {

std::array<std::string, 3> informationTexts(const OrbitState& state) {
    constexpr const char* pattern = "##0.0000 °";
    return {"春分点経度 ： " + formatPattern(-state.EquinoxLongitude, pattern),
            "南(北)中点経度 ： " + formatPattern(-state.SubsolarLon, pattern),
            "南(北)中点緯度 ： " + formatPattern(state.SubsolarLat, pattern)};
}

std::string impactMessage(int slot) {
    return "地球に衝突しました。対象衛星(" + std::to_string(slot) + ")の軌道要素が不正です。";
}

std::string sgp4ReasonText(Sgp4Error error) {
    switch (error) {
        case Sgp4Error::MeanEccentricity: return "平均離心率が範囲外";
        case Sgp4Error::MeanMotion: return "平均運動が0以下";
        case Sgp4Error::PerturbedEccentricity: return "摂動後の離心率が範囲外";
        case Sgp4Error::SemiLatusRectum: return "半直弦が負";
        case Sgp4Error::Decayed: return "地球に衝突した";
        case Sgp4Error::EpochNotADate: return "元期が実在の日付でない";
        case Sgp4Error::FarFromEpoch: return "元期から50年を超える";
        case Sgp4Error::None: break;
    }
    return "";
}

std::string sgp4FailureMessage(int slot, const std::string& name, Sgp4Error error) {
    if (error == Sgp4Error::Decayed) return impactMessage(slot);
    return "SGP4で計算できません(" + sgp4ReasonText(error) + ")。衛星「" + name.substr(0, name.find_last_not_of(' ') + 1) +
           "」の軌道要素が不正です。";
}

std::string slotFailureMessage(const SlotFailure& failure) {
    if (failure.kind == SlotFailureKind::Impact) return impactMessage(failure.slot);
    return sgp4FailureMessage(failure.slot, failure.satellite, failure.sgp4Error);
}

}  // namespace velmora
