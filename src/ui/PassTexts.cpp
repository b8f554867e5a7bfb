#include "ui/PassTexts.h"

#include <cmath>

#include "passes/PassSchedule.h"
#include "platform/Numbers.h"

namespace velmora {

QString compassText(double azimuth, int points) {
    // The sixteen points; the eight are every second one.
    static const char* const kPoints[16] = {"北",   "北北東", "北東", "東北東", "東",   "東南東", "南東", "南南東",
                                            "南",   "南南西", "南西", "西南西", "西",   "西北西", "北西", "北北西"};
    const int stride = points == 8 ? 2 : 1;
    const int count = 16 / stride;
    const int point = (static_cast<int>(std::floor(azimuth * count / 360 + 0.5)) % count + count) % count;
    const int whole = static_cast<int>(std::lround(azimuth)) % 360;
    return QStringLiteral("%1 %2°").arg(QString::fromUtf8(kPoints[point * stride])).arg(whole);
}

QString jstTimeText(double jd) { return QString::fromStdString(jstText(jd).substr(11)); }

QString jstDateTimeText(double jd) { return QString::fromStdString(jstText(jd).substr(5)); }

QString magnitudeText(double magnitude) {
    // -0.04 rounds to "-0.0"; a magnitude of zero has no sign.
    const double tenth = std::round(magnitude * 10) / 10;
    return QString::number(tenth == 0 ? 0.0 : tenth, 'f', 1);
}

QString searchHeadingText(double landmarkLon, double landmarkLat, double fromJd) {
    return QStringLiteral("Landmark 経度:%1 緯度:%2 の %3 から ")
        .arg(QString::fromStdString(shortestDecimal(landmarkLon)), QString::fromStdString(shortestDecimal(landmarkLat)),
             QString::fromStdString(jstText(fromJd).substr(0, 16)));
}

}  // namespace velmora
