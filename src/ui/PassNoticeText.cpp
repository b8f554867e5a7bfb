#include "ui/PassNoticeText.h"

#include <cmath>

namespace velmora {

namespace {

// "hh:mm:ss" in JST.
QString timeOnly(double jd) { return QString::fromStdString(jstText(jd).substr(11)); }

}  // namespace

QString eightPointText(double azimuth) {
    static const char* const kPoints[8] = {"北", "北東", "東", "南東", "南", "南西", "西", "北西"};
    const int point = static_cast<int>(std::floor(azimuth / 45 + 0.5)) % 8;
    const int whole = static_cast<int>(std::lround(azimuth)) % 360;
    return QStringLiteral("%1 %2°").arg(QString::fromUtf8(kPoints[(point + 8) % 8])).arg(whole);
}

PassNoticeText passNoticeText(const VisiblePart& part) {
    return {QStringLiteral("%1 がまもなく見えます").arg(QString::fromStdString(part.satellite)),
            QStringLiteral("%1 %2 から %3 まで 最大仰角 %4°")
                .arg(timeOnly(part.fromJd), eightPointText(part.azimuth), timeOnly(part.toJd))
                .arg(part.highestElevation, 0, 'f', 1)};
}

}  // namespace velmora
