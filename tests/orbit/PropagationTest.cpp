// Expected values come from physics derived independently of the code:
// vis-viva speed and Kepler's third law with mu = 398600.4 km^3/s^2, the
// flight-path angle of a Kepler orbit (tan g = e sin v / (1 + e cos v)), the
// classical secular J2 rates, and published facts about real satellites
// (ISS near 415 km with a node regressing about 5 deg/day; Himawari-8 parked
// at 140.7 E).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OrbitFixture.h"
#include "orbit/Constants.h"
#include "orbit/Kepler.h"
#include "orbit/Propagation.h"
#include "orbit/SunEarth.h"
#include "run/RunTexts.h"
#include "timecal/JulianDate.h"

namespace velmora {
namespace {

// Used for expected values only. The orbits under test are set up through meanMotionForRadius,
// which uses the program's own kGravParam, so the speed and period checks compare two separate
// constants and need wider tolerances than the distance checks.
constexpr double kMu = 398600.4;  // km^3/s^2

// Slot 1 with the given elements, epoch at the reference equinox.
ProgramState stateWithSatellite(double n, double e, double incl = 51.6, double ndot = 0) {
    // The fixture picks the classic model, whose results the expected values below describe.
    ProgramState state = testing::trackingState();
    state.TrackedCount = 1;
    // Slot 0 is the Earth and is propagated before the satellite in propagateAt, so it needs an
    // epoch too.
    state.TrackSlot[0].epochJD = kEquinoxJD;
    TrackedBody& s = state.TrackSlot[1];
    s.name = "TEST";
    s.epochJD = kEquinoxJD;
    s.meanMotion = n;
    s.eccentricity = e;
    s.inclination = incl;
    s.meanMotionDot = ndot;
    // The drift test subtracts these two starting angles, 30 and 40, as literals, so change them
    // together.
    s.raan = 30;
    s.argPerigee = 40;
    return state;
}

// The computing steps of one cycle at the Julian date jd for slots 0..1.
std::optional<SlotFailure> propagateAt(ProgramState& state, double jd) {
    // The steps take the time from the state, so it is set before any of them runs. The Earth
    // slot's own result is dropped; the caller sees only slot 1's failure, and an empty result
    // means success.
    state.NowJD = jd;
    earthAndSun(state);
    propagateSlot(state, 0);
    return propagateSlot(state, 1);
}

TEST(Propagation, CircularOrbitAt400km) {
    // The mean motion of 0 is a placeholder. It has to be replaced before propagating, since zero
    // is itself one of the failing cases further down.
    ProgramState state = stateWithSatellite(0, 0);
    state.TrackSlot[1].meanMotion = testing::meanMotionForRadius(6778);
    // One turn takes about 5554 s, so these times fall at the start, about a fifth of the way
    // round, after 6.2 turns and after 42.8 turns. A circular orbit must give the same figures at
    // each.
    for (double t : {0.0, 0.013, 0.4, 2.75}) {
        ASSERT_FALSE(propagateAt(state, kEquinoxJD + t)) << t;
        const TrackedBody& s = state.TrackSlot[1];
        EXPECT_NEAR(s.semiMajorAxis, 6778, 1e-6) << t;
        EXPECT_NEAR(s.altitude, 400, 1e-6) << t;
        EXPECT_NEAR(s.speed, std::sqrt(kMu / 6778), 0.001) << t;  // 7.669 km/s
        EXPECT_NEAR(s.speed, 7.67, 0.005) << t;
        EXPECT_NEAR(s.flightPathAngle, 0, 1e-6) << t;
        EXPECT_NEAR(s.period, 2 * kPi * std::sqrt(6778.0 * 6778 * 6778 / kMu), 0.01) << t;
    }
}

TEST(Propagation, EccentricOrbitMatchesKeplerPhysics) {
    // a = 26600 km, e = 0.74: a Molniya-like orbit.
    ProgramState state = stateWithSatellite(0, 0.74, 63.4);
    state.TrackSlot[1].meanMotion = testing::meanMotionForRadius(26600);
    struct Case { const char* name; double meanAnomalyDeg; };
    // The cases sit on both halves of the orbit, because the true anomaly computed below turns
    // negative once E passes 180 degrees.
    const Case cases[] = {{"at perigee", 0}, {"climbing", 20}, {"near apogee", 175},
                          {"falling", 250}};
    for (const auto& c : cases) {
        // Propagating exactly at the epoch adds no motion and no drift, so this angle is also the
        // current mean anomaly.
        state.TrackSlot[1].meanAnomaly = c.meanAnomalyDeg;
        ASSERT_FALSE(propagateAt(state, kEquinoxJD)) << c.name;
        const TrackedBody& s = state.TrackSlot[1];
        double e = 0.74, a = 26600;
        // With these numbers perigee is 26600 * 0.26 = 6916 km and apogee 26600 * 1.74 = 46284 km,
        // both measured from the Earth's centre.
        EXPECT_NEAR(s.perigeeDistance, a * (1 - e), 1e-6) << c.name;
        EXPECT_NEAR(s.apogeeDistance, a * (1 + e), 1e-6) << c.name;
        double E = s.eccentricAnomaly * kDegToRad;
        EXPECT_NEAR(E - e * std::sin(E), c.meanAnomalyDeg * kDegToRad, 1e-12) << c.name;
        EXPECT_NEAR(s.radius, a * (1 - e * std::cos(E)), 1e-6) << c.name;
        EXPECT_NEAR(s.speed, std::sqrt(kMu * (2 / s.radius - 1 / a)), 1e-3) << c.name;
        double nu = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(E / 2));
        // The flight-path angle is expected as a magnitude: for the falling case nu and the
        // arctangent are negative, and fabs drops the sign.
        double gamma = std::fabs(std::atan(e * std::sin(nu) / (1 + e * std::cos(nu))));
        EXPECT_NEAR(s.flightPathAngle, gamma * kRadToDeg, 1e-6) << c.name;
    }
}

TEST(Propagation, MeanAnomalyAdvancesWithTime) {
    struct Case { const char* name; double n, ndot, dtDays, wantDeg; };
    // The angle is n dt + ndot dt^2 / 2 turns. In the second case 2 + 0.005 = 2.005 turns leaves
    // 0.005 * 360 = 1.8 degrees; in the third, -0.25 turn is -90 degrees, which becomes 270.
    const Case cases[] = {
        {"quarter day at 3 rev/day", 3, 0, 0.25, 270},
        {"quadratic term: 2.005 rev after one day", 2, 0.01, 1, 1.8},
        {"before the epoch is brought into 0..360", 1, 0, -0.25, 270},
    };
    for (const auto& c : cases) {
        ProgramState state = stateWithSatellite(c.n, 0, 51.6, c.ndot);
        ASSERT_FALSE(propagateAt(state, kEquinoxJD + c.dtDays)) << c.name;
        const TrackedBody& s = state.TrackSlot[1];
        EXPECT_NEAR(s.meanAnomalyNow, c.wantDeg, 1e-7) << c.name;
        EXPECT_NEAR(s.eccentricAnomaly, c.wantDeg, 1e-7) << c.name << ": circular, E = M";
        // The rate grows by the full ndot dt, without the half: 2.01 rev/day in the second case.
        EXPECT_NEAR(s.meanMotionNow, c.n + c.ndot * c.dtDays, 1e-12) << c.name;
    }
}

TEST(Propagation, SecularNodeAndPerigeeDrift) {
    // Rates in deg/day for a = EarthRadius * 1.2: 0.174 rad/day / 1.2^3.5.
    const double base = 0.174 / std::pow(1.2, 3.5) * kRadToDeg;
    // The expected rates follow -base cos i for the node and base (2 - 2.5 sin^2 i) for the
    // perigee. At sin^2 i = 0.8 the second is zero and cos i is sqrt(0.2).
    struct Case { const char* name; double incl, raanRate, perigeeRate; };
    const Case cases[] = {
        {"equatorial: node regresses fastest", 0, -base, 2 * base},
        {"polar: node stands still", 90, 0, -0.5 * base},
        {"critical inclination: perigee stands still", std::asin(std::sqrt(0.8)) * kRadToDeg,
         -base * std::sqrt(0.2), 0},
    };
    for (const auto& c : cases) {
        // The expected rates carry no eccentricity factor. A factor (1 - e^2)^-2 would shift them
        // by about 1e-5 deg/day even at e = 0.001, far more than the tolerance allows.
        ProgramState state = stateWithSatellite(0, 0.001, c.incl);
        state.TrackSlot[1].meanMotion = testing::meanMotionForRadius(1.2 * 6378);
        ASSERT_FALSE(propagateAt(state, kEquinoxJD + 10)) << c.name;
        const TrackedBody& s = state.TrackSlot[1];
        // Plain subtraction works because raanNow is not brought into 0..360: base is about 5.27
        // deg/day, so the equatorial node ends near -22.7 degrees. Wrapping it in the propagation
        // would break this check.
        EXPECT_NEAR((s.raanNow - 30) / 10, c.raanRate, 1e-9) << c.name;
        EXPECT_NEAR((s.argPerigeeNow - 40) / 10, c.perigeeRate, 1e-9) << c.name;
    }
}

TEST(Propagation, EarthSlotTurnsOncePerSiderealDay) {
    ProgramState state = testing::trackingState();
    state.TrackSlot[0].epochJD = kEquinoxJD;
    for (double t : {0.1, 1.0, 3.7}) {
        // The steps are written out instead of calling propagateAt, because slot 1 holds no
        // elements here.
        state.NowJD = kEquinoxJD + t;
        earthAndSun(state);
        EXPECT_FALSE(propagateSlot(state, 0));
        const TrackedBody& earth = state.TrackSlot[0];
        // 86400 / 86164 turns per day: 360.98605 deg/day (the true sidereal
        // rate is 360.98565).
        EXPECT_NEAR(earth.meanAnomalyNow, std::fmod(360.98605 * t, 360), 1e-4) << t;
        EXPECT_NEAR(earth.latitude, 0, 1e-9) << t;
        EXPECT_NEAR(earth.altitude, 0, 1e-9) << t;
        // The Earth slot stands for a point on the equator at the surface. Kepler's third law
        // would give about 42164 km for one turn per sidereal day, so its axis must not come from
        // the mean motion.
        EXPECT_EQ(earth.semiMajorAxis, kEarthRadius);
    }
}

TEST(Propagation, ImpossibleStatesAreReportedForTheirSlot) {
    struct Case { const char* name; double n, e, ndot, dtDays; };
    // 18 rev/day means an axis near 6150 km, inside the Earth. The decay cases reach 1 - 0.01 *
    // 100 = 0 and 1 - 0.01 * 200 = -1 rev/day, and 1e308 * 10 overflows to infinity.
    const Case cases[] = {
        {"below the surface", 18, 0, 0, 0},
        {"eccentricity of one", 15, 1, 0, 0.1},
        {"eccentricity above one", 15, 1.5, 0, 0.1},
        {"negative eccentricity", 15, -0.1, 0, 0.1},
        {"zero mean motion", 0, 0, 0, 0.1},
        {"mean motion decayed to exactly zero", 1, 0, -0.01, 100},
        {"mean motion decayed below zero", 1, 0, -0.01, 200},
        {"mean motion overflowing", 15, 0, 1e308, 10},
    };
    for (const auto& c : cases) {
        ProgramState state = stateWithSatellite(c.n, c.e, 51.6, c.ndot);
        std::optional<SlotFailure> failure = propagateAt(state, kEquinoxJD + c.dtDays);
        ASSERT_TRUE(failure) << c.name;
        EXPECT_EQ(failure->slot, 1) << c.name;
        // Whatever the cause, the user sees the same impact text; only the slot number varies.
        EXPECT_EQ(slotFailureMessage(*failure), "地球に衝突しました。対象衛星(1)の軌道要素が不正です。")
            << c.name;
    }
    EXPECT_EQ(impactMessage(4), "地球に衝突しました。対象衛星(4)の軌道要素が不正です。");
}

TEST(Propagation, PerigeeBelowTheSurfaceIsFineWhileTheSatelliteIsUp) {
    // Perigee radius 6000 km (under the surface), satellite at apogee.
    ProgramState state = stateWithSatellite(0, 0.2, 51.6);
    state.TrackSlot[1].meanMotion = testing::meanMotionForRadius(7500);
    state.TrackSlot[1].meanAnomaly = 180;
    EXPECT_FALSE(propagateAt(state, kEquinoxJD));
    // Apogee is 7500 * 1.2 = 9000 km, so the altitude is 2622 km. The impact test must look at the
    // current height, not at the perigee.
    EXPECT_NEAR(state.TrackSlot[1].altitude, 7500 * 1.2 - 6378, 1e-6);
}

// Elements transcribed from the preset file (CelesTrak, 2026).
//          1         2         3         4         5         6
// 123456789012345678901234567890123456789012345678901234567890123456789
// 1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995
// 2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884
// 1 40267U 14060A   26233.22492538 -.00000279  00000+0  00000+0 0  9998
// 2 40267   0.0352 291.5849 0001116 242.2325  17.3210  1.00267269 43417
struct RealElements {
    // Angles are in degrees, n in rev/day, and epochDay is the day of the year with its fraction.
    double epochDay, ndot, incl, raan, e, argp, M, n;
};
constexpr RealElements kIss{233.53315667, .00008864, 51.6331, 336.6713, 0.0007673, 69.9303,
                            290.2511, 15.49551867};
constexpr RealElements kHimawari8{233.22492538, -.00000279, 0.0352, 291.5849, 0.0001116,
                                  242.2325, 17.3210, 1.00267269};

ProgramState stateWithReal(const RealElements& r) {
    ProgramState state = stateWithSatellite(r.n, r.e, r.incl, r.ndot);
    TrackedBody& s = state.TrackSlot[1];
    // Day 1.0 is the start of 1 January, so one day is taken off: 233.533 adds 232.533 days.
    s.epochJD = GD2JD2(2026, 1, 1, 9, 0, 0, 1) + r.epochDay - 1;
    s.raan = r.raan;
    s.argPerigee = r.argp;
    s.meanAnomaly = r.M;
    // Replaces the equinox epoch that stateWithSatellite gave the Earth slot.
    state.TrackSlot[0].epochJD = s.epochJD;
    return state;
}

TEST(Propagation, IssOverOneDay) {
    ProgramState state = stateWithReal(kIss);
    const double epoch = state.TrackSlot[1].epochJD;
    double lowest = 1e9, highest = -1e9, maxLat = 0;
    // A step of one minute is about 3.9 degrees of orbit, so some sample lies within 2 degrees of
    // the northernmost point. That costs at most about 0.04 degrees of latitude, inside the
    // tolerance below.
    for (int minute = 0; minute <= 1440; ++minute) {
        ASSERT_FALSE(propagateAt(state, epoch + minute / 1440.0)) << minute;
        lowest = std::min(lowest, state.TrackSlot[1].altitude);
        highest = std::max(highest, state.TrackSlot[1].altitude);
        maxLat = std::max(maxLat, std::fabs(state.TrackSlot[1].latitude));
    }
    EXPECT_GT(lowest, 350);
    EXPECT_LT(highest, 450);
    EXPECT_NEAR(maxLat, 51.63, 0.05);                      // ground track reaches the inclination
    EXPECT_NEAR(state.TrackSlot[1].period / 60, 92.9, 0.1);  // minutes
    // Reads the state left by the last pass of the loop, exactly one day after the epoch.
    EXPECT_NEAR(state.TrackSlot[1].raanNow - kIss.raan, -5.0, 0.1);  // deg after one day
}

TEST(Propagation, GeostationaryLongitudeHoldsOverADay) {
    ProgramState state = stateWithReal(kHimawari8);
    const double epoch = state.TrackSlot[1].epochJD;
    double west = 1e9, east = -1e9;
    for (int hour = 0; hour <= 24; ++hour) {
        ASSERT_FALSE(propagateAt(state, epoch + hour / 24.0)) << hour;
        // Plain minimum and maximum suffice because longitudes near 137 E stay clear of the jump
        // at 180.
        west = std::min(west, state.TrackSlot[1].longitude);
        east = std::max(east, state.TrackSlot[1].longitude);
        EXPECT_NEAR(state.TrackSlot[1].latitude, 0, 0.05) << hour;
        EXPECT_NEAR(state.TrackSlot[1].altitude, 35786, 20) << hour;
    }
    // The eccentricity alone swings the longitude by about 2e radians, or 0.013 degrees, to each
    // side, so the limit leaves room for that and a slow drift.
    EXPECT_LT(east - west, 0.1);
    // True longitude 140.6 E (right ascension of the elements less GMST,
    // IAU 1982). The rotation model runs 3.6 deg ahead by 2026: 1.85 deg in
    // its 2014 reference phase and 1.72 deg from the 86164 s sidereal day.
    EXPECT_NEAR((east + west) / 2, 140.6 - 3.6, 0.3);
}

}  // namespace
}  // namespace velmora
