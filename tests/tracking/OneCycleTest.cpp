// The windows' update is the computing cycle with drawing on its hooks: run
// the same ticks both ways, from the same start, in each model, and every
// computed value of the state must come out bit for bit the same.
#include <gtest/gtest.h>

#include <chrono>

#include "WindowlessPictures.h"
#include "app/BodyTable.h"
#include "catalog/CatalogLoader.h"
#include "run/LoadDefaults.h"
#include "run/TrackingSetup.h"
#include "run/UpdateCycle.h"
#include "tracking/OrbitDraw.h"

namespace velmora {
namespace {

using namespace std::chrono;

using Pictures = testing::WindowlessPictures;

// Builds a state that has loaded its data and started tracking. Two calls with the same arguments
// must give equal states, because the test compares one advanced by computeCycle() with one
// advanced by OrbitDraw().
std::unique_ptr<ProgramState> startedState(RunMode mode, OrbitModel model, system_clock::time_point start) {
    auto state = std::make_unique<ProgramState>();
    state->Model = model;
    // EXPECT and not ASSERT: ASSERT returns without a value, which does not compile in a function
    // that returns one.
    EXPECT_TRUE(readBodyTable(*state, VELMORA_DATA_DIR "/planets2.csv").ok());
    EXPECT_TRUE(loadCatalog(*state, ElementSource::Preset, VELMORA_DATA_DIR).ok());
    finishCatalogLoad(*state);
    state->LandmarkLon = 139.7;
    state->LandmarkLat = 35.7;
    startTrackingState(*state, {1, 2, 3, 4, 5}, {mode == RunMode::Simulation, true, 0}, start);
    // Set after the start and alike in both states, so that the simulation runs take the same
    // steps.
    state->SimStep = 7;
    return state;
}

// Compares the two states after one tick, first slot by slot and then the values they hold once. A
// computed field added to the state is covered only when it is added here as well.
void expectSameComputedState(const ProgramState& a, const ProgramState& b, int tick) {
    // With different counts the slots could not be paired, so the comparison stops here.
    ASSERT_EQ(a.TrackedCount, b.TrackedCount);
    // The bound is inclusive and the loop begins at slot 0, so a count of 5 compares six slots.
    for (int k = 0; k <= a.TrackedCount; ++k) {
        const TrackedBody& x = a.TrackSlot[k];
        const TrackedBody& y = b.TrackSlot[k];
        // Pointers to members, so that one loop compares all the listed fields of both bodies.
        const double TrackedBody::*fields[] = {
            &TrackedBody::raanNow, &TrackedBody::argPerigeeNow, &TrackedBody::meanAnomalyNow,
            &TrackedBody::meanMotionNow, &TrackedBody::period, &TrackedBody::eccentricAnomaly,
            &TrackedBody::semiMajorAxis, &TrackedBody::semiMinorAxis, &TrackedBody::semiLatusRectum,
            &TrackedBody::perigeeDistance, &TrackedBody::apogeeDistance, &TrackedBody::view3dX,
            &TrackedBody::view3dY, &TrackedBody::view3dZ, &TrackedBody::posX, &TrackedBody::posY,
            &TrackedBody::posZ, &TrackedBody::radius, &TrackedBody::altitude, &TrackedBody::latitude,
            &TrackedBody::longitude, &TrackedBody::speed, &TrackedBody::flightPathAngle};
        for (const auto field : fields) {
            // Exact equality without a tolerance: the smallest rounding difference fails, and so
            // does a NaN, which is not equal even to itself. The message names the tick and slot,
            // and the first difference ends the function.
            ASSERT_EQ(x.*field, y.*field) << "tick " << tick << " slot " << k;
        }
    }
    EXPECT_EQ(a.NowDate, b.NowDate) << tick;
    EXPECT_EQ(a.NowTime, b.NowTime) << tick;
    EXPECT_EQ(a.NowJD, b.NowJD) << tick;
    EXPECT_EQ(a.SimJD, b.SimJD) << tick;
    EXPECT_EQ(a.EarthRotationAngle, b.EarthRotationAngle) << tick;
    EXPECT_EQ(a.EquinoxLongitude, b.EquinoxLongitude) << tick;
    EXPECT_EQ(a.SubsolarLat, b.SubsolarLat) << tick;
    EXPECT_EQ(a.SubsolarLon, b.SubsolarLon) << tick;
    EXPECT_EQ(a.SunDirection, b.SunDirection) << tick;
    EXPECT_EQ(a.LandmarkPosition, b.LandmarkPosition) << tick;
    EXPECT_EQ(a.LandmarkDaylight, b.LandmarkDaylight) << tick;
    EXPECT_EQ(a.FirstDrawDone, b.FirstDrawDone) << tick;
}

TEST(OneCycle, WindowsAndCalculatorComputeTheSameTicks) {
    // 2026-08-21 03:00 UTC, a fixed start, so the result does not depend on when the test is run.
    const system_clock::time_point start = sys_days{year{2026} / 8 / 21} + hours{3};
    for (OrbitModel model : {OrbitModel::Sgp4, OrbitModel::Classic}) {
        for (RunMode mode : {RunMode::Simulation, RunMode::Real}) {
            SCOPED_TRACE(model == OrbitModel::Sgp4 ? "accurate" : "simple");
            // Two separate states from the same start: one only computes, the other also draws.
            auto computed = startedState(mode, model, start);
            auto drawn = startedState(mode, model, start);
            // Kept for all 300 ticks, so the drawing carries its pictures from one tick to the
            // next.
            Pictures pictures;
            for (int tick = 0; tick < 300; ++tick) {
                // Real mode: a clock read every 10 minutes.
                const system_clock::time_point now = start + minutes(10 * tick);
                // The result reports a failure, so false means that the tick went through. At the
                // last tick, 299, `now` is 2990 minutes after the start, almost 50 hours.
                ASSERT_FALSE(computeCycle(*computed, mode, now));
                // The second field is false on the first tick only. Mode and time are the same as
                // those given to computeCycle().
                const TickRequest request{mode, tick > 0, true, now};
                OrbitDrawInputs in;
                // Inputs that only the drawing side gets: the range box changes at every tick, and
                // the tilt is marked as changed once, halfway through. Neither may alter a
                // computed value.
                in.rangeTicked = tick % 2 == 0;
                if (tick == 150) drawn->TiltChanged = 1;
                ASSERT_FALSE(OrbitDraw(*drawn, request, in, pictures.all).failure);
                // Compared after every tick and not just at the end, so a failure points to the
                // tick where the two began to differ.
                expectSameComputedState(*computed, *drawn, tick);
            }
        }
    }
}

}  // namespace
}  // namespace velmora
