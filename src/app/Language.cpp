/*
 * Picks the window language from the option or the desktop's list, and loads the matching
 * translation.
 */
#include "app/Language.h"

#include <QLocale>
#include <QTranslator>

namespace velmora {

UiLanguage languageFor(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        // Keeps the part before the first hyphen or underscore: "en-US" and "en_US" both give
        // "en".
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // A name such as "en-US-POSIX" does not count as English; the search goes on with the next
        // name.
        if (language == QLatin1String("en") && !name.contains(QLatin1String("posix"), Qt::CaseInsensitive)) {
            return UiLanguage::English;
        }
        if (language == QLatin1String("ja") || language == QLatin1String("c") || language == QLatin1String("posix")) {
            return UiLanguage::Japanese;
        }
    }
    return UiLanguage::Japanese;
}

// The caller owns the translator and must keep it alive while it is installed, as Qt does not take
// ownership.
std::unique_ptr<QTranslator> loadTranslation(UiLanguage language) {
    if (language == UiLanguage::Japanese) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/velmora_en.qm"))) return nullptr;
    return translator;
}

UiLanguage startLanguage(const std::optional<UiLanguage>& chosen) {
    if (chosen) return *chosen;
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C) return UiLanguage::Japanese;
    return languageFor(system.uiLanguages());
}

}  // namespace velmora
