// Expected values: the worked examples of the calendar conversion (Meeus,
// Astronomical Algorithms, ch. 7) and known dates of the Gregorian calendar.
#include <gtest/gtest.h>

#include <cmath>

#include "orbit/Constants.h"
#include "timecal/JulianDate.h"

namespace velmora {
namespace {

// One calendar reading and the Julian date it must give. Zone 1 reads the fields as JST, nine
// hours ahead of the UT of the Julian date, so 09:00 on 1 January 2022 gives 2459580.5; zones 0
// and 2 apply no offset.
struct ToJdCase {
    const char* name;
    int16_t y, mo, d, h, mi, s, zone;
    double jd;
};

TEST(GD2JD2, KnownDates) {
    const ToJdCase cases[] = {
        {"equinox 2014, JST", 2014, 3, 21, 1, 57, 0, 1, 2456737.20625},
        {"J2000 noon, same scale", 2000, 1, 1, 12, 0, 0, 0, 2451545.0},
        {"1 Jan 2022 09:00 JST is 0h UT", 2022, 1, 1, 9, 0, 0, 1, 2459580.5},
        {"29 Feb 1900 is 1 Mar 1900", 1900, 2, 29, 0, 0, 0, 0, 2415079.5},
        {"1 Mar 1900", 1900, 3, 1, 0, 0, 0, 0, 2415079.5},
        {"29 Feb 2000", 2000, 2, 29, 0, 0, 0, 0, 2451603.5},
        {"1 Mar 2000", 2000, 3, 1, 0, 0, 0, 0, 2451604.5},
        {"zone 2 acts like zone 0", 2000, 1, 1, 12, 0, 0, 2, 2451545.0},
        {"day 0 is the last of the month before", 2000, 3, 0, 0, 0, 0, 0, 2451603.5},
        {"month 13 is January next year", 1999, 13, 1, 12, 0, 0, 0, 2451545.0},
        {"second 60 is the next minute", 2014, 3, 21, 1, 56, 60, 1, 2456737.20625},
        {"epoch base of 2024", 2024, 1, 1, 9, 0, 0, 1, 2460310.5},
    };
    for (const auto& c : cases) {
        // Near 2.4 million, neighbouring doubles are about 4.7e-10 apart, so a tolerance of 1e-9
        // day (86 microseconds) allows roughly two steps of rounding.
        EXPECT_NEAR(GD2JD2(c.y, c.mo, c.d, c.h, c.mi, c.s, c.zone), c.jd, 1e-9) << c.name;
    }
}

// The reverse direction, where zone 1 asks for JST fields: 2459580.125 + 0.375 = 2459580.5, which
// is 0h on 1 January 2022. The cases that take off 1e-9 day sit 86 microseconds short of a whole
// minute and must round up with a carry instead of reading as second 59 or 60.
struct FromJdCase {
    const char* name;
    double jd;
    int16_t zone;
    int16_t y, mo, d, h, mi, s;
};

TEST(JD2GD2, KnownDates) {
    const FromJdCase cases[] = {
        {"J2000 noon UT is 21:00 JST", 2451545.0, 1, 2000, 1, 1, 21, 0, 0},
        {"no switch to the Julian calendar", 2299159.5, 0, 1582, 10, 14, 0, 0, 0},
        {"the day after", 2299160.5, 0, 1582, 10, 15, 0, 0, 0},
        {"UT midnight is 09:00 JST", 2459580.5, 1, 2022, 1, 1, 9, 0, 0},
        {"local midnight is hour 0 of the new day", 2459580.125, 1, 2022, 1, 1, 0, 0, 0},
        {"equinox just below the minute carries", 2456737.20625 - 1e-9, 1, 2014, 3, 21, 1, 57, 0},
        {"carry across the date", 2459580.125 - 1e-9, 1, 2022, 1, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        int16_t y, mo, d, h, mi, s;
        JD2GD2(c.jd, c.zone, y, mo, d, h, mi, s);
        EXPECT_EQ(y, c.y) << c.name;
        EXPECT_EQ(mo, c.mo) << c.name;
        EXPECT_EQ(d, c.d) << c.name;
        EXPECT_EQ(h, c.h) << c.name;
        EXPECT_EQ(mi, c.mi) << c.name;
        EXPECT_EQ(s, c.s) << c.name;
    }
}

TEST(JD2GD2, CarryOfSecondSixtyReachesTheYear) {
    // 31 Dec 2021 23:59:59.8 JST rounds to 1 Jan 2022 00:00:00.
    double jd = GD2JD2(2021, 12, 31, 23, 59, 59, 1) + 0.8 / 86400;
    int16_t y, mo, d, h, mi, s;
    JD2GD2(jd, 1, y, mo, d, h, mi, s);
    EXPECT_EQ((std::array<int16_t, 6>{y, mo, d, h, mi, s}), (std::array<int16_t, 6>{2022, 1, 1, 0, 0, 0}));
}

TEST(JD2GD2, SimulatedMinuteStepsNeverShowSecondSixty) {
    // A simulation adds whole minutes in Julian days; every step must read as
    // a whole minute with second 0, and round-trip through GD2JD2.
    double jd = GD2JD2(2026, 12, 16, 10, 0, 0, 1);
    // 3000 steps cover 50 hours and cross two midnights. Each addition may round by up to 2.3e-10
    // day, so the drift in jd stays around 7e-7 day (0.06 s) at worst: too little to change the
    // rounded second, and within the 1e-6 of the round trip.
    for (int step = 0; step < 3000; ++step) {
        jd += 1.0 / 1440;
        int16_t y, mo, d, h, mi, s;
        JD2GD2(jd, 1, y, mo, d, h, mi, s);
        ASSERT_EQ(s, 0) << "step " << step;
        ASSERT_LT(mi, 60);
        ASSERT_LT(h, 24);
        ASSERT_NEAR(GD2JD2(y, mo, d, h, mi, s, 1), jd, 1e-6) << "step " << step;
    }
}

TEST(Constants, EquinoxAndRotationPhaseAsComputed) {
    // Exact equality ties the constant to the conversion itself; the next check pins the value
    // independently of GD2JD2.
    EXPECT_EQ(kEquinoxJD, GD2JD2(2014, 3, 21, 1, 57, 0, 1));
    EXPECT_NEAR(kEquinoxJD, 2456737.20625, 1e-9);
    // 117 / 1440 = 0.08125, and less 0.875 that is -0.79375.
    EXPECT_EQ(kRotationPhase0, 117.0 / 1440.0 - 0.875);
    EXPECT_NEAR(kRotationPhase0, -0.79375, 1e-15);
    EXPECT_EQ(kPi, 4 * std::atan(1.0));
    EXPECT_EQ(kEarthRadius, 6378);
    EXPECT_EQ(kGravParam, 2.975537e15);
}

}  // namespace
}  // namespace velmora
