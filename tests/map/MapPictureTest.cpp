// The map picture switch: which picture loads when, the sunrise and sunset
// labels, MapDaylightShown, and a missing or unreadable picture. Pictures are
// plain-coloured JPEGs written into a temporary folder; JPEG is lossy, so
// colours are compared within a few levels.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

#include "MapFixture.h"
#include "map/MapPicture.h"
#include "orbit/Propagation.h"
#include "orbit/ReferenceMarkers.h"
#include "orbit/SunEarth.h"
#include "run/TrackingSetup.h"
#include "run/UpdateCycle.h"

namespace velmora {
namespace {

// The three colours must stay further apart than the tolerance in shown(). The closest pair in
// red, kNight and kOld, differs by 20, while each match reaches only 5 levels to either side.
const QColor kDay(200, 220, 250);
const QColor kNight(20, 30, 90);
const QColor kOld(0, 160, 0);  // what the map showed before the call

enum class Shown { Day, Night, Old };

struct MapPicture : ::testing::Test {
    QTemporaryDir folder;
    ProgramState state = testing::loadedState();
    testing::MapSurface map;

    // Some tests call this again between their rows: it rewrites both files and puts the old
    // background back, but leaves `state` as it is.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        writePicture(kDayMapFile, kDay);
        writePicture(kNightMapFile, kNight);
        QImage old(605, 301, QImage::Format_RGB32);
        old.fill(kOld);
        map.picMap.setPicture(old);
    }

    void writePicture(const char* name, const QColor& colour) {
        QImage image(605, 301, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(folder.filePath(name), "JPG"));
    }

    // Tells from one pixel near the middle which picture is on the map. Old is also the fallback
    // for a colour that matches none of the three, so the expectation is what reports such a
    // colour.
    Shown shown() {
        const QColor c(map.at(300, 150));
        auto near = [&](const QColor& want) {
            return std::abs(c.red() - want.red()) < 6 && std::abs(c.green() - want.green()) < 6 &&
                   std::abs(c.blue() - want.blue()) < 6;
        };
        EXPECT_TRUE(near(kDay) || near(kNight) || near(kOld)) << "unexpected " << c.name().toStdString();
        return near(kDay) ? Shown::Day : near(kNight) ? Shown::Night : Shown::Old;
    }
};

TEST_F(MapPicture, LoadsOnTheFirstCycleAndAtEachChangeOfDaylight) {
    // An empty optional means that the label is not written at all, whereas "" in a row means that
    // it is written and cleared.
    const std::optional<std::string> keep;
    const struct {
        const char* name;
        int16_t firstDrawDone, shownBefore, daylight;
        Shown picture;
        std::optional<std::string> sunrise, sunset;
    } rows[] = {
        {"first cycle by day, even if unchanged", 0, 1, 1, Shown::Day, "", ""},
        {"first cycle by night", 0, 1, 0, Shown::Night, "", ""},
        {"later cycle without change", 1, 1, 1, Shown::Old, keep, keep},
        {"sunrise", 1, 0, 1, Shown::Day, "日の出時刻 ： 5 時 7 分", keep},
        {"sunset", 1, 1, 0, Shown::Night, keep, "日の入時刻 ： 18 時 42 分"},
    };
    for (const auto& row : rows) {
        // An earlier row may have loaded a picture; without the old background back in place,
        // Shown::Old could not be told from a fresh load.
        SetUp();
        state.FirstDrawDone = row.firstDrawDone;
        state.MapDaylightShown = row.shownBefore;
        state.LandmarkDaylight = row.daylight;
        // Element 1 is the hour and element 2 the minute. The 9 in the last place must not turn up
        // in the label, and 7 minutes is written without a leading zero.
        state.NowTime = {0, static_cast<int16_t>(row.daylight ? 5 : 18),
                         static_cast<int16_t>(row.daylight ? 7 : 42), 9};
        const MapPictureChange change = switchMapPicture(state, map.picMap, folder.path());
        EXPECT_EQ(shown(), row.picture) << row.name;
        EXPECT_EQ(change.pictureLoaded, row.picture != Shown::Old) << row.name;
        EXPECT_EQ(change.sunriseLabel, row.sunrise) << row.name;
        EXPECT_EQ(change.sunsetLabel, row.sunset) << row.name;
        EXPECT_EQ(state.MapDaylightShown, row.daylight) << row.name;
    }
}

TEST_F(MapPicture, AMissingOrUnreadablePictureKeepsTheOldBackground) {
    ASSERT_TRUE(QFile::remove(folder.filePath(kDayMapFile)));
    {
        QFile broken(folder.filePath(kNightMapFile));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a picture");
    }
    const struct {
        const char* name;
        int16_t daylight;
    } rows[] = {{"missing day map", 1}, {"unreadable night map", 0}};
    for (const auto& row : rows) {
        // A first cycle asks for a picture whatever MapDaylightShown holds, so both rows really
        // attempt a load.
        state.FirstDrawDone = 0;
        state.LandmarkDaylight = row.daylight;
        const MapPictureChange change = switchMapPicture(state, map.picMap, folder.path());
        EXPECT_FALSE(change.pictureLoaded) << row.name;
        EXPECT_EQ(shown(), Shown::Old) << row.name;
        // The labels are cleared although no picture could be loaded: they follow the daylight,
        // not the outcome of the load.
        EXPECT_EQ(change.sunriseLabel, std::optional<std::string>("")) << row.name;
        EXPECT_EQ(state.MapDaylightShown, row.daylight) << row.name << ": no retry on every cycle";
    }
}

// A simulated morning at 35 N 137 E on 21 August 2026, one minute per cycle,
// with the cycle's steps up to the picture switch, in each model. A standard
// low-precision solar position puts the Sun's centre on that horizon at 5:20
// JST, so the accurate model's first minute of daylight is 5:21; the simple
// model's Sun (a uniform sidereal day of 86164 s counted from the 2014
// equinox) has drifted a quarter of an hour ahead of it by 2026.
TEST_F(MapPicture, ASimulatedSunriseWritesItsTimeOnceAndShowsTheDayMap) {
    using namespace std::chrono;
    const struct {
        const char* name;
        OrbitModel model;
        int sunriseMinute;  // JST minute of the day
    } models[] = {
        {"accurate", OrbitModel::Sgp4, 5 * 60 + 21},
        {"simple", OrbitModel::Classic, 5 * 60 + 6},
    };
    for (const auto& m : models) {
        SCOPED_TRACE(m.name);
        SetUp();
        // The second model must not inherit the clock or FirstDrawDone from the first; tick 0 is
        // checked as a first cycle in both runs.
        state = testing::loadedState();
        state.Model = m.model;
        setEarthSlot(state);
        setEarthOrbit(state);
        state.LandmarkLat = 35;
        state.LandmarkLon = 137;
        state.TiltAngle = 30;
        // JST is nine hours ahead of UTC, so 19:00 on the 20th is 04:00 on the 21st.
        startClock(state, sys_days{year{2026} / 8 / 20} + hours{19});  // 04:00 JST

        std::vector<std::string> sunrises;
        int sunriseMinute = -1;
        // At a minute per tick the loop covers 04:01 to 06:00. Sunrise at 5:06 falls on tick 65
        // and at 5:21 on tick 80, so both lie well inside.
        for (int tick = 0; tick < 120; ++tick) {
            timeStep(state, RunMode::Simulation, system_clock::now());
            earthAndSun(state);
            ASSERT_FALSE(propagateSlot(state, 0));
            setReferencePositions(state);
            // This has to come before the picture switch, which compares LandmarkDaylight with the
            // daylight shown so far.
            setLandmarkDaylight(state);
            const MapPictureChange change = switchMapPicture(state, map.picMap, folder.path());
            if (tick == 0) {
                EXPECT_EQ(change.sunriseLabel, std::optional<std::string>(""));
                EXPECT_EQ(shown(), Shown::Night) << "dark at 04:01";
            }
            EXPECT_FALSE(change.sunsetLabel && !change.sunsetLabel->empty()) << "no sunset in the morning";
            // Tick 0 writes an empty label and is skipped. Any later label is collected, so a
            // sunrise reported twice would show up in the count below.
            if (tick > 0 && change.sunriseLabel) {
                sunrises.push_back(*change.sunriseLabel);
                sunriseMinute = state.NowTime[1] * 60 + state.NowTime[2];
                EXPECT_EQ(shown(), Shown::Day);
            }
            // Left at 0, this would make every tick a first cycle, which clears the labels and
            // never reports a sunrise.
            state.FirstDrawDone = 1;
        }
        ASSERT_EQ(sunrises.size(), 1u);
        // The time may be a minute off, but the label must then match the minute that was actually
        // recorded: 321 gives 5 and 21.
        EXPECT_NEAR(sunriseMinute, m.sunriseMinute, 1);
        EXPECT_EQ(sunrises[0], "日の出時刻 ： " + std::to_string(sunriseMinute / 60) + " 時 " +
                                   std::to_string(sunriseMinute % 60) + " 分");
    }
}

// The calls build on each other, since each one compares LandmarkDaylight with the
// MapDaylightShown left by the call before. Daylight runs 0, 0, 1, 0, which gives first cycle,
// unchanged, sunrise and sunset; reordering the steps changes the expected kinds.
TEST(DaylightChange, SunriseAndSunsetTexts) {
    ProgramState state;
    state.NowTime = {0, 5, 7, 0};
    state.FirstDrawDone = 0;
    state.LandmarkDaylight = 0;
    EXPECT_EQ(noteDaylightChange(state).kind, DaylightChange::FirstCycle);

    state.FirstDrawDone = 1;
    EXPECT_EQ(noteDaylightChange(state).kind, DaylightChange::Unchanged);

    state.LandmarkDaylight = 1;
    DaylightChange rise = noteDaylightChange(state);
    EXPECT_EQ(rise.kind, DaylightChange::Sunrise);
    EXPECT_EQ(rise.text, "日の出時刻 ： 5 時 7 分");
    EXPECT_EQ(state.MapDaylightShown, 1);

    state.NowTime = {0, 18, 42, 0};
    state.LandmarkDaylight = 0;
    DaylightChange set = noteDaylightChange(state);
    EXPECT_EQ(set.kind, DaylightChange::Sunset);
    EXPECT_EQ(set.text, "日の入時刻 ： 18 時 42 分");
}

}  // namespace
}  // namespace velmora
