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

namespace velmora {
namespace {

const QColor kDay(200, 220, 250);
const QColor kNight(20, 30, 90);
const QColor kOld(0, 160, 0);  // what the map showed before the call

enum class Shown { Day, Night, Old };

struct MapPicture : ::testing::Test {
    QTemporaryDir folder;
    ProgramState state = testing::loadedState();
    testing::MapSurface map;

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
        SetUp();
        state.FirstDrawDone = row.firstDrawDone;
        state.MapDaylightShown = row.shownBefore;
        state.LandmarkDaylight = row.daylight;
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
        state.FirstDrawDone = 0;
        state.LandmarkDaylight = row.daylight;
        const MapPictureChange change = switchMapPicture(state, map.picMap, folder.path());
        EXPECT_FALSE(change.pictureLoaded) << row.name;
        EXPECT_EQ(shown(), Shown::Old) << row.name;
        EXPECT_EQ(change.sunriseLabel, std::optional<std::string>("")) << row.name;
        EXPECT_EQ(state.MapDaylightShown, row.daylight) << row.name << ": no retry on every cycle";
    }
}

}  // namespace
}  // namespace velmora
