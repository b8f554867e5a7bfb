/*
 * Formats directions, times and magnitudes for the pass texts. The time functions cut fixed
 * positions out of jstText, so they depend on its layout "YYYY/MM/DD hh:mm:ss".
 */
#include "ui/PassTexts.h"

#include <QCoreApplication>
#include <cmath>

#include "passes/PassSchedule.h"
#include "platform/Numbers.h"

namespace velmora {

QString compassText(double azimuth, int points) {
    // The sixteen points; the eight are every second one.
    static const char* const kPoints[16] = {QT_TRANSLATE_NOOP("PassTexts", "北"),   QT_TRANSLATE_NOOP("PassTexts", "北北東"), QT_TRANSLATE_NOOP("PassTexts", "北東"), QT_TRANSLATE_NOOP("PassTexts", "東北東"), QT_TRANSLATE_NOOP("PassTexts", "東"),   QT_TRANSLATE_NOOP("PassTexts", "東南東"), QT_TRANSLATE_NOOP("PassTexts", "南東"), QT_TRANSLATE_NOOP("PassTexts", "南南東"),
                                            QT_TRANSLATE_NOOP("PassTexts", "南"),   QT_TRANSLATE_NOOP("PassTexts", "南南西"), QT_TRANSLATE_NOOP("PassTexts", "南西"), QT_TRANSLATE_NOOP("PassTexts", "西南西"), QT_TRANSLATE_NOOP("PassTexts", "西"),   QT_TRANSLATE_NOOP("PassTexts", "西北西"), QT_TRANSLATE_NOOP("PassTexts", "北西"), QT_TRANSLATE_NOOP("PassTexts", "北北西")};
    const int stride = points == 8 ? 2 : 1;
    const int count = 16 / stride;
    // Rounds to the nearest point and wraps round the circle. With 16 points, 236° gives
    // floor(10.99) = 10, 南西; 350° gives 16, which wraps to 0, 北. Adding count before the second
    // remainder brings negative azimuths into range.
    const int point = (static_cast<int>(std::floor(azimuth * count / 360 + 0.5)) % count + count) % count;
    // The remainder comes after rounding, so 359.6 shows as 0°, not 360°.
    const int whole = static_cast<int>(std::lround(azimuth)) % 360;
    return QStringLiteral("%1 %2°").arg(QCoreApplication::translate("PassTexts", kPoints[point * stride])).arg(whole);
}

// From "2026/08/21 18:00:00", position 11 leaves "18:00:00" and position 5 below leaves "08/21
// 18:00:00". A text shorter than the start position would make substr throw.
QString jstTimeText(double jd) { return QString::fromStdString(jstText(jd).substr(11)); }

QString jstDateTimeText(double jd) { return QString::fromStdString(jstText(jd).substr(5)); }

QString magnitudeText(double magnitude) {
    // -0.04 rounds to "-0.0"; a magnitude of zero has no sign.
    const double tenth = std::round(magnitude * 10) / 10;
    // Negative zero compares equal to 0, so this test replaces it with plain zero.
    return QString::number(tenth == 0 ? 0.0 : tenth, 'f', 1);
}

QString searchHeadingText(double landmarkLon, double landmarkLat, double fromJd) {
    return QCoreApplication::translate("PassTexts", "Landmark 経度:%1 緯度:%2 の %3 から ")
        .arg(QString::fromStdString(shortestDecimal(landmarkLon)), QString::fromStdString(shortestDecimal(landmarkLat)),
             QString::fromStdString(jstText(fromJd).substr(0, 16)));
}

}  // namespace velmora
