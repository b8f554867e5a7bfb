/*
 * Turns the numbers and failure kinds of a run into the texts the user reads, by filling the
 * marked templates. A failed slot enters at slotFailureMessage, which sends an impact to
 * impactMessage and the rest to sgp4FailureMessage; that one hands a decayed orbit to
 * impactMessage too, so both ways of hitting the Earth read the same.
 */
#include "run/RunTexts.h"

#include "platform/Numbers.h"

namespace velmora {

std::array<std::string, 3> informationTexts(const OrbitState& state) {
    constexpr const char* pattern = "##0.0000 °";
    // Both longitudes are shown with their sign turned, the latitude as stored: a SubsolarLon of
    // -139.5 is displayed as 139.5.
    return {fillTemplate(kEquinoxLongitudeTemplate, {formatPattern(-state.EquinoxLongitude, pattern)}),
            fillTemplate(kSubsolarLongitudeTemplate, {formatPattern(-state.SubsolarLon, pattern)}),
            fillTemplate(kSubsolarLatitudeTemplate, {formatPattern(state.SubsolarLat, pattern)})};
}

std::string impactMessage(int slot) {
    return fillTemplate(kImpactTemplate, {std::to_string(slot)});
}

std::string sgp4ReasonText(Sgp4Error error) {
    switch (error) {
        case Sgp4Error::MeanEccentricity: return QT_TRANSLATE_NOOP("Messages", "平均離心率が範囲外");
        case Sgp4Error::MeanMotion: return QT_TRANSLATE_NOOP("Messages", "平均運動が0以下");
        case Sgp4Error::PerturbedEccentricity: return QT_TRANSLATE_NOOP("Messages", "摂動後の離心率が範囲外");
        case Sgp4Error::SemiLatusRectum: return QT_TRANSLATE_NOOP("Messages", "半直弦が負");
        case Sgp4Error::Decayed: return QT_TRANSLATE_NOOP("Messages", "地球に衝突した");
        case Sgp4Error::EpochNotADate: return QT_TRANSLATE_NOOP("Messages", "元期が実在の日付でない");
        case Sgp4Error::FarFromEpoch: return QT_TRANSLATE_NOOP("Messages", "元期から50年を超える");
        case Sgp4Error::None: break;
    }
    // None ends here, and its empty reason would leave the brackets of the failure message empty.
    return "";
}

std::string sgp4FailureMessage(int slot, const std::string& name, Sgp4Error error) {
    if (error == Sgp4Error::Decayed) return impactMessage(slot);
    // For "ISS  " the last non-blank is at index 2, so 3 characters stay. An empty or all-blank
    // name gives npos, which wraps to 0 when 1 is added, and the name becomes empty.
    return fillTemplate(kSgp4FailureTemplate, {sgp4ReasonText(error), name.substr(0, name.find_last_not_of(' ') + 1)});
}

std::string slotFailureMessage(const SlotFailure& failure) {
    if (failure.kind == SlotFailureKind::Impact) return impactMessage(failure.slot);
    return sgp4FailureMessage(failure.slot, failure.satellite, failure.sgp4Error);
}

}  // namespace velmora
