// What the user reads about a run's computing: the orbit window's
// information texts, the messages of a failed slot and those of a globe mesh
// that cannot be read. The computing layers report kinds; the program and
// the calculator both show these texts.
#pragma once

#include <array>
#include <string>

#include "orbit/OrbitState.h"
#include "orbit/Propagation.h"
#include "orbit/Sgp4.h"
#include "platform/TranslationMark.h"

namespace velmora {

// The three information texts: the longitude of the vernal equinox, the
// longitude and the latitude of the subsolar point ("##0.0000 °").
std::array<std::string, 3> informationTexts(const OrbitState& state);
inline constexpr const char* kEquinoxLongitudeTemplate = QT_TRANSLATE_NOOP("Messages", "春分点経度 ： %1");
inline constexpr const char* kSubsolarLongitudeTemplate = QT_TRANSLATE_NOOP("Messages", "南(北)中点経度 ： %1");
inline constexpr const char* kSubsolarLatitudeTemplate = QT_TRANSLATE_NOOP("Messages", "南(北)中点緯度 ： %1");

// The message for slot k: "地球に衝突しました。対象衛星(k)の軌道要素が不正です。"
std::string impactMessage(int slot);
inline constexpr const char* kImpactTemplate = QT_TRANSLATE_NOOP("Messages", "地球に衝突しました。対象衛星(%1)の軌道要素が不正です。");

// SGP4's reason for giving no position, in the words of the messages:
// "元期から50年を超える".
std::string sgp4ReasonText(Sgp4Error error);

// What the user is told when SGP4 gives no position for the satellite of
// that name (trailing blanks dropped); a decayed orbit of slot k gets the
// impact message.
std::string sgp4FailureMessage(int slot, const std::string& name, Sgp4Error error);
inline constexpr const char* kSgp4FailureTemplate =
    QT_TRANSLATE_NOOP("Messages", "SGP4で計算できません(%1)。衛星「%2」の軌道要素が不正です。");

// The message of a failed slot: the impact message, or SGP4's refusal.
std::string slotFailureMessage(const SlotFailure& failure);

// The globe mesh (planets2.csv) that cannot be used: the file's error number,
// or the reason, one of the marked reason texts or templates below (the
// count's name in %1 is marked too).
inline constexpr const char* kMeshFileFailedTemplate =
    QT_TRANSLATE_NOOP("Messages", "地球の形状ファイル planets2.csv を読み込めません。(ｺｰﾄﾞ %1)\r\n地球の図形は描かれません。");
inline constexpr const char* kMeshFailureTemplate =
    QT_TRANSLATE_NOOP("Messages", "地球の形状ファイル planets2.csv を読み込めません。\r\n%1\r\n地球の図形は描かれません。");
inline constexpr const char* kMeshCountNotANumberTemplate = QT_TRANSLATE_NOOP("Messages", "%1が数値ではありません。");
inline constexpr const char* kMeshCountOutOfRangeTemplate = QT_TRANSLATE_NOOP("Messages", "%1が0～700の範囲外です。");
inline constexpr const char* kMeshFaceCornerCountTemplate = QT_TRANSLATE_NOOP("Messages", "面%1の頂点数が3でも4でもありません。");
inline constexpr const char* kMeshFaceCornerOutOfRangeTemplate = QT_TRANSLATE_NOOP("Messages", "面%1の頂点番号が範囲外です。");

}  // namespace velmora
