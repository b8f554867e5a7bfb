// The computing cycle and the state part of tracking start. Expected values:
// calendar arithmetic (1440 one-minute steps are one day; JST = UT + 9 h) and
// the order of the cycle's steps.
#include <gtest/gtest.h>

#include <chrono>

#include "OrbitFixture.h"
#include "orbit/Constants.h"
#include "run/RunTexts.h"
#include "run/UpdateCycle.h"
#include "timecal/JulianDate.h"

namespace velmora {
namespace {

using namespace std::chrono;

// 2026-08-21 12:00:00 JST = 03:00:00 UT.
const system_clock::time_point kStart = sys_days{year{2026} / 8 / 21} + hours{3};

// The epoch is 09:00 JST on the start day, three hours before kStart, so a run starts shortly
// after it. Mean motion is in turns per day.
ElementSet element(const char* name, double n) {
    ElementSet e;
    e.name = name;
    e.epochJD = GD2JD2(2026, 8, 21, 9, 0, 0, 1);
    e.meanMotion = n;
    e.inclination = 51.6;
    return e;
}

// Made-up element sets, which only the simple model propagates (SGP4 reads
// the epoch and drag fields of a real element file).
ProgramState loadedState(int count) {
    // Catalog numbers start at 1 while names starts at 0, so satellite 1 is "A" with 14.9 turns a
    // day and satellite 7 is "G" with 14.3. The count must not exceed the seven names.
    ProgramState state;
    state.Model = OrbitModel::Classic;
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G"};
    for (int k = 1; k <= count; ++k) state.Catalog[k] = element(names[k - 1], 15 - k * 0.1);
    state.CatalogCount = static_cast<int16_t>(count);
    state.TiltAngle = 30;
    return state;
}

TEST(TrackingStart, FillsAtMostFiveSlotsInTheOrderGiven) {
    ProgramState state = loadedState(7);
    // In order: simulation mode, sun shading wanted, interval index. Shading is asked for here so
    // that the check below shows simulation overriding it.
    RunSettings sim{true, true, 1};
    // Seven catalog numbers are offered; 7, 2, 1, 3 and 4 fill slots 1 to 5 and the last two are
    // dropped. Slot 5 therefore holds catalog entry 4, "D".
    EXPECT_EQ(startTrackingState(state, {7, 2, 1, 3, 4, 5, 6}, sim, kStart), 5);
    EXPECT_EQ(state.TrackedCount, 5);
    EXPECT_EQ(state.TrackSlot[1].name, "G");
    EXPECT_EQ(state.TrackSlot[2].name, "B");
    EXPECT_EQ(state.TrackSlot[5].name, "D");
    // Slot 0 is the Earth, treated as a body that turns once per sidereal day of 86164 s. With its
    // epoch at the start moment, its mean anomaly is the angle turned since then.
    EXPECT_EQ(state.TrackSlot[0].name, "EARTH");
    EXPECT_EQ(state.TrackSlot[0].meanMotion, 86400.0 / 86164.0);
    EXPECT_DOUBLE_EQ(state.TrackSlot[0].epochJD, GD2JD2(2026, 8, 21, 12, 0, 0, 1));
    EXPECT_EQ(state.SimJD, state.TrackSlot[0].epochJD);
    EXPECT_EQ(state.SimStep, 1);
    EXPECT_EQ(state.SavedIntervalIndex, 1);
    EXPECT_EQ(state.SunShading, 0) << "no shading in simulation";
    EXPECT_EQ(state.NowTime[1], 12) << "calendar fields are JST";
}

// The step of a run the user left at 12 minutes per tick.
TEST(TrackingStart, BeginsWithTheStepGiven) {
    ProgramState state = loadedState(1);
    RunSettings settings{true, false, 0};
    settings.simStep = 12;
    startTrackingState(state, {1}, settings, kStart);
    EXPECT_EQ(state.SimStep, 12);
}

TEST(TrackingStart, NothingToTrackLeavesTheStateAlone) {
    ProgramState state = loadedState(3);
    ASSERT_EQ(startTrackingState(state, {2}, {false, true, 0}, kStart), 1);
    EXPECT_EQ(state.SunShading, 1);
    // Set by hand, so that a refused start which reset the drawing state would show up.
    state.FirstDrawDone = 1;
    EXPECT_EQ(startTrackingState(state, {}, {}, kStart), 0);
    // Neither number names an entry: numbering starts at 1 and the catalog holds three.
    EXPECT_EQ(startTrackingState(state, {0, 9}, {}, kStart), 0);
    EXPECT_EQ(state.TrackedCount, 1);
    EXPECT_EQ(state.TrackSlot[1].name, "B");
    EXPECT_EQ(state.FirstDrawDone, 1);
}

TEST(ComputeCycle, SimulationAdvancesWholeMinutes) {
    struct Case { const char* name; int16_t step; int ticks; int16_t day, hour, minute; };
    const Case cases[] = {
        {"first update shows start plus one step", 1, 1, 21, 12, 1},
        {"1440 one-minute steps are one day", 1, 1440, 22, 12, 0},
        {"48 thirty-minute steps are one day", 30, 48, 22, 12, 0},
        {"crossing JST midnight", 30, 25, 22, 0, 30},
    };
    for (const auto& c : cases) {
        ProgramState state = loadedState(2);
        startTrackingState(state, {1, 2}, {true, false, 0}, kStart);
        // The start sets the step from its settings, so the case's own step has to be written
        // afterwards.
        state.SimStep = c.step;
        for (int t = 0; t < c.ticks; ++t) {
            // The empty clock value plays no part in simulation: time comes from SimJD, which
            // moves on by the step at each call. For example, 25 steps of 30 minutes are 750
            // minutes, taking noon to 00:30 the next day.
            ASSERT_FALSE(computeCycle(state, RunMode::Simulation, {})) << c.name;
        }
        EXPECT_EQ(state.NowDate[3], c.day) << c.name;
        EXPECT_EQ(state.NowTime[1], c.hour) << c.name;
        EXPECT_EQ(state.NowTime[2], c.minute) << c.name;
        // Repeatedly adding fractions of a day must not let rounding slip the displayed time to 59
        // seconds of the minute before.
        EXPECT_EQ(state.NowTime[3], 0) << c.name;
        EXPECT_NEAR(state.NowJD, state.SimJD, 0.5 / 86400) << c.name;
        EXPECT_EQ(state.FirstDrawDone, 1) << c.name;
    }
}

TEST(ComputeCycle, RealModeReadsTheClockAndFillsEverySlot) {
    ProgramState state = loadedState(3);
    startTrackingState(state, {1, 2, 3}, {}, kStart);
    ASSERT_FALSE(computeCycle(state, RunMode::Real, kStart + minutes{10} + seconds{5}));
    EXPECT_EQ(state.NowTime[2], 10);
    EXPECT_EQ(state.NowTime[3], 5);
    EXPECT_DOUBLE_EQ(state.NowJD, GD2JD2(2026, 8, 21, 12, 10, 5, 1));
    // Slot 0 turned for 10 min 5 s since the start.
    EXPECT_NEAR(state.TrackSlot[0].meanAnomalyNow, 605.0 / 86164 * 360, 1e-6);
    // Mean motions of 14.7 to 14.9 put these orbits roughly 600 km up, so the loose bound only
    // proves that each slot was computed.
    for (int k = 1; k <= 3; ++k) EXPECT_GT(state.TrackSlot[k].altitude, 200) << k;
    EXPECT_NEAR(std::hypot(state.SunDirection[1], state.SunDirection[2], state.SunDirection[3]),
                kEarthRadius, 1e-9);
    // Noon in Japan in August: the Sun is up at 137 E 35 N.
    state.LandmarkLon = 137;
    // The landmark is changed after the start without restarting, since each cycle works out
    // daylight from the current values. Twelve hours after noon it is midnight there.
    state.LandmarkLat = 35;
    ASSERT_FALSE(computeCycle(state, RunMode::Real, kStart));
    EXPECT_EQ(state.LandmarkDaylight, 1);
    ASSERT_FALSE(computeCycle(state, RunMode::Real, kStart + hours{12}));
    EXPECT_EQ(state.LandmarkDaylight, 0);
}

TEST(ComputeCycle, StopsAtTheFirstFailingSlot) {
    ProgramState state = loadedState(3);
    state.Catalog[2].eccentricity = 1.2;
    // Thirty turns a day needs an orbit radius of about 4400 km, inside the Earth, so this slot
    // would fail as well. Reporting slot 2 proves that the slots are computed in order.
    state.Catalog[3].meanMotion = 30;  // below the surface too, but later
    startTrackingState(state, {1, 2, 3}, {}, kStart);
    std::optional<SlotFailure> failure = computeCycle(state, RunMode::Real, kStart);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->slot, 2);
    EXPECT_EQ(slotFailureMessage(*failure), "地球に衝突しました。対象衛星(2)の軌道要素が不正です。");
    // A failed cycle must not count as a first drawing.
    EXPECT_EQ(state.FirstDrawDone, 0);
    EXPECT_EQ(state.TrackSlot[3].radius, 0) << "slots after the failure are not computed";
}

}  // namespace
}  // namespace velmora
