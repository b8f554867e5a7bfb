// The shipped pictures as the program loads them: sizes fixed by the windows
// they fill, and maps that are laid out in the map's projection.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

namespace {

QImage load(const char* name) {
    return QImage(QString::fromUtf8(VELMORA_DATA_DIR) + "/" + QString::fromUtf8(name));
}

struct PictureSize {
    const char* file;
    int width, height;
};

// Sizes of the drawing areas the pictures fill: picMap 605 × 301, picLogo and
// picSatellite 229 × 197; the icon is a plain 64 × 64.
TEST(ShippedPictures, LoadWithTheSizesOfTheirWindows) {
    const PictureSize cases[] = {
        {"w_map_605_301_w.jpg", 605, 301},
        {"w_map_605_301_wd.jpg", 605, 301},
        {"logo.png", 229, 197},
        {"info_panel.png", 229, 197},
        {"velmora.png", 64, 64},
    };
    for (const auto& c : cases) {
        const QImage image = load(c.file);
        ASSERT_FALSE(image.isNull()) << c.file << " does not load";
        EXPECT_EQ(image.width(), c.width) << c.file;
        EXPECT_EQ(image.height(), c.height) << c.file;
    }
}

// The logo's white countdown square moves along x 16..133 at y 176..185; the
// logo must stay dark and plain there, or the square is lost in the picture.
TEST(ShippedPictures, LogoLeavesTheCountdownBandDark) {
    const QImage logo = load("logo.png");
    ASSERT_FALSE(logo.isNull());
    for (int y = 176; y <= 185 + 1; ++y) {
        for (int x = 16; x <= 133 + 9; ++x) {
            ASSERT_LT(QColor(logo.pixel(x, y)).lightness(), 40) << "at " << x << "," << y;
        }
    }
}

// The pixel under a longitude and latitude in the map's equirectangular
// layout: longitude −180 at the left edge, latitude +90 at the top.
QRgb at(const QImage& map, double lonDeg, double latDeg) {
    const int x = static_cast<int>((lonDeg + 180.0) / 360.0 * map.width());
    const int y = static_cast<int>((90.0 - latDeg) / 180.0 * map.height());
    return map.pixel(x, y);
}

struct Probe {
    const char* place;
    double lon, lat;
    bool land;  // land is redder than blue, open sea bluer than red
};

// Places far from any coast, so a map shifted or mirrored by a few degrees
// passes but one shifted by 180° or upside down fails (places from any atlas).
const Probe kProbes[] = {
    {"Sahara", 10.0, 23.0, true},
    {"Australian interior", 133.0, -25.0, true},
    {"Gobi", 105.0, 43.0, true},
    {"central Pacific", -150.0, 0.0, false},
    {"South Atlantic", -20.0, -30.0, false},
    {"Indian Ocean", 80.0, -20.0, false},
};

TEST(ShippedPictures, DayMapIsInTheMapProjection) {
    const QImage day = load("w_map_605_301_w.jpg");
    ASSERT_FALSE(day.isNull());
    for (const auto& p : kProbes) {
        const QRgb c = at(day, p.lon, p.lat);
        EXPECT_EQ(qRed(c) > qBlue(c), p.land) << p.place << " rgb " << qRed(c) << ","
                                              << qGreen(c) << "," << qBlue(c);
    }
}

double meanLightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) sum += QColor(image.pixel(x, y)).lightness();
    }
    return sum / (image.width() * image.height());
}

// The night map must be clearly darker than the day map, yet not black, so the
// continents still show behind the markers.
TEST(ShippedPictures, NightMapIsADarkenedDayMap) {
    const QImage day = load("w_map_605_301_w.jpg");
    const QImage night = load("w_map_605_301_wd.jpg");
    ASSERT_FALSE(day.isNull());
    ASSERT_FALSE(night.isNull());
    const double dayLight = meanLightness(day);
    const double nightLight = meanLightness(night);
    EXPECT_LT(nightLight, 0.6 * dayLight);
    EXPECT_GT(nightLight, 0.15 * dayLight);
    const QRgb sahara = at(night, 10.0, 23.0);
    const QRgb pacific = at(night, -150.0, 0.0);
    EXPECT_GT(QColor(sahara).lightness(), QColor(pacific).lightness())
        << "land no longer stands out from the sea at night";
}

}  // namespace
