// The sky chart above the landmark: the orthographic chart position, which
// satellites are on it, and the drawn chart (markers, colours). Expected
// positions: the chart geometry on the 237 x 237 picture (centre 118.5, rim
// radius 118.5), with observers and targets chosen so that the angles are
// exact (an observer at latitude 0, longitude 0 looks along the axes).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "orbit/Constants.h"
#include "orbit/ReferenceMarkers.h"
#include "orbit/Turns.h"
#include "run/LoadDefaults.h"
#include "skyview/SkyChart.h"
#include "skyview/SkyView.h"
#include "ui/Palette.h"

namespace velmora {
namespace {

constexpr double kChart = 237;  // picView's drawing area
constexpr double kMid = 118.5;

TEST(skyChartPoint, ZenithAtTheCentreHorizonOnTheRimNorthUpWestRight) {
    const struct {
        const char* name;
        double zenith;
        double azimuth;
        double x;
        double y;
    } cases[] = {
        {"zenith", 0, 123, kMid, kMid},
        {"west horizon", 90, 0, kChart, kMid},
        {"north horizon", 90, 90, kMid, 0},
        {"east horizon", 90, 180, 0, kMid},
        {"south horizon", 90, 270, kMid, kChart},
        // Orthographic: 30 deg off the zenith is half the rim radius out.
        {"30 deg up the north-west", 30, 45, kMid + 59.25 / std::sqrt(2.0), kMid - 59.25 / std::sqrt(2.0)},
    };
    for (const auto& c : cases) {
        const PicturePoint p = skyChartPoint(kChart, kChart, c.zenith, c.azimuth);
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.name;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.name;
    }
}

// A state after an element load with the landmark at latitude 0, longitude 0
// and the Earth not yet turned, so the landmark is (0, 0, EarthRadius) in
// the display frame; satellites are placed by their display positions.
struct SkyState : ::testing::Test {
    ProgramState state;

    void SetUp() override {
        finishCatalogLoad(state);
        state.LandmarkLat = 0;
        state.LandmarkLon = 0;
        setReferencePositions(state);
    }

    void place(int slot, const Vec3& display) {
        state.TrackedCount = std::max<int16_t>(state.TrackedCount, static_cast<int16_t>(slot));
        state.TrackSlot[slot].posX = display.x;
        state.TrackSlot[slot].posY = display.y;
        state.TrackSlot[slot].posZ = display.z;
    }
    double R() const { return kEarthRadius; }
};

TEST_F(SkyState, OverheadAtTheCentreOnTheHorizonOnTheRimBelowItNowhere) {
    place(1, {0, 0, R() + 400});     // straight overhead
    place(2, {0, 1000, R()});        // level, due north: zenith exactly 90
    place(3, {1000, 0, R()});        // level, due east
    place(4, {0, 0, -R() - 400});    // the far side of the Earth
    place(5, {0, -1000, R() - 1});   // just below the southern horizon
    const SkyCentres centres = skyChartCentres(state, kChart, kChart);
    EXPECT_FALSE(centres[0]);
    ASSERT_TRUE(centres[1]);
    EXPECT_NEAR(centres[1]->x, kMid, 1e-9);
    EXPECT_NEAR(centres[1]->y, kMid, 1e-9);
    ASSERT_TRUE(centres[2]) << "a satellite exactly on the horizon is on the chart";
    EXPECT_NEAR(centres[2]->x, kMid, 1e-9);
    EXPECT_NEAR(centres[2]->y, 0, 1e-9);
    ASSERT_TRUE(centres[3]);
    EXPECT_NEAR(centres[3]->x, 0, 1e-9);
    EXPECT_NEAR(centres[3]->y, kMid, 1e-9);
    EXPECT_FALSE(centres[4]);
    EXPECT_FALSE(centres[5]);
}

TEST_F(SkyState, OnlyTrackedSlotsAndOnlyOnceTheLandmarkIsKnown) {
    place(1, {0, 0, R() + 400});
    place(2, {0, 0, R() + 800});
    state.TrackedCount = 1;
    SkyCentres centres = skyChartCentres(state, kChart, kChart);
    EXPECT_TRUE(centres[1]);
    EXPECT_FALSE(centres[2]) << "slot above TrackedCount";

    // Before the first cycle the landmark vector is zero: nothing is seen
    // (and nothing divides by zero).
    state.LandmarkPosition = {};
    centres = skyChartCentres(state, kChart, kChart);
    EXPECT_FALSE(centres[1]);
}

TEST_F(SkyState, TheLandmarkTurnsWithTheEarth) {
    // Ninety degrees of the Earth's turn after the start, the landmark at
    // longitude 0 faces +x of the display frame.
    state.TrackSlot[0].meanAnomalyNow = 90;
    setReferencePositions(state);
    place(1, {R() + 400, 0, 0});
    place(2, {0, 0, R() + 400});
    const SkyCentres centres = skyChartCentres(state, kChart, kChart);
    ASSERT_TRUE(centres[1]);
    EXPECT_NEAR(centres[1]->x, kMid, 1e-9);
    EXPECT_NEAR(centres[1]->y, kMid, 1e-9);
    EXPECT_FALSE(centres[2]) << "ninety degrees round the globe is below the horizon";
}

// The chart as the window makes it: markers 7 x 7 as copied from the zoom
// view, the horizon ring of width 2 over the whole picture.
struct SkyDrawing : SkyState {
    Surface picView{237, 237};
    Marker* shaView = picView.addMarker("shaView");
    std::array<Marker*, kMaxTracked + 1> shaPlanets{};
    SkyPicture sky{picView, *shaView, shaPlanets};

    void SetUp() override {
        SkyState::SetUp();
        shaView->setShape(Marker::Shape::Ellipse);
        shaView->setFilled(false);
        shaView->setBorderWidth(2);
        shaView->move(0, 0);
        shaView->setWidth(237);
        shaView->setHeight(237);
        shaView->setVisible(true);
        for (int i = 1; i <= kMaxTracked; ++i) {
            shaPlanets[i] = picView.addMarker(QString("shaPlanets(%1)").arg(i));
            shaPlanets[i]->setShape(Marker::Shape::Ellipse);
            shaPlanets[i]->setWidth(7);
            shaPlanets[i]->setHeight(7);
            shaPlanets[i]->setFillColor(Palette::markerColor(i));
            shaPlanets[i]->setBorderColor(Palette::markerColor(i));
        }
    }
    QRgb at(int x, int y) { return picView.render().pixel(x, y) | 0xFF000000u; }
};

TEST_F(SkyDrawing, ShowsTheSatellitesAboveTheHorizonCentredOnTheirPositions) {
    place(1, {0, 0, R() + 400});
    place(2, {0, 0, -R() - 400});
    place(3, {0, 1000, R()});
    shaPlanets[2]->setVisible(true);  // left over from an earlier redraw
    shaPlanets[5]->setVisible(true);  // a slot no longer tracked
    picView.setPixel(50, 50, Qt::red);

    const auto shown = drawSkyChart(state, sky);
    EXPECT_EQ(shown, (std::array<bool, 6>{false, true, false, true, false, false}));
    for (int i = 1; i <= kMaxTracked; ++i) EXPECT_EQ(shaPlanets[i]->isVisible(), shown[i]) << "slot " << i;
    EXPECT_DOUBLE_EQ(shaPlanets[1]->left(), kMid - 3.5);
    EXPECT_DOUBLE_EQ(shaPlanets[1]->top(), kMid - 3.5);
    EXPECT_NEAR(shaPlanets[3]->left(), kMid - 3.5, 1e-9);
    EXPECT_NEAR(shaPlanets[3]->top(), -3.5, 1e-9) << "centred on the rim";
    EXPECT_NE(at(50, 50), qRgb(255, 0, 0)) << "the drawing is cleared";
    EXPECT_EQ(at(118, 118), Palette::markerColor(1).rgb()) << "the overhead marker is drawn";
}

TEST_F(SkyDrawing, DayAndNightColoursOfTheSkyAndTheHorizon) {
    const QRgb white = Palette::color(15).rgb();
    const QRgb grey = Palette::color(8).rgb();
    const struct {
        const char* name;
        int16_t daylight;
        QRgb sky;
        QRgb ring;
    } cases[] = {{"sun up", 1, white, grey}, {"night", 0, grey, white}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.LandmarkDaylight = c.daylight;
        drawSkyChart(state, sky);
        EXPECT_EQ(picView.backColor().rgb(), c.sky);
        EXPECT_EQ(shaView->borderColor().rgb(), c.ring);
        EXPECT_EQ(at(118, 118), c.sky) << "inside the chart";
        EXPECT_EQ(at(3, 3), c.sky) << "the corner outside the ring";
        EXPECT_EQ(at(118, 0), c.ring) << "the ring at the top";
        EXPECT_EQ(at(236, 118), c.ring) << "the ring at the right";
    }
}

}  // namespace
}  // namespace velmora
