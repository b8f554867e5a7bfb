#include "ui/MessageText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

#include "catalog/CatalogListText.h"
#include "elements/TableFile.h"
#include "map/MapPicture.h"
#include "map/MapReadout.h"
#include "platform/FileError.h"
#include "run/RunTexts.h"
#include "view3d/SatelliteView.h"

namespace velmora {

namespace {

constexpr const char* kContext = "Messages";

// The templates whose texts reach the windows, each with its source text as
// a pattern that gives back the parts. The parts are in the template's order
// ("%1" before "%2"), as every template here writes them.
struct TemplatePattern {
    const char* source;
    QRegularExpression pattern;
};

const std::vector<TemplatePattern>& templatePatterns() {
    static const std::vector<TemplatePattern> patterns = [] {
        const char* const sources[] = {
            kErrorOccurredTemplate, kCatalogTooltipTemplate, kImpactTemplate, kSgp4FailureTemplate,
            kSatelliteReadoutTemplate, kSunriseTemplate, kSunsetTemplate, kSatViewLatLonTemplate,
            kSatViewAltSpeedTemplate, kEquinoxLongitudeTemplate, kSubsolarLongitudeTemplate,
            kSubsolarLatitudeTemplate, kSaveFailedTemplate, kMeshFileFailedTemplate, kMeshFailureTemplate,
            kMeshCountNotANumberTemplate, kMeshCountOutOfRangeTemplate, kMeshFaceCornerCountTemplate,
            kMeshFaceCornerOutOfRangeTemplate,
        };
        std::vector<TemplatePattern> out;
        for (const char* source : sources) {
            QString expression = QRegularExpression::escape(QString::fromUtf8(source));
            expression.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral("(.*?)"));
            expression.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral("(.*?)"));
            out.push_back({source, QRegularExpression(QRegularExpression::anchoredPattern(expression))});
        }
        return out;
    }();
    return patterns;
}

}  // namespace

QString messageText(const std::string& text) {
    const QString source = QString::fromStdString(text);
    const QString fixed = QCoreApplication::translate(kContext, text.c_str());
    if (fixed != source) return fixed;
    for (const TemplatePattern& entry : templatePatterns()) {
        const QRegularExpressionMatch match = entry.pattern.match(source);
        if (!match.hasMatch()) continue;
        QString translated = QCoreApplication::translate(kContext, entry.source);
        // A part may itself be a marked text (SGP4's reason in its message).
        for (int i = 1; i <= match.lastCapturedIndex(); ++i) {
            translated = translated.arg(messageText(match.captured(i).toStdString()));
        }
        return translated;
    }
    return source;
}

}  // namespace velmora
