// The language of the windows: Japanese, the program's own, or English from
// the translation built into the program.
#pragma once

#include <QStringList>

#include <memory>
#include <optional>

#include "app/StartOptions.h"

class QTranslator;

namespace velmora {

// The language of the desktop's list of user-interface languages (most
// wanted first, "en-US", "ja-JP", ...): the first of them that the program
// has decides; none of them, or the C/POSIX locale first, gives Japanese.
UiLanguage languageFor(const QStringList& uiLanguages);

// The translation of `language`, loaded, for QCoreApplication::installTranslator
// before the windows are made: none for Japanese, nor when it cannot be
// loaded (the windows then stay Japanese).
std::unique_ptr<QTranslator> loadTranslation(UiLanguage language);

// --lang when given, otherwise the desktop's choice.
UiLanguage startLanguage(const std::optional<UiLanguage>& chosen);

}  // namespace velmora
