/*
 * Fills two fixed sentence patterns from one visible part, with the direction named by eight
 * compass points and the elevation to one decimal.
 */
#include "ui/PassNoticeText.h"

#include "ui/PassTexts.h"

namespace velmora {

PassNoticeText passNoticeText(const VisiblePart& part) {
    return {QStringLiteral("%1 がまもなく見えます").arg(QString::fromStdString(part.satellite)),
            QStringLiteral("%1 %2 から %3 まで 最大仰角 %4°")
                .arg(jstTimeText(part.fromJd), compassText(part.azimuth, 8), jstTimeText(part.toJd))
                .arg(part.highestElevation, 0, 'f', 1)};
}

}  // namespace velmora
