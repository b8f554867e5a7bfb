/*
 * Turns one visible part of a pass into the title and body of a notice, using the wording helpers
 * shared with the pass list.
 */
#include "ui/PassNoticeText.h"
#include <QCoreApplication>


#include "ui/ElementAgeText.h"
#include "ui/PassTexts.h"

namespace velmora {

PassNoticeText passNoticeText(const VisiblePart& part) {
    // The three-string arg fills %1 to %3 in one step and leaves %4 for the elevation.
    PassNoticeText text{QCoreApplication::translate("PassNoticeText", "%1 がまもなく見えます").arg(QString::fromStdString(part.satellite)),
                        QCoreApplication::translate("PassNoticeText", "%1 %2 から %3 まで 最大仰角 %4°")
                            .arg(jstTimeText(part.fromJd), compassText(part.azimuth, 8), jstTimeText(part.toJd))
                            .arg(part.highestElevation, 0, 'f', 1)};
    // Brightness must be added before the age warning, which starts a new line.
    if (part.magnitude) text.body += QCoreApplication::translate("PassNoticeText", " 明るさ %1 等").arg(magnitudeText(*part.magnitude));
    if (part.elementAge.stale) {
        text.body += QCoreApplication::translate("PassNoticeText", "\n軌道要素が古い (%1) ため、時刻や方向がずれていることがあります")
                         .arg(ageDaysText(part.elementAge));
    }
    return text;
}

}  // namespace velmora
