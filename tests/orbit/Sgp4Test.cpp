// SGP4 against the 2006 verification run: every element set of it, near-Earth
// and deep-space, with the error cases. Reference states come from
// tests/orbit/data/sgp4_verification.txt (see its header for how they were
// made).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/TleRecord.h"
#include "orbit/AccurateModel.h"
#include "orbit/Sgp4.h"

namespace velmora {
namespace {

struct ReferenceRow {
    double minutes = 0;
    int error = 0;  // 0: the state below is expected
    double r[3] = {};
    double v[3] = {};
};

struct ReferenceCase {
    std::string line1, line2;
    std::vector<ReferenceRow> rows;
};

std::vector<ReferenceCase> readReference() {
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/tests/orbit/data/sgp4_verification.txt");
    std::vector<ReferenceCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line == "case") {
            cases.emplace_back();
            std::getline(in, cases.back().line1);
            std::getline(in, cases.back().line2);
            continue;
        }
        if (line == "end") continue;
        std::istringstream fields(line);
        ReferenceRow row;
        if (line.rfind("error", 0) == 0) {
            std::string word;
            fields >> word >> row.minutes >> row.error;
        } else {
            fields >> row.minutes >> row.r[0] >> row.r[1] >> row.r[2] >> row.v[0] >> row.v[1] >>
                row.v[2];
        }
        cases.back().rows.push_back(row);
    }
    return cases;
}

Sgp4Elements elementsOf(const ReferenceCase& c) {
    ElementSet set;
    readTleLine1(c.line1, set);
    readTleLine2(c.line2, set);
    return sgp4ElementsOf(set);
}

TEST(Sgp4, VerificationCasesWithinOneCentimetre) {
    const std::vector<ReferenceCase> cases = readReference();
    ASSERT_EQ(cases.size(), 33u) << "the fixture holds every case of the verification run";
    int nearEarth = 0, deepSpace = 0;
    for (const ReferenceCase& c : cases) {
        const std::string name = c.line1.substr(2, 5);
        Sgp4Init init = Sgp4::create(elementsOf(c));
        if (!init.propagator) {
            ASSERT_EQ(c.rows.size(), 1u) << name;
            EXPECT_EQ(c.rows[0].minutes, 0) << name;
            EXPECT_EQ(static_cast<int>(init.error), c.rows[0].error) << name;
            continue;
        }
        (init.propagator->deepSpace() ? deepSpace : nearEarth)++;
        for (const ReferenceRow& row : c.rows) {
            const Sgp4State s = init.propagator->at(row.minutes);
            const std::string where = name + " at " + std::to_string(row.minutes) + " min";
            EXPECT_EQ(static_cast<int>(s.error), row.error) << where;
            if (row.error != 0) continue;
            const double r[3] = {s.position.x, s.position.y, s.position.z};
            const double v[3] = {s.velocity.x, s.velocity.y, s.velocity.z};
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(r[k], row.r[k], 1e-5) << where << " position " << k;
                EXPECT_NEAR(v[k], row.v[k], 1e-8) << where << " velocity " << k;
            }
        }
    }
    // Both branches of the model are exercised.
    EXPECT_GT(nearEarth, 5);
    EXPECT_GT(deepSpace, 5);
}

// Values a damaged element file can hold: refused at once, never propagated.
TEST(Sgp4, ElementsWithoutAnOrbitAreRefused) {
    struct Case {
        const char* name;
        double eccentricity, meanMotion;
        Sgp4Error expected;
    };
    const Case cases[] = {
        {"eccentricity 1", 1.0, 15.5, Sgp4Error::MeanEccentricity},
        {"negative eccentricity", -0.1, 15.5, Sgp4Error::MeanEccentricity},
        {"eccentricity not a number", std::nan(""), 15.5, Sgp4Error::MeanEccentricity},
        {"mean motion 0", 0.001, 0, Sgp4Error::MeanMotion},
        {"negative mean motion", 0.001, -15.5, Sgp4Error::MeanMotion},
        {"mean motion not a number", 0.001, std::nan(""), Sgp4Error::MeanMotion},
    };
    for (const auto& c : cases) {
        Sgp4Elements e;
        e.epochYear = 2026;
        e.epochDayOfYear = 233.5;
        e.inclination = 51.6;
        e.eccentricity = c.eccentricity;
        e.meanMotion = c.meanMotion;
        const Sgp4Init init = Sgp4::create(e);
        EXPECT_FALSE(init.propagator) << c.name;
        EXPECT_EQ(init.error, c.expected) << c.name;
    }
}

// The resonance integrator goes on from its last step for a later time on
// the same side of the epoch and starts again otherwise; either way each
// state equals, to the last bit, that of a propagator asked only that once.
TEST(Sgp4, ResonanceStepsKeptBetweenCallsChangeNoResult) {
    // A 24 h and a 12 h resonant orbit of the verification run.
    const char* const numbers[] = {"28626", "21897"};
    const double minutes[] = {0, 1500, 30000, 30000.5, 200000, 10, -720, -5000, -4000, -90000, 45000, -1};
    const std::vector<ReferenceCase> cases = readReference();
    for (const char* number : numbers) {
        const auto found = std::find_if(cases.begin(), cases.end(),
                                        [&](const ReferenceCase& c) { return c.line1.substr(2, 5) == number; });
        ASSERT_NE(found, cases.end()) << number;
        Sgp4Init kept = Sgp4::create(elementsOf(*found));
        ASSERT_TRUE(kept.propagator) << number;
        ASSERT_TRUE(kept.propagator->deepSpace()) << number;
        for (double t : minutes) {
            const Sgp4State once = Sgp4::create(elementsOf(*found)).propagator->at(t);
            const Sgp4State going = kept.propagator->at(t);
            const std::string where = std::string(number) + " at " + std::to_string(t) + " min";
            EXPECT_EQ(going.error, once.error) << where;
            EXPECT_EQ(going.position.x, once.position.x) << where;
            EXPECT_EQ(going.position.y, once.position.y) << where;
            EXPECT_EQ(going.position.z, once.position.z) << where;
            EXPECT_EQ(going.velocity.x, once.velocity.x) << where;
        }
    }
}

// An epoch that is no day of its year, or in a year no element set can name,
// is refused before any arithmetic, and so is a time more than 50 years from
// the epoch, which the resonance integration of a geostationary orbit would
// otherwise walk to in 720-minute steps.
TEST(Sgp4, EpochNotADateAndTimesFarFromItAreRefused) {
    struct EpochCase {
        const char* name;
        int year;
        double day;
        Sgp4Error expected;
    };
    const EpochCase epochs[] = {
        {"day 233 of 2026", 2026, 233.51011397, Sgp4Error::None},
        {"last moment of 2026", 2026, 365.99999999, Sgp4Error::None},
        {"last moment of 2024", 2024, 366.99999999, Sgp4Error::None},
        {"day 366 of 2026", 2026, 366.5, Sgp4Error::EpochNotADate},
        {"day 367 of 2024", 2024, 367.0, Sgp4Error::EpochNotADate},
        {"day 0.5", 2026, 0.5, Sgp4Error::EpochNotADate},
        {"first moment of 1957", 1957, 1.0, Sgp4Error::None},
        {"last moment of 2056", 2056, 366.99999999, Sgp4Error::None},
        {"year 205 (a blank in the year columns)", 205, 100.0, Sgp4Error::EpochNotADate},
        {"year 1956", 1956, 100.0, Sgp4Error::EpochNotADate},
        {"year 2057", 2057, 100.0, Sgp4Error::EpochNotADate},
        {"year 32767 (an exponent in the year columns)", 32767, 100.0, Sgp4Error::EpochNotADate},
        {"point typed as a digit", 1926, 233351011397.0, Sgp4Error::EpochNotADate},
        {"1e300", 2026, 1e300, Sgp4Error::EpochNotADate},
        {"infinite", 2026, INFINITY, Sgp4Error::EpochNotADate},
        {"not a number", 2026, std::nan(""), Sgp4Error::EpochNotADate},
    };
    // HIMAWARI-9's elements.
    Sgp4Elements geo;
    geo.inclination = 0.0208;
    geo.raan = 221.7301;
    geo.eccentricity = 0.0001171;
    geo.argPerigee = 299.8285;
    geo.meanAnomaly = 132.6683;
    geo.meanMotion = 1.00269529;
    for (const EpochCase& c : epochs) {
        Sgp4Elements e = geo;
        e.epochYear = c.year;
        e.epochDayOfYear = c.day;
        const Sgp4Init init = Sgp4::create(e);
        EXPECT_EQ(init.error, c.expected) << c.name;
        EXPECT_EQ(init.propagator.has_value(), c.expected == Sgp4Error::None) << c.name;
    }

    geo.epochYear = 2026;
    geo.epochDayOfYear = 233.51011397;
    Sgp4Init init = Sgp4::create(geo);
    ASSERT_TRUE(init.propagator);
    ASSERT_TRUE(init.propagator->deepSpace());
    constexpr double kYear = 365.25 * 1440;
    const struct {
        double minutes;
        Sgp4Error expected;
    } times[] = {
        {49.99 * kYear, Sgp4Error::None},   {-49.99 * kYear, Sgp4Error::None},
        {50.01 * kYear, Sgp4Error::FarFromEpoch}, {-50.01 * kYear, Sgp4Error::FarFromEpoch},
        {1e300, Sgp4Error::FarFromEpoch},   {INFINITY, Sgp4Error::FarFromEpoch},
        {std::nan(""), Sgp4Error::FarFromEpoch},
    };
    for (const auto& t : times) {
        EXPECT_EQ(init.propagator->at(t.minutes).error, t.expected) << t.minutes << " min";
    }
}

// The epoch keeps its fraction: minutes since the epoch at the epoch's own
// Julian date are zero to well under a millisecond, and a day later 1440.
TEST(Sgp4, MinutesSinceEpochFromJulianDates) {
    Sgp4Elements e;
    e.epochYear = 2026;
    e.epochDayOfYear = 233.53315667;
    e.inclination = 51.6331;
    e.eccentricity = 0.0007673;
    e.meanMotion = 15.49551867;
    const Sgp4Init init = Sgp4::create(e);
    ASSERT_TRUE(init.propagator);
    const Sgp4& p = *init.propagator;
    // 1 January 2026 0:00 UT is JD 2461041.5.
    EXPECT_DOUBLE_EQ(p.epochJulianDate(), 2461041.5 + 232.53315667);
    EXPECT_NEAR(p.minutesSinceEpoch(2461041.5 + 232.53315667), 0, 1e-6);
    EXPECT_NEAR(p.minutesSinceEpoch(2461041.5 + 233.53315667), 1440, 1e-6);
    const Sgp4State viaDate = p.atJulianDate(2461041.5 + 233.53315667);
    const Sgp4State viaMinutes = p.at(p.minutesSinceEpoch(2461041.5 + 233.53315667));
    EXPECT_EQ(viaDate.position.x, viaMinutes.position.x);
    EXPECT_FALSE(p.deepSpace());
}

}  // namespace
}  // namespace velmora
