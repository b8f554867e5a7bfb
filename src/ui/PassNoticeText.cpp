#include "ui/PassNoticeText.h"

#include "ui/PassTexts.h"

namespace velmora {

PassNoticeText passNoticeText(const VisiblePart& part) {
    QString body = QStringLiteral("%1 %2 から %3 まで 最大仰角 %4°")
                       .arg(jstTimeText(part.fromJd), compassText(part.azimuth, 8), jstTimeText(part.toJd))
                       .arg(part.highestElevation, 0, 'f', 1);
    if (part.magnitude) body += QStringLiteral(" 明るさ %1 等").arg(magnitudeText(*part.magnitude));
    return {QStringLiteral("%1 がまもなく見えます").arg(QString::fromStdString(part.satellite)), body};
}

}  // namespace velmora
