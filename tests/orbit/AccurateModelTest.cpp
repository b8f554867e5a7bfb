// The accurate model inside the update cycle: SGP4 positions in the program's
// frames, the element table's osculating values, the failures, and how far
// the simple model is from it (the figures the help text quotes).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

#include "OrbitFixture.h"
#include "catalog/TleRecord.h"
#include "orbit/AccurateModel.h"
#include "orbit/ApparentSun.h"
#include "orbit/Constants.h"
#include "orbit/Osculating.h"
#include "orbit/Sidereal.h"
#include "orbit/SunEarth.h"
#include "orbit/Turns.h"
#include "run/RunTexts.h"
#include "run/UpdateCycle.h"
#include "timecal/JulianDate.h"

namespace velmora {
namespace {

using testing::trackingState;

constexpr double kDeg = std::numbers::pi / 180;

struct Tle {
    const char* name;
    const char* line1;
    const char* line2;
};

//          1         2         3         4         5         6
// 123456789012345678901234567890123456789012345678901234567890123456789
const Tle kIss{"ISS (ZARYA)",
               "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995",
               "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884"};
const Tle kHimawari{"HIMAWARI-8",
                    "1 40267U 14060A   26233.22492538 -.00000279  00000+0  00000+0 0  9998",
                    "2 40267   0.0352 291.5849 0001116 242.2325  17.3210  1.00267269 43417"};
const Tle kMolniya{"MOLNIYA 1-83",
                   "1 21897U 92011A   06176.02341244 -.00001273  00000-0 -13525-3 0  3044",
                   "2 21897  62.1749 198.0096 7421690 253.0462  20.1561  2.01269994104880"};

// A tracking state with one satellite in slot 1, taken through the
// catalogue as the start button does, and the Earth slot starting at jd.
ProgramState stateWith(const Tle& tle, double jd, OrbitModel model) {
    ProgramState state = trackingState();
    ElementSet& set = state.Catalog[1];
    set.name = tle.name;
    readTleLine1(tle.line1, set);
    readTleLine2(tle.line2, set);
    state.CatalogCount = 1;
    fillTrackSlots(state, {1});
    state.TrackSlot[0].epochJD = jd;
    state.NowJD = jd;
    state.Model = model;
    return state;
}

std::optional<SlotFailure> runSlots(ProgramState& state) {
    earthAndSun(state);
    EXPECT_FALSE(propagateSlot(state, 0));
    return propagateSlot(state, 1);
}

// Expected values: python3-sgp4 2.15 (WGS-72, improved mode) TEME states
// turned by its IAU 1982 sidereal time (sgp4.propagation.gstime); geocentric
// latitude and longitude of the result.
TEST(AccurateModel, SubSatellitePointsMatchSgp4TurnedBySiderealTime) {
    struct Case {
        const Tle* tle;
        double jd;
        double lat, lon, radius, speed;
    };
    const Case cases[] = {
        {&kIss, 2461274.0, 3.697288750, 4.077268307, 6797.798568, 7.660155454},
        {&kIss, 2461275.5, -51.580076317, -94.687698965, 6805.787255, 7.644435162},
        {&kHimawari, 2461274.0, -0.010007253, 140.625897544, 42167.646647, 3.074514191},
        {&kHimawari, 2461275.5, 0.002312553, 140.576487875, 42163.440355, 3.074826592},
        {&kMolniya, 2453912.0, -48.301314077, 68.051461276, 8032.455677, 9.176237844},
    };
    for (const auto& c : cases) {
        ProgramState state = stateWith(*c.tle, c.jd, OrbitModel::Sgp4);
        ASSERT_FALSE(runSlots(state)) << c.tle->name;
        const TrackedBody& s = state.TrackSlot[1];
        const std::string where = std::string(c.tle->name) + " at " + std::to_string(c.jd);
        EXPECT_NEAR(s.latitude, c.lat, 1e-7) << where;
        EXPECT_NEAR(s.longitude, c.lon, 1e-7) << where;
        EXPECT_NEAR(s.radius, c.radius, 1e-5) << where;
        EXPECT_NEAR(s.altitude, c.radius - kEarthRadius, 1e-5) << where;
        EXPECT_NEAR(s.speed, c.speed, 1e-8) << where;
        // The display frame is the Earth-fixed frame of the tracking start,
        // which is now: the same point in the program's axes.
        const Vec3 expected = surfacePoint(c.lat, c.lon, c.radius);
        EXPECT_NEAR(s.posX, expected.x, 1e-4) << where;
        EXPECT_NEAR(s.posY, expected.y, 1e-4) << where;
        EXPECT_NEAR(s.posZ, expected.z, 1e-4) << where;
        const Vec3 view = turnAboutX(expected, state.TiltAngle);
        EXPECT_NEAR(s.view3dY, view.y, 1e-4) << where;
        EXPECT_NEAR(s.view3dZ, view.z, 1e-4) << where;
    }
}

TEST(AccurateModel, EarthTurnAndSunFollowSiderealTimeAndTheApparentSun) {
    const double jd = 2461274.0;
    ProgramState state = stateWith(kIss, jd, OrbitModel::Sgp4);
    earthAndSun(state);
    const double gmst = greenwichMeanSidereal(jd) / kDeg;
    EXPECT_DOUBLE_EQ(state.EarthRotationAngle, gmst);
    EXPECT_DOUBLE_EQ(state.EquinoxLongitude, gmst > 180 ? gmst - 360 : gmst);
    const GeoPoint below = subsolarPoint(jd);
    EXPECT_DOUBLE_EQ(state.SubsolarLat, below.lat);
    EXPECT_DOUBLE_EQ(state.SubsolarLon, -below.lon);
}

// The element table's values are the osculating elements of the TEME state:
// a circular LEO keeps a near 6780 km and e small; a geostationary orbit a
// near 42164 km and a period near one sidereal day.
TEST(AccurateModel, ElementTableValuesAreOsculating) {
    ProgramState iss = stateWith(kIss, 2461274.0, OrbitModel::Sgp4);
    ASSERT_FALSE(runSlots(iss));
    const TrackedBody& s = iss.TrackSlot[1];
    EXPECT_NEAR(s.semiMajorAxis, 6790, 25);
    EXPECT_LT(s.apogeeDistance - s.perigeeDistance, 40);
    EXPECT_NEAR(s.meanMotionNow, 15.5, 0.1);
    EXPECT_DOUBLE_EQ(s.period, 86400 / s.meanMotionNow);
    EXPECT_GE(s.meanAnomalyNow, 0);
    EXPECT_LT(s.meanAnomalyNow, 360);
    EXPECT_LT(s.flightPathAngle, 0.2);
    EXPECT_DOUBLE_EQ(s.inclination, 51.6331) << "the element set's own fields stay";
    EXPECT_DOUBLE_EQ(s.meanAnomaly, 290.2511);

    ProgramState geo = stateWith(kHimawari, 2461274.0, OrbitModel::Sgp4);
    ASSERT_FALSE(runSlots(geo));
    EXPECT_NEAR(geo.TrackSlot[1].semiMajorAxis, 42164, 10);
    EXPECT_NEAR(geo.TrackSlot[1].period, 86164, 60);
}

// Two-body position and velocity of given elements (classical axes), the
// inverse of what osculatingElements computes.
void stateOfElements(double a, double e, double i, double raan, double argp, double nu,
                     double mu, TemeVector& r, TemeVector& v) {
    const double p = a * (1 - e * e);
    const double rLen = p / (1 + e * std::cos(nu));
    const double pr[3] = {rLen * std::cos(nu), rLen * std::sin(nu), 0};
    const double k = std::sqrt(mu / p);
    const double pv[3] = {-k * std::sin(nu), k * (e + std::cos(nu)), 0};
    const double cO = std::cos(raan), sO = std::sin(raan), cw = std::cos(argp),
                 sw = std::sin(argp), ci = std::cos(i), si = std::sin(i);
    const double m[3][2] = {{cO * cw - sO * sw * ci, -cO * sw - sO * cw * ci},
                            {sO * cw + cO * sw * ci, -sO * sw + cO * cw * ci},
                            {sw * si, cw * si}};
    r = {m[0][0] * pr[0] + m[0][1] * pr[1], m[1][0] * pr[0] + m[1][1] * pr[1],
         m[2][0] * pr[0] + m[2][1] * pr[1]};
    v = {m[0][0] * pv[0] + m[0][1] * pv[1], m[1][0] * pv[0] + m[1][1] * pv[1],
         m[2][0] * pv[0] + m[2][1] * pv[1]};
}

TEST(Osculating, RecoversTheElementsOfATwoBodyState) {
    struct Case {
        const char* name;
        double a, e, i, raan, argp, nu;  // km, -, deg
        double expectedRaan, expectedArgp;
    };
    const Case cases[] = {
        {"inclined ellipse", 7000, 0.1, 51.6, 336.7, 69.9, 120, 336.7, 69.9},
        {"Molniya-like", 26600, 0.74, 63.4, 198, 270, 10, 198, 270},
        {"retrograde", 7200, 0.02, 98.7, 45, 300, 359, 45, 300},
        {"equatorial: node counted as 0", 42164, 0.01, 0, 80, 30, 200, 0, 110},
        {"circular: perigee counted at the node", 6800, 0, 28.5, 10, 0, 75, 10, 0},
    };
    const double mu = kWgs72Mu;
    for (const auto& c : cases) {
        TemeVector r, v;
        stateOfElements(c.a, c.e, c.i * kDeg, c.raan * kDeg, c.argp * kDeg, c.nu * kDeg, mu, r, v);
        const OsculatingElements o = osculatingElements(r, v, mu);
        EXPECT_NEAR(o.semiMajorAxis, c.a, 1e-6 * c.a) << c.name;
        EXPECT_NEAR(o.eccentricity, c.e, 1e-9) << c.name;
        EXPECT_NEAR(o.inclination, c.i, 1e-7) << c.name;
        EXPECT_NEAR(std::remainder(o.raan - c.expectedRaan, 360.0), 0, 1e-6) << c.name;
        EXPECT_NEAR(std::remainder(o.argPerigee - c.expectedArgp, 360.0), 0, 1e-5) << c.name;
        // Mean anomaly from the true anomaly, by the Kepler relations.
        const double nu = c.nu * kDeg;
        const double E = 2 * std::atan(std::sqrt((1 - c.e) / (1 + c.e)) * std::tan(nu / 2));
        const double M = E - c.e * std::sin(E);
        EXPECT_NEAR(std::remainder(o.meanAnomaly - M / kDeg, 360.0), 0, 1e-6) << c.name;
        EXPECT_NEAR(o.meanMotion, std::sqrt(mu / (c.a * c.a * c.a)) * 86400 / (2 * std::numbers::pi),
                    1e-9)
            << c.name;
    }
}

// Element sets SGP4 refuses: the cycle stops at the slot with a message that
// names the satellite (the decayed case reads as the collision message).
TEST(AccurateModel, FailuresNameTheSatelliteAndTheReason) {
    struct Case {
        Tle tle;
        double jd;
        std::string expected;
    };
    const Case cases[] = {
        {{"ECC", "1 33334U 78066F   06174.85818871  .00000620  00000-0  10000-3 0  6809",
          "2 33334  68.4714 236.1303 5602877 123.7484 302.5767  0.00001000 67521"},
         2453910.0, "SGP4で計算できません(摂動後の離心率が範囲外)。衛星「ECC」の軌道要素が不正です。"},
        {{"DECAY", "1 28872U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1534",
          "2 28872  96.4736 157.9986 0303955 244.0492 110.6523 16.46015938 10708"},
         2453703.52012661 + 55.0 / 1440, impactMessage(1)},
        {{"P<0", "1 33333U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1534",
          "2 33333  96.4736 157.9986 9950000 244.0492 110.6523  4.00004038 10708"},
         2453703.52012661 + 25.0 / 1440, "SGP4で計算できません(半直弦が負)。衛星「P<0」の軌道要素が不正です。"},
        {{"DRAG", "1 22312U 93002D   06094.46235912  .99999999  81888-5  49949-3 0  3953",
          "2 22312  62.1486  77.4698 0308723 267.9229  88.7392 15.95744531 98783"},
         2453829.96235912 + 494.2028672 / 1440, "SGP4で計算できません(平均離心率が範囲外)。衛星「DRAG」の軌道要素が不正です。"},
        // The epoch's decimal point typed as a digit, and an epoch field the
        // lenient number reader takes as 2.61e302: no day of any year. Before
        // they were refused the resonance integration of these 24 h orbits
        // walked toward them without end.
        {{"HIMAWARI-9              ", "1 41836U 16064A   26233351011397 -.00000277  00000+0  00000+0 0  9990",
          "2 41836   0.0208 221.7301 0001171 299.8285 132.6683  1.00269529 35868"},
         2461274.0, "SGP4で計算できません(元期が実在の日付でない)。衛星「HIMAWARI-9」の軌道要素が不正です。"},
        {{"HIMAWARI-9", "1 41836U 16064A   261e300        -.00000277  00000+0  00000+0 0  9996",
          "2 41836   0.0208 221.7301 0001171 299.8285 132.6683  1.00269529 35868"},
         2461274.0, "SGP4で計算できません(元期が実在の日付でない)。衛星「HIMAWARI-9」の軌道要素が不正です。"},
        // A real epoch, but November 2076 is over 50 years after it.
        {kHimawari, 2479580.0, "SGP4で計算できません(元期から50年を超える)。衛星「HIMAWARI-8」の軌道要素が不正です。"},
    };
    for (const auto& c : cases) {
        ProgramState state = stateWith(c.tle, c.jd, OrbitModel::Sgp4);
        std::optional<SlotFailure> failure = runSlots(state);
        ASSERT_TRUE(failure) << c.tle.name;
        EXPECT_EQ(failure->slot, 1) << c.tle.name;
        EXPECT_EQ(slotFailureMessage(*failure), c.expected) << c.tle.name;
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// ----- How far the simple model is from the accurate one -------------------
// The help text quotes these figures; the bounds below keep it honest.

double rotationOffsetAt(double jd) {
    ProgramState classic = stateWith(kIss, jd, OrbitModel::Classic);
    ProgramState accurate = stateWith(kIss, jd, OrbitModel::Sgp4);
    earthAndSun(classic);
    earthAndSun(accurate);
    return std::remainder(classic.EarthRotationAngle - accurate.EarthRotationAngle, 360.0);
}

TEST(ModelDifference, EarthTurnsAheadBySeveralDegrees) {
    const ProgramState constants = trackingState();
    const double at2014 = rotationOffsetAt(kEquinoxJD);
    const double late2026 = rotationOffsetAt(GD2JD2(2026, 12, 1, 9, 0, 0, 1));
    const double august2026 = rotationOffsetAt(GD2JD2(2026, 8, 21, 9, 0, 0, 1));
    EXPECT_NEAR(at2014, 1.855, 0.005);
    EXPECT_NEAR(august2026, 3.575, 0.005);
    EXPECT_NEAR(late2026, 3.614, 0.005);
    const double years = (GD2JD2(2026, 12, 1, 9, 0, 0, 1) - kEquinoxJD) / 365.25;
    EXPECT_NEAR((late2026 - at2014) / years, 0.1385, 0.001);
    // At the equator 3.6 deg of turn are about 400 km.
    EXPECT_NEAR(late2026 * kDeg * 6378, 402, 3);
}

// The first minute of daylight at the landmark (137 E, 35 N) in a simulated
// day starting at 00:00 JST, as the cycle finds it.
int sunriseMinute(int year, int month, int day, OrbitModel model) {
    ProgramState state = trackingState();
    state.Model = model;
    state.TrackedCount = 0;
    state.SimStep = 1;
    state.SimJD = GD2JD2(static_cast<int16_t>(year), static_cast<int16_t>(month),
                         static_cast<int16_t>(day), 0, 0, 0, 1);
    state.TrackSlot[0].epochJD = state.SimJD;
    int16_t before = -1;
    for (int minute = 1; minute <= 1440; ++minute) {
        EXPECT_FALSE(computeCycle(state, RunMode::Simulation, {}));
        if (before == 0 && state.LandmarkDaylight == 1) return minute;
        before = state.LandmarkDaylight;
    }
    return -1;
}

TEST(ModelDifference, SunriseComesEarlyInTheSimpleModel) {
    struct Case {
        int year, month, day;
        int accurateMinute;  // JST minute of the day (the Sun's centre, no refraction)
        int earlierBy;       // minutes
    };
    const Case cases[] = {
        {2026, 8, 21, 5 * 60 + 21, 15},
        {2026, 12, 21, 7 * 60 + 1, 15},
        {2026, 3, 20, 6 * 60 + 1, 14},
    };
    for (const auto& c : cases) {
        const int classic = sunriseMinute(c.year, c.month, c.day, OrbitModel::Classic);
        const int accurate = sunriseMinute(c.year, c.month, c.day, OrbitModel::Sgp4);
        EXPECT_NEAR(accurate, c.accurateMinute, 1) << c.month << "/" << c.day;
        EXPECT_NEAR(accurate - classic, c.earlierBy, 1) << c.month << "/" << c.day;
    }
}

// Distance (km) between the two models' positions in the inertial frame
// (each turned back by its own Earth angle), dt days after the epoch.
double orbitDifference(const Tle& tle, double days) {
    ElementSet set;
    readTleLine1(tle.line1, set);
    const double jd = set.epochJD + days;
    ProgramState classic = stateWith(tle, jd, OrbitModel::Classic);
    ProgramState accurate = stateWith(tle, jd, OrbitModel::Sgp4);
    EXPECT_FALSE(runSlots(classic)) << tle.name;
    EXPECT_FALSE(runSlots(accurate)) << tle.name;
    auto inertial = [](const ProgramState& s) {
        const TrackedBody& b = s.TrackSlot[1];
        return turnAboutY({b.posX, b.posY, b.posZ}, s.EarthRotationAngle);
    };
    return length(inertial(classic) - inertial(accurate));
}

TEST(ModelDifference, OrbitsDriftApartWithTime) {
    const Tle decaying{"SL-12 DEB",
                       "1 29238U 06022G   06177.28732010  .00766286  10823-4  13334-2 0   101",
                       "2 29238  51.5595 213.7903 0202579  95.2503 267.9010 15.73823839  1061"};
    struct Case {
        const Tle* tle;
        double days;
        double lowKm, highKm;
    };
    const Case cases[] = {
        {&kIss, 1, 5, 20},
        {&kHimawari, 1, 25, 45},  // SDP4's lunar-solar terms, about 35 km from the epoch on
        {&kMolniya, 1, 35, 70},
        {&kMolniya, 3, 100, 200},
        {&decaying, 1, 100, 250},  // perigee 212 km
        {&decaying, 3, 1000, 2500},
    };
    for (const auto& c : cases) {
        const double km = orbitDifference(*c.tle, c.days);
        EXPECT_GE(km, c.lowKm) << c.tle->name;
        EXPECT_LE(km, c.highKm) << c.tle->name;
    }
}

}  // namespace
}  // namespace velmora
