// The update cycle seen on the orbit window's real map: ground tracks at the
// two meridians, the clean map of the visibility-range mode, the markers and
// their readout, and the sunrise label of a simulated dawn.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>

#include <cmath>
#include <vector>

#include "TrackingFixture.h"
#include "map/MapProjection.h"

namespace velmora {
namespace {

// Slot 1's track and circle colour, palette 12. The test folder holds no map
// picture, so the map's background stays white and red comes only from the
// drawing, slot 1's marker and the subsolar marker.
const QRgb kSlot1Red = qRgb(0xFF, 0x00, 0x00);

class UpdateCycleOnMapTest : public testing::TrackingFixture {
protected:
    Surface& map() { return trace().picMap->surface(); }
    GeoPoint slot(int k) { return {state().TrackSlot[k].latitude, state().TrackSlot[k].longitude}; }
    bool inMarker(int i, double x, double y) {
        const Marker& m = *trace().shaMap[i];
        return boxHit({m.left(), m.top(), m.width(), m.height()}, x, y);
    }
    // A marker at a fractional place paints the pixels its edges touch.
    bool nearMarker(int i, double x, double y) {
        const Marker& m = *trace().shaMap[i];
        return boxHit({m.left() - 1, m.top() - 1, m.width() + 2, m.height() + 2}, x, y);
    }
    // Red pixels that no marker covers: the drawing's own.
    std::vector<QPoint> drawnRed() {
        std::vector<QPoint> found;
        const QImage& image = map().render();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != kSlot1Red) continue;
                if (nearMarker(1, x, y) || nearMarker(8, x, y)) continue;
                found.emplace_back(x, y);
            }
        }
        return found;
    }
    void pointAt(const MapPoint& at) {
        QTest::mouseMove(trace().picMap, QPoint(static_cast<int>(std::lround(at.x)) + PictureBox::kBorder,
                                                static_cast<int>(std::lround(at.y)) + PictureBox::kBorder));
    }
};

// A hundred one-minute steps of the ISS cross both meridians. Every drawn
// pixel must lie on a short step (the ISS moves at most about 11 map pixels a
// minute), so a line across the map at the 180-degree meridian would show;
// the steps over the prime meridian must be drawn through x = 302.5.
TEST_F(UpdateCycleOnMapTest, GroundTracksSkipTheAntimeridianAndCrossThePrimeMeridian) {
    tickItem(kIssRow);
    chooseSimulation();
    click(panel().chkRange);
    ASSERT_FALSE(panel().chkRange->isChecked());
    startTracking();

    std::vector<MapPoint> points{mapPoint(state(), slot(1))};
    int antimeridianSteps = 0;
    std::vector<std::pair<MapPoint, MapPoint>> primeMeridianSteps;
    for (int i = 0; i < 100; ++i) {
        const GeoPoint before = slot(1);
        runTicks(1);
        const GeoPoint after = slot(1);
        points.push_back(mapPoint(state(), after));
        if (before.lon * after.lon < 0) {
            if (std::abs(before.lon) > 90) {
                ++antimeridianSteps;
            } else {
                primeMeridianSteps.emplace_back(mapPoint(state(), before), points.back());
            }
        }
    }
    ASSERT_GE(antimeridianSteps, 1);
    ASSERT_GE(primeMeridianSteps.size(), 1u);

    const std::vector<QPoint> red = drawnRed();
    EXPECT_GT(red.size(), 300u) << "the track is drawn";
    int stray = 0;
    for (const QPoint& p : red) {
        double nearest = 1e9;
        for (const MapPoint& q : points) nearest = std::min(nearest, std::hypot(p.x() - q.x, p.y() - q.y));
        if (nearest > 8) ++stray;
    }
    EXPECT_EQ(stray, 0) << "pixels far from every step: a line across the map";

    for (const auto& [from, to] : primeMeridianSteps) {
        bool crossed = false;
        for (const QPoint& p : red) {
            const bool onMeridian = p.x() == 302 || p.x() == 303;
            crossed = crossed || (onMeridian && p.y() >= std::min(from.y, to.y) - 1 && p.y() <= std::max(from.y, to.y) + 1);
        }
        EXPECT_TRUE(crossed) << "step from x " << from.x << " to x " << to.x;
    }
}

// With chkRange ticked every cycle starts from a clean map: the ISS's
// visibility circle is redrawn, not piled up; unticking the box clears it.
TEST_F(UpdateCycleOnMapTest, TheRangeModeRedrawsTheCircleEachCycleAndItsBoxClearsTheMap) {
    tickItem(kIssRow);
    chooseSimulation();
    startTracking();
    const std::size_t firstCircle = drawnRed().size();
    EXPECT_GT(firstCircle, 200u) << "361 circle points, some sharing a pixel";
    runTicks(20);
    EXPECT_LT(drawnRed().size(), firstCircle * 3 / 2);

    click(panel().chkRange);
    EXPECT_TRUE(drawnRed().empty());
    runTicks(5);
    EXPECT_FALSE(drawnRed().empty()) << "the track grows again";
    EXPECT_LT(drawnRed().size(), 60u) << "no circle while the box is clear";
}

TEST_F(UpdateCycleOnMapTest, MarkersSitOnTheirPointsAndThePointerReadsThem) {
    // A first run finds Himawari-8's station; the second puts the landmark
    // there, so that the two markers overlap.
    tickItem(kIssRow);
    tickItem(kHimawari8Row);
    chooseSimulation();
    startTracking();
    const GeoPoint station = slot(2);
    click(trace().cmdClose);
    panel().txtLandmark[0]->setText(QString::number(station.lon, 'f', 2));
    panel().txtLandmark[1]->setText(QString::number(station.lat, 'f', 2));
    startTracking();
    ASSERT_TRUE(probe_.messages().empty());

    const MapPoint iss = mapPoint(state(), slot(1));
    const MapPoint himawari = mapPoint(state(), slot(2));
    EXPECT_DOUBLE_EQ(trace().shaMap[1]->left(), iss.x - 3);
    EXPECT_DOUBLE_EQ(trace().shaMap[1]->top(), iss.y - 3);
    ASSERT_TRUE(inMarker(6, std::lround(himawari.x), std::lround(himawari.y)));
    for (int fixed : {0, 6, 7, 8}) ASSERT_FALSE(inMarker(fixed, std::lround(iss.x), std::lround(iss.y)));

    pointAt(iss);
    const std::string issText = trace().picMap->toolTip().toStdString();
    EXPECT_EQ(issText.rfind(state().TrackSlot[1].name + " (緯度: ", 0), 0u) << issText;
    EXPECT_NE(issText.find(" 高度: "), std::string::npos) << issText;
    EXPECT_EQ(issText.substr(issText.size() - 5), "km/s)") << issText;

    pointAt(himawari);
    EXPECT_EQ(trace().picMap->toolTip(), "ランドマーク") << "the fixed marker wins";

    pointAt({600, 297});
    EXPECT_EQ(trace().picMap->toolTip(), "点線領域は視認・電波受信範囲、赤(青)点線は太陽光の日照境界");
}

// Sunrise at 137 E, 35 N on 21 August 2026: the Sun's centre reaches the
// plain horizon at 5:21 JST (low-precision almanac formulas), the first
// minute of daylight in the accurate model. The simple model's Earth turns
// 3.6 deg ahead of the real one by then (its rotation phase at the 2014
// equinox leads the true sidereal time by 1.85 deg, and a sidereal day of
// 86164 s gains 1.72 deg over the twelve years), which brings its sunrise
// 14 minutes earlier: 5:07, give or take two minutes.
TEST_F(UpdateCycleOnMapTest, ASimulatedDawnWritesTheSunriseTimeOnce) {
    const struct {
        const char* name;
        bool simpleModel;  // chosen in the context menu before the start
        int earliest, latest;  // minute of 5 o'clock
    } models[] = {
        {"accurate, as the program starts", false, 20, 22},
        {"simple model", true, 5, 9},
    };
    for (const auto& m : models) {
        SCOPED_TRACE(m.name);
        freshApplication();
        if (m.simpleModel) trace().mnuClassic->trigger();
        tickItem(kIssRow);
        chooseSimulation();
        startTracking();
        ASSERT_EQ(state().LandmarkDaylight, 0);
        EXPECT_TRUE(trace().lblInformation[3]->text().isEmpty());

        int ticks = 0;
        while (trace().lblInformation[3]->text().isEmpty() && ticks < 180) {
            runTicks(1);
            ++ticks;
        }
        const std::string label = trace().lblInformation[3]->text().toStdString();
        const std::string prefix = "日の出時刻 ： 5 時 ";
        ASSERT_EQ(label.rfind(prefix, 0), 0u) << label;
        const int minute = std::stoi(label.substr(prefix.size()));
        EXPECT_GE(minute, m.earliest) << label;
        EXPECT_LE(minute, m.latest) << label;
        EXPECT_EQ(label, prefix + std::to_string(state().NowTime[2]) + " 分") << "the time of the first daylight cycle";
        EXPECT_EQ(state().LandmarkDaylight, 1);
        EXPECT_TRUE(trace().lblInformation[4]->text().isEmpty());

        runTicks(60);
        EXPECT_EQ(trace().lblInformation[3]->text().toStdString(), label) << "written once, at the change";
    }
}

}  // namespace
}  // namespace velmora
