/*
 * Runs an Xvfb server as a child process for the lifetime of one object, and searches screen
 * images for a picture. start() launches the server and reads its display number from standard
 * output; the destructor stops the process, by force if it does not end when asked. findPicture()
 * works on images alone: it brings both to 32-bit pixels, slides the picture over the screen row
 * by row and leaves the full comparison at a candidate place to matchesAt().
 */
#include "VirtualScreen.h"

#include <QElapsedTimer>

namespace velmora::testing {

VirtualScreen::~VirtualScreen() {
    if (xvfb_.state() == QProcess::NotRunning) return;
    xvfb_.terminate();
    if (!xvfb_.waitForFinished(5000)) {
        xvfb_.kill();
        xvfb_.waitForFinished(5000);
    }
}

std::optional<QString> VirtualScreen::start(int width, int height) {
    // -displayfd 1: Xvfb chooses a free display and writes its number to
    // standard output once it accepts clients.
    xvfb_.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb_.setStandardErrorFile(QProcess::nullDevice());
    xvfb_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                 QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                 QStringLiteral("%1x%2x24").arg(width).arg(height)});
    if (!xvfb_.waitForStarted(5000)) return std::nullopt;
    QElapsedTimer clock;
    clock.start();
    QByteArray number;
    // The number can arrive in pieces, so only the newline ends it: "1" read from "12\n" must not
    // pass for the display.
    while (!number.endsWith('\n') && clock.elapsed() < 15000) {
        if (xvfb_.state() == QProcess::NotRunning) return std::nullopt;
        xvfb_.waitForReadyRead(500);
        number += xvfb_.readAllStandardOutput();
    }
    if (!number.endsWith('\n')) return std::nullopt;
    return QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

namespace {

// Both images must have 32-bit pixels and the picture must fit on the screen at `at`, because the
// scan lines are read without bounds checks; findPicture() sees to both.
bool matchesAt(const QImage& screen, const QImage& picture, const QRect& ignored, QPoint at) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(screen.constScanLine(at.y() + y)) + at.x();
        const auto* wanted = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (((shown[x] ^ wanted[x]) & RGB_MASK) != 0 && !ignored.contains(x, y)) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<QPoint> findPicture(const QImage& screenImage, const QImage& pictureImage,
                                  const QRect& ignored) {
    const QImage screen = screenImage.convertToFormat(QImage::Format_RGB32);
    const QImage picture = pictureImage.convertToFormat(QImage::Format_RGB32);
    // The search keys on the picture's top left pixel, so `ignored` must not cover it.
    if (picture.isNull() || ignored.contains(0, 0)) return std::nullopt;
    const QRgb corner = picture.pixel(0, 0) & RGB_MASK;
    for (int y = 0; y + picture.height() <= screen.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x + picture.width() <= screen.width(); ++x) {
            if ((row[x] & RGB_MASK) == corner && matchesAt(screen, picture, ignored, {x, y})) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

}  // namespace velmora::testing
