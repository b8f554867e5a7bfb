// gen-maps: writes the day and night world maps shown behind the ground tracks.
//
//   gen-maps <earth.jpg> <night.jpg> <day map out> <night map out>
//
// Inputs are the NASA Visible Earth images of Debian's xplanet-images package
// (/usr/share/xplanet/images, public domain). Both are equirectangular, 2:1,
// with longitude −180 at the left edge and latitude +90 at the top, which is
// the map's own projection, so the whole image is scaled to 605 × 301 without
// cropping or shifting.
//
// The night map is the day map darkened, with the city lights added on top:
// the continents stay recognisable and the coloured dots and markers drawn
// over it keep their contrast.
#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kMapWidth = 605;
constexpr int kMapHeight = 301;
constexpr int kJpegQuality = 90;

// How much of the day map remains at night, and how strongly the lights are
// amplified: scaling down by 3.4 averages the small city dots into their dark
// surroundings, so they need lifting to stay visible.
constexpr double kNightDayShare = 0.38;
constexpr double kLightGain = 2.6;

QImage loadScaled(const char* path) {
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(kMapWidth, kMapHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int clampChannel(double v) {
    return std::clamp(static_cast<int>(v + 0.5), 0, 255);
}

QImage nightMap(const QImage& day, const QImage& lights) {
    QImage night(day.size(), QImage::Format_RGB32);
    for (int y = 0; y < day.height(); ++y) {
        const auto* dayRow = reinterpret_cast<const QRgb*>(day.constScanLine(y));
        const auto* lightRow = reinterpret_cast<const QRgb*>(lights.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(night.scanLine(y));
        for (int x = 0; x < day.width(); ++x) {
            const QRgb d = dayRow[x];
            const QRgb l = lightRow[x];
            // A slight blue cast reads as night; the lights keep their own warm tone.
            out[x] = qRgb(clampChannel(qRed(d) * kNightDayShare * 0.85 + qRed(l) * kLightGain),
                          clampChannel(qGreen(d) * kNightDayShare * 0.9 + qGreen(l) * kLightGain),
                          clampChannel(qBlue(d) * kNightDayShare + qBlue(l) * kLightGain));
        }
    }
    return night;
}

bool save(const QImage& image, const char* path) {
    if (image.save(QString::fromLocal8Bit(path), "JPEG", kJpegQuality)) return true;
    std::fprintf(stderr, "gen-maps: cannot write %s\n", path);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: gen-maps <earth.jpg> <night.jpg> <day out> <night out>\n");
        return 2;
    }
    const QImage day = loadScaled(argv[1]);
    const QImage lights = loadScaled(argv[2]);
    if (day.isNull() || lights.isNull()) {
        std::fprintf(stderr, "gen-maps: cannot read %s\n", day.isNull() ? argv[1] : argv[2]);
        return 1;
    }
    if (!save(day, argv[3]) || !save(nightMap(day, lights), argv[4])) return 1;
    std::printf("%s, %s: %d x %d\n", argv[3], argv[4], kMapWidth, kMapHeight);
    return 0;
}
