// gen-pictures: draws the logo, the information panel background and the
// program icon.
//
//   gen-pictures <data folder> <icon folder>
//
// Writes logo.png and info_panel.png (229 × 197, the drawing areas of picLogo
// and picSatellite) and velmora.png (64 × 64, the window icon) into the data
// folder, and the desktop's icon sizes velmora-<N>.png into the icon folder.
// Everything is drawn here with QPainter; no outside artwork is used.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

namespace {

constexpr int kPanelWidth = 229;
constexpr int kPanelHeight = 197;
constexpr int kIconSize = 64;
// The sizes of the desktop's icon theme besides kIconSize, each drawn at its
// own size rather than scaled from another.
constexpr int kThemeIconSizes[] = {16, 24, 32, 48, 128, 256};

// The logo's countdown square runs along this band; it must stay plain so the
// white square reads clearly.
const QRect kCountdownBand(10, 170, 140, 22);

const QColor kSkyTop(8, 14, 38);
const QColor kSkyBottom(2, 4, 14);
const QColor kTitle(225, 238, 255);
const QColor kAccent(90, 190, 255);
const QColor kOrbit(255, 196, 80);

void fillSky(QPainter& p, const QRect& area) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, kSkyTop);
    sky.setColorAt(1.0, kSkyBottom);
    p.fillRect(area, sky);
}

// Scattered stars at fixed places (fixed seed), kept off the given areas.
void drawStars(QPainter& p, const QRect& area, const QList<QRect>& keepClear, int count) {
    std::mt19937 random(20140321);
    std::uniform_int_distribution<int> xs(area.left(), area.right());
    std::uniform_int_distribution<int> ys(area.top(), area.bottom());
    std::uniform_int_distribution<int> shade(90, 230);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPoint at(xs(random), ys(random));
        const int level = shade(random);
        bool blocked = false;
        for (const QRect& r : keepClear) blocked = blocked || r.contains(at);
        if (blocked) continue;
        p.setBrush(QColor(level, level, std::min(255, level + 20)));
        p.drawEllipse(QPointF(at), 0.6, 0.6);
    }
}

// A globe with a day-side highlight and a graticule of meridians and parallels.
void drawGlobe(QPainter& p, QPointF centre, double radius, bool graticule) {
    QRadialGradient sea(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
    sea.setColorAt(0.0, QColor(110, 190, 255));
    sea.setColorAt(0.45, QColor(30, 100, 200));
    sea.setColorAt(1.0, QColor(6, 28, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(centre, radius, radius);
    if (!graticule) return;

    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    p.save();
    p.setClipPath(disc);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(190, 225, 255, 110), radius / 40.0));
    for (double k : {0.0, 0.5, 0.87}) {
        p.drawEllipse(centre, radius * k, radius);  // meridians seen edge-on to face-on
    }
    for (double lat : {-60.0, -30.0, 0.0, 30.0, 60.0}) {
        const double y = centre.y() - radius * std::sin(lat * std::numbers::pi / 180.0);
        const double half = radius * std::cos(lat * std::numbers::pi / 180.0);
        p.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
    }
    p.restore();
}

// A satellite body with two solar wings, centred on `at`, turned by `angle`.
void drawSatellite(QPainter& p, QPointF at, double size, double angle) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    const double wing = size * 1.1;
    const double body = size * 0.45;
    p.setPen(QPen(QColor(20, 30, 60), size / 12.0));
    p.setBrush(QColor(70, 120, 210));
    p.drawRect(QRectF(-body / 2 - wing, -size * 0.22, wing, size * 0.44));
    p.drawRect(QRectF(body / 2, -size * 0.22, wing, size * 0.44));
    p.setPen(QPen(QColor(150, 190, 255), size / 16.0));
    for (double t : {0.33, 0.66}) {
        p.drawLine(QPointF(-body / 2 - wing * t, -size * 0.2), QPointF(-body / 2 - wing * t, size * 0.2));
        p.drawLine(QPointF(body / 2 + wing * t, -size * 0.2), QPointF(body / 2 + wing * t, size * 0.2));
    }
    p.setPen(QPen(QColor(60, 50, 20), size / 12.0));
    p.setBrush(QColor(235, 200, 110));
    p.drawRect(QRectF(-body / 2, -body / 2, body, body));
    p.restore();
}

// An inclined orbit around the globe: the far half is drawn first so the
// globe hides it, the near half over the globe.
struct Orbit {
    QPointF centre;
    double rx, ry, tiltDeg;
};

void drawOrbitHalf(QPainter& p, const Orbit& o, bool nearHalf, const QPen& pen) {
    p.save();
    p.translate(o.centre);
    p.rotate(o.tiltDeg);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF box(-o.rx, -o.ry, 2 * o.rx, 2 * o.ry);
    // Angles in 1/16 degree; 0 is the right end, positive runs through the top.
    p.drawArc(box, nearHalf ? 180 * 16 : 0, 180 * 16);
    p.restore();
}

QPointF onOrbit(const Orbit& o, double angleDeg) {
    const double a = angleDeg * std::numbers::pi / 180.0;
    const double t = o.tiltDeg * std::numbers::pi / 180.0;
    const double x = o.rx * std::cos(a);
    const double y = -o.ry * std::sin(a);
    return o.centre + QPointF(x * std::cos(t) - y * std::sin(t), x * std::sin(t) + y * std::cos(t));
}

QFont titleFont(int pixelSize) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, pixelSize * 0.12);
    return font;
}

QImage logo() {
    QImage image(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillSky(p, image.rect());

    const QPointF centre(114, 104);
    const double radius = 40;
    const Orbit orbit{centre, 82, 24, -18};
    drawStars(p, image.rect(),
              {kCountdownBand, QRect(0, 0, kPanelWidth, 46),
               QRect(centre.toPoint() - QPoint(45, 45), QSize(90, 90))},
              110);

    p.setFont(titleFont(30));
    p.setPen(kTitle);
    p.drawText(QRect(0, 6, kPanelWidth, 38), Qt::AlignCenter, "VELMORA");

    const QPen orbitPen(kOrbit, 1.6);
    drawOrbitHalf(p, orbit, false, QPen(kOrbit.darker(160), 1.4));
    drawGlobe(p, centre, radius, true);
    drawOrbitHalf(p, orbit, true, orbitPen);
    drawSatellite(p, onOrbit(orbit, 330), 11, 24);

    QFont small("DejaVu Sans");
    small.setPixelSize(10);
    p.setFont(small);
    p.setPen(kAccent);
    p.drawText(QRect(0, 150, kPanelWidth, 14), Qt::AlignCenter, "satellite tracker");
    return image;
}

QImage infoPanel() {
    QImage image(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillSky(p, image.rect());

    // Heading: a small globe with its orbit, the name and a thin rule above
    // the text lines that the program writes from y 72 downwards.
    const QPointF centre(30, 32);
    const Orbit orbit{centre, 20, 6, -18};
    drawOrbitHalf(p, orbit, false, QPen(kOrbit.darker(160), 1.0));
    drawGlobe(p, centre, 11, true);
    drawOrbitHalf(p, orbit, true, QPen(kOrbit, 1.2));
    p.setPen(Qt::NoPen);
    p.setBrush(kOrbit);
    p.drawEllipse(onOrbit(orbit, 320), 1.8, 1.8);

    p.setFont(titleFont(18));
    p.setPen(kTitle);
    p.drawText(QRect(56, 16, 160, 26), Qt::AlignLeft | Qt::AlignVCenter, "VELMORA");
    QFont small("DejaVu Sans");
    small.setPixelSize(9);
    p.setFont(small);
    p.setPen(kAccent);
    p.drawText(QRect(57, 40, 160, 12), Qt::AlignLeft | Qt::AlignVCenter, "orbit information");

    QLinearGradient rule(16, 0, kPanelWidth - 16, 0);
    rule.setColorAt(0.0, kAccent);
    rule.setColorAt(1.0, QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 0));
    p.setPen(QPen(QBrush(rule), 1.0));
    p.drawLine(QPointF(16, 60.5), QPointF(kPanelWidth - 16, 60.5));

    p.setPen(QPen(QColor(60, 80, 130), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 3.5, kPanelWidth - 7, kPanelHeight - 7), 6, 6);
    return image;
}

// The icon is laid out on a 64-pixel grid and scaled as a drawing.
QImage icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(size) / kIconSize, double(size) / kIconSize);
    const QPointF centre(31, 34);
    const Orbit orbit{centre, 27, 9, -25};
    drawOrbitHalf(p, orbit, false, QPen(kOrbit.darker(140), 2.0));
    drawGlobe(p, centre, 17, true);
    drawOrbitHalf(p, orbit, true, QPen(kOrbit, 2.4));
    drawSatellite(p, onOrbit(orbit, 35), 7, -25);
    return image;
}

bool save(const QImage& image, const QString& folder, const char* name) {
    const QString path = folder + "/" + name;
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "gen-pictures: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen-pictures <data folder> <icon folder>\n");
        return 2;
    }
    // Fonts need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString iconFolder = QString::fromLocal8Bit(argv[2]);
    bool ok = save(logo(), folder, "logo.png") && save(infoPanel(), folder, "info_panel.png") &&
              save(icon(kIconSize), folder, "velmora.png");
    for (int size : kThemeIconSizes) {
        ok = ok && save(icon(size), iconFolder, qPrintable(QStringLiteral("velmora-%1.png").arg(size)));
    }
    return ok ? 0 : 1;
}
