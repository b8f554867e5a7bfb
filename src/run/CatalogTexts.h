// The texts the user reads about the element catalogue, exactly as displayed,
// built from the loader's and the search's failure kinds. Half-width katakana
// are intentional: they are the program's own spelling.
#pragma once

#include <string>

#include "catalog/CatalogLoader.h"
#include "catalog/SatelliteSearch.h"
#include "platform/TranslationMark.h"

namespace velmora::catalog_text {

// Loading (shown in an error box titled "error").
inline constexpr const char* kNoElements = QT_TRANSLATE_NOOP("Messages", "軌道要素(TLE)がありません。");
inline constexpr const char* kFileNotFound = QT_TRANSLATE_NOOP("Messages", "軌道要素(TLE)ﾌｧｲﾙが見つかりません。");
inline constexpr const char* kNameLength = QT_TRANSLATE_NOOP("Messages", "TLEﾃﾞｰﾀ(0)のﾚｺｰﾄﾞ長が不正です。");
inline constexpr const char* kLine1Length = QT_TRANSLATE_NOOP("Messages", "TLEﾃﾞｰﾀ(1)のﾚｺｰﾄﾞ長が不正です。");
inline constexpr const char* kLine1Number = QT_TRANSLATE_NOOP("Messages", "TLEﾃﾞｰﾀ(1)の行番号が不正です。");
inline constexpr const char* kLine2Length = QT_TRANSLATE_NOOP("Messages", "TLEﾃﾞｰﾀ(2)のﾚｺｰﾄﾞ長が不正です。");
inline constexpr const char* kLine2Number = QT_TRANSLATE_NOOP("Messages", "TLEﾃﾞｰﾀ(2)の行番号が不正です。");

// Search: invalid text (error box) and no match (information box).
inline constexpr const char* kSearchTextInvalid = QT_TRANSLATE_NOOP("Messages", "検索文字列が不正です。");
inline constexpr const char* kNoMatchingSatellite = QT_TRANSLATE_NOOP("Messages", "該当衛星は見つかりません。");
// The text txtSearch starts with; searching without clearing it searches for it.
inline constexpr const char* kSearchPrompt = "検索衛星の文字列(20文字以内)";

}  // namespace velmora::catalog_text

namespace velmora {

// The error box of a refused load: the text of the problem, and for a file
// error "ｴﾗｰが発生しました。(ｺｰﾄﾞ n)".
std::string catalogLoadMessage(const CatalogLoadFailure& failure);

// The message box of a search that found nothing: an error box for a refused
// text, an information box when nothing matched.
std::string searchMessage(SearchProblem problem);

}  // namespace velmora
