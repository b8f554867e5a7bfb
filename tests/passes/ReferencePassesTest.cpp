// Passes of three real satellites over two landmarks against passes found
// independently (fixtures/reference_passes.txt: python3-sgp4 sampled every
// second, the Sun from python3-ephem; fixtures/gen_passes.py says how). The
// element sets are the fixture's own, read with the program's TLE reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "FixtureText.h"
#include "catalog/TleRecord.h"
#include "orbit/AccurateModel.h"
#include "passes/SatellitePasses.h"
#include "timecal/JulianDate.h"

namespace velmora {
namespace {

// The reference is sampled at whole seconds, so part of this allowance is its own step.
constexpr double kTimeToleranceSec = 2;
constexpr double kElevationToleranceDeg = 0.05;
// Azimuths at rise and set move fast near the horizon of a high pass; a
// second of time is up to about 0.1 deg there.
constexpr double kAzimuthToleranceDeg = 0.2;

// Times are Julian dates and angles are degrees. readReference fills this by position, so the
// order of the fields must follow the order of the values there.
struct ReferencePass {
    double rise, riseAz, culmination, culminationAz, maxElevation, set, setAz;
    bool visible;
};

// A combination of satellite, landmark and minimum elevation is looked up first in alwaysAbove,
// then in passes, and must otherwise stand in neverRises. All three use the same key text.
struct Reference {
    std::map<std::string, ElementSet> satellites;
    std::map<std::string, std::pair<double, double>> landmarks;  // lat, lon
    // Keyed by satellite|landmark|min elevation.
    std::map<std::string, std::vector<ReferencePass>> passes;
    std::map<std::string, std::pair<double, double>> alwaysAbove;  // azimuth, elevation
    std::vector<std::string> neverRises;
};

// The first field of a row says what kind it is, and rows of other kinds are skipped. Satellites
// and landmarks are kept by name, so a repeated name replaces the earlier entry.
Reference readReference() {
    Reference ref;
    for (const std::vector<std::string>& f : fixtureRows("reference_passes.txt")) {
        if (f[0] == "tle") {
            ref.satellites[f[1]] = fixtureElementSet(f);
        } else if (f[0] == "landmark") {
            ref.landmarks[f[1]] = {std::stod(f[2]), std::stod(f[3])};
        } else if (f[0] == "pass") {
            // operator[] starts an empty list at the first pass of a key. Passes stay in file
            // order, which must be by time because the test pairs them with the search's results
            // by index.
            ref.passes[f[1] + "|" + f[2] + "|" + f[3]].push_back(
                {jdOfJstText(f[4]), std::stod(f[5]), jdOfJstText(f[6]), std::stod(f[7]), std::stod(f[8]), jdOfJstText(f[9]),
                 std::stod(f[10]), f[11] == "1"});
        } else if (f[0] == "always") {
            ref.alwaysAbove[f[1] + "|" + f[2] + "|" + f[3]] = {std::stod(f[4]), std::stod(f[5])};
        } else if (f[0] == "none") {
            // Writing down that nothing rises lets the test tell an expected absence from a key
            // that matches no row.
            ref.neverRises.push_back(f[1] + "|" + f[2] + "|" + f[3]);
        }
    }
    return ref;
}

// The shorter way round the circle: 359.9 and 0.1 differ by 359.8 directly, and min(359.8, 0.2)
// gives 0.2.
double azimuthDifference(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// Searches three days for each satellite over each landmark, once per minimum elevation. Each
// search ends in one of three ways: always above, no pass at all, or a list compared pass by pass.
TEST(ReferencePasses, RiseCulminationSetAndVisibilityMatchAnIndependentComputation) {
    const Reference ref = readReference();
    // Without these counts an empty or shortened fixture would leave the loops with little or
    // nothing to check.
    ASSERT_EQ(ref.satellites.size(), 3u);
    ASSERT_EQ(ref.landmarks.size(), 2u);
    const double startJd = GD2JD2(2026, 8, 21, 18, 0, 0, 1);
    double worstTime = 0, worstElevation = 0, worstAzimuth = 0;
    int compared = 0;
    for (const auto& [satellite, set] : ref.satellites) {
        for (const auto& [landmark, place] : ref.landmarks) {
            for (double minElevation : {0.0, 10.0}) {
                char minText[16];
                // %g writes 0.0 as "0" and 10.0 as "10", giving the last part of the key;
                // std::to_string would give "0.000000" and find no row.
                std::snprintf(minText, sizeof minText, "%g", minElevation);
                const std::string key = satellite + "|" + landmark + "|" + minText;
                SCOPED_TRACE(key);
                const SatellitePasses found =
                    searchPasses(satellite, sgp4ElementsOf(set), {place.first, place.second, startJd, 3, minElevation});
                EXPECT_EQ(found.failure, Sgp4Error::None);
                // A satellite that never sets has a single direction instead of passes, so it is
                // checked here and left out of the count of compared passes.
                if (auto always = ref.alwaysAbove.find(key); always != ref.alwaysAbove.end()) {
                    ASSERT_TRUE(found.result.alwaysAbove);
                    EXPECT_TRUE(found.result.passes.empty());
                    EXPECT_NEAR(found.result.alwaysAbove->azimuth, always->second.first, 0.01);
                    EXPECT_NEAR(found.result.alwaysAbove->elevation, always->second.second, 0.01);
                    continue;
                }
                EXPECT_FALSE(found.result.alwaysAbove);
                const auto expected = ref.passes.find(key);
                // No pass rows for this key: the fixture must say so in a row of its own, and the
                // search must find nothing either.
                if (expected == ref.passes.end()) {
                    EXPECT_NE(std::find(ref.neverRises.begin(), ref.neverRises.end(), key), ref.neverRises.end());
                    EXPECT_TRUE(found.result.passes.empty());
                    continue;
                }
                // Fatal, because the loop below indexes both lists together. One missing or extra
                // pass would also shift every later pair.
                ASSERT_EQ(found.result.passes.size(), expected->second.size());
                for (std::size_t i = 0; i < expected->second.size(); ++i) {
                    const Pass& p = found.result.passes[i];
                    const ReferencePass& r = expected->second[i];
                    SCOPED_TRACE("pass " + std::to_string(i));
                    // Differences are in days and may have either sign; the loop turns them into
                    // absolute seconds.
                    const double dt[] = {p.rise.jd - r.rise, p.culmination.jd - r.culmination, p.set.jd - r.set};
                    for (double d : dt) {
                        EXPECT_LE(std::fabs(d) * 86400, kTimeToleranceSec);
                        worstTime = std::max(worstTime, std::fabs(d) * 86400);
                    }
                    EXPECT_NEAR(p.culmination.elevation, r.maxElevation, kElevationToleranceDeg);
                    worstElevation = std::max(worstElevation, std::fabs(p.culmination.elevation - r.maxElevation));
                    // Azimuths go through azimuthDifference, since a plain subtraction would fail
                    // a pair lying on either side of north.
                    for (auto [ours, theirs] : {std::pair{p.rise.azimuth, r.riseAz}, std::pair{p.set.azimuth, r.setAz}}) {
                        EXPECT_LE(azimuthDifference(ours, theirs), kAzimuthToleranceDeg);
                        worstAzimuth = std::max(worstAzimuth, azimuthDifference(ours, theirs));
                    }
                    // Only whether the pass has a visible part is compared here, not when that
                    // part begins or ends.
                    EXPECT_EQ(p.visible.has_value(), r.visible);
                    ++compared;
                }
            }
        }
    }
    // The total over all keys with passes. It changes with the fixture's rows, and a lower number
    // means that some passes were skipped.
    EXPECT_EQ(compared, 133);
    // Properties go into the test's XML report, so the margins left under the tolerances can be
    // followed even when the test passes.
    RecordProperty("worst_time_s", std::to_string(worstTime));
    RecordProperty("worst_max_elevation_deg", std::to_string(worstElevation));
    RecordProperty("worst_rise_set_azimuth_deg", std::to_string(worstAzimuth));
    std::printf("%d passes compared: times within %.3f s, maximum elevations within %.4f deg, rise and set azimuths "
                "within %.3f deg\n",
                compared, worstTime, worstElevation, worstAzimuth);
}

}  // namespace
}  // namespace velmora
