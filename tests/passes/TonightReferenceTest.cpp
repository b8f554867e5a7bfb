// The tonight search against visible passes found independently
// (fixtures/reference_tonight.txt: python3-sgp4 sampled every 2 s, the Sun
// from python3-ephem; fixtures/gen_tonight.py says how): fifteen low orbits
// of the complete file over Tokyo and over 25 E 60 N, twelve hours each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FixtureText.h"
#include "catalog/TleRecord.h"
#include "passes/PassSchedule.h"
#include "passes/TonightSearch.h"

namespace velmora {
namespace {

// The reference is sampled every 2 s, so its own culmination can be off by part of a step. This
// limit also decides which passes are taken as the same one.
constexpr double kCulminationToleranceSec = 3;
constexpr double kElevationToleranceDeg = 0.05;
// The visible part starts or ends where the Sun reaches -6 deg, whose time
// the two Sun models put up to a few seconds apart, or where the satellite
// leaves or enters the shadow.
constexpr double kVisibleEdgeToleranceSec = 5;
// Points of the visible part are compared at our moment, the reference's
// carried there along its rates of change.
constexpr double kAzimuthToleranceDeg = 0.1;
// Passes visible for at least this long (s) must be listed.
constexpr double kSurelyVisibleSec = 60;

// Where the satellite stands at a moment, and how fast that changes (deg/s).
struct ReferencePoint {
    double jd = 0, elevation = 0, azimuth = 0, elevationRate = 0, azimuthRate = 0;
};

// culmination and maxElevation belong to the whole pass, while visibleHighest lies within the
// visible part and can be lower, as when a satellite leaves the shadow after culminating. The
// visible fields stay zero when visible is false.
struct ReferencePass {
    std::string satellite;
    double culmination = 0, maxElevation = 0;
    bool visible = false;
    double visibleFrom = 0, visibleTo = 0, visibleSeconds = 0;
    ReferencePoint visibleHighest, visibleStart;
};

// Reads date, time, elevation, azimuth and the two rates, separated by blanks. The width 15 leaves
// room for the terminator in the 16-character arrays. Date and time are read as separate words and
// joined again with one space for jdOfJstText.
ReferencePoint readPoint(const std::string& text) {
    ReferencePoint p;
    char date[16] = {}, time[16] = {};
    EXPECT_EQ(std::sscanf(text.c_str(), "%15s %15s %lf %lf %lf %lf", date, time, &p.elevation, &p.azimuth,
                          &p.elevationRate, &p.azimuthRate),
              6)
        << text;
    p.jd = jdOfJstText(std::string(date) + " " + time);
    return p;
}

struct Landmark {
    double lat = 0, lon = 0, startJd = 0;
    std::vector<ReferencePass> passes;
};

// The sets stay in a vector because searchTonight reports a satellite as an index into the list it
// was given; the test turns that index back into a name.
struct Reference {
    std::vector<ElementSet> sets;
    std::map<std::string, Landmark> landmarks;
};

// A landmark's row has to come before its passes: it assigns a whole new Landmark with an empty
// list, which would drop passes already added.
Reference readReference() {
    Reference ref;
    for (const std::vector<std::string>& f : fixtureRows("reference_tonight.txt")) {
        if (f[0] == "tle") {
            ref.sets.push_back(fixtureElementSet(f));
        } else if (f[0] == "landmark") {
            ref.landmarks[f[1]] = {std::stod(f[2]), std::stod(f[3]), jdOfJstText(f[4]), {}};
        } else if (f[0] == "pass") {
            ReferencePass p;
            p.satellite = f[1];
            p.culmination = jdOfJstText(f[4]);
            p.maxElevation = std::stod(f[5]);
            // A dash in the column of the visible part's start marks a pass that is never visible;
            // its remaining columns are then not read.
            p.visible = f[7] != "-";
            if (p.visible) {
                p.visibleFrom = jdOfJstText(f[7]);
                p.visibleTo = jdOfJstText(f[8]);
                p.visibleSeconds = std::stod(f[9]);
                p.visibleHighest = readPoint(f[10]);
                p.visibleStart = readPoint(f[11]);
            }
            // Passes that are not visible are kept too, so that a listed pass can be told apart as
            // unknown to the reference or known but unseen.
            ref.landmarks[f[2]].passes.push_back(p);
        }
    }
    return ref;
}

double azimuthDifference(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// Days to seconds without the sign, so early and late count alike.
double seconds(double jdDifference) { return std::fabs(jdDifference) * 86400; }

// Compares in both directions. Each reference pass visible for long enough must be listed with
// matching times and directions, and each listed pass must be one the reference sees. Between the
// two, a pass visible for 40 s may be listed or left out.
TEST(TonightReference, ListsEveryVisiblePassAndNoOtherAsAnIndependentComputationFinds) {
    const Reference ref = readReference();
    ASSERT_EQ(ref.sets.size(), 15u);
    ASSERT_EQ(ref.landmarks.size(), 2u);
    double worstCulmination = 0, worstElevation = 0, worstEdge = 0, worstAzimuth = 0;
    int matched = 0;
    for (const auto& [key, landmark] : ref.landmarks) {
        SCOPED_TRACE(key);
        // Half a day from the landmark's own start, with a minimum elevation of 10 deg.
        const TonightResult found =
            searchTonight(ref.sets, {landmark.lat, landmark.lon, landmark.startJd, 0.5, 10});
        EXPECT_EQ(found.refused, 0u);
        // A pass is recognised by its satellite's name and its culmination. Successive passes of a
        // low orbit are about one revolution apart, so a few seconds cannot confuse two of them.
        auto sameCulmination = [](const TonightPass& ours, const ReferencePass& theirs, const ElementSet& set) {
            return set.name == theirs.satellite &&
                   seconds(ours.pass.culmination.jd - theirs.culmination) <= kCulminationToleranceSec;
        };
        for (const ReferencePass& r : landmark.passes) {
            if (!r.visible || r.visibleSeconds < kSurelyVisibleSec) continue;
            SCOPED_TRACE(r.satellite + " culminating " + jstText(r.culmination));
            const auto ours = std::find_if(found.passes.begin(), found.passes.end(), [&](const TonightPass& p) {
                return sameCulmination(p, r, ref.sets[p.set]);
            });
            // Fatal, because the iterator is dereferenced from here on.
            ASSERT_NE(ours, found.passes.end()) << "a pass visible for " << r.visibleSeconds << " s is missing";
            const double edges[] = {seconds(ours->visibleStart.jd - r.visibleFrom),
                                    seconds(ours->visibleEnd.jd - r.visibleTo)};
            for (double edge : edges) EXPECT_LE(edge, kVisibleEdgeToleranceSec);
            worstEdge = std::max({worstEdge, edges[0], edges[1]});
            // This is the top of the whole pass, whether or not it is visible then; the visible
            // part's own top is compared below.
            EXPECT_NEAR(ours->pass.culmination.elevation, r.maxElevation, kElevationToleranceDeg);
            worstCulmination = std::max(worstCulmination, seconds(ours->pass.culmination.jd - r.culmination));
            worstElevation = std::max(worstElevation, std::fabs(ours->pass.culmination.elevation - r.maxElevation));
            // The reference's point carried to our moment along its rates.
            for (auto [point, theirs] : {std::pair{ours->visibleHighest, r.visibleHighest},
                                         std::pair{ours->visibleStart, r.visibleStart}}) {
                // Signed seconds from the reference's moment to ours. With dt = 2 and a rate of
                // 0.5 deg/s, a reference elevation of 40 deg is compared as 41 deg.
                const double dt = (point.jd - theirs.jd) * 86400;
                const double elevation = std::fabs(point.elevation - (theirs.elevation + theirs.elevationRate * dt));
                const double azimuth = azimuthDifference(point.azimuth, theirs.azimuth + theirs.azimuthRate * dt);
                EXPECT_LE(elevation, kElevationToleranceDeg);
                EXPECT_LE(azimuth, kAzimuthToleranceDeg);
                worstElevation = std::max(worstElevation, elevation);
                worstAzimuth = std::max(worstAzimuth, azimuth);
            }
            // Carrying the reference along its rates hides a difference in time, so the moment of
            // the highest point needs its own check. The start's moment is already covered by the
            // edges.
            EXPECT_LE(seconds(ours->visibleHighest.jd - r.visibleHighest.jd), kVisibleEdgeToleranceSec);
            ++matched;
        }
        // The reverse direction: the reference is searched without the minimum visible time, so a
        // listed pass with a short visible part still finds its partner.
        for (const TonightPass& p : found.passes) {
            SCOPED_TRACE(ref.sets[p.set].name + " culminating " + jstText(p.pass.culmination.jd));
            const auto theirs = std::find_if(landmark.passes.begin(), landmark.passes.end(),
                                             [&](const ReferencePass& r) { return sameCulmination(p, r, ref.sets[p.set]); });
            ASSERT_NE(theirs, landmark.passes.end()) << "a listed pass the reference does not have";
            EXPECT_TRUE(theirs->visible) << "a listed pass the reference never sees";
        }
    }
    // Counts the reference passes over both landmarks that are visible for at least
    // kSurelyVisibleSec. It depends on the fixture and on that limit, and keeps the test from
    // passing with too few comparisons.
    EXPECT_EQ(matched, 49);
    std::printf("%d visible passes compared: culminations within %.3f s, highest elevations within %.4f deg, visible "
                "parts' ends within %.2f s, their azimuths within %.3f deg\n",
                matched, worstCulmination, worstElevation, worstEdge, worstAzimuth);
}

}  // namespace
}  // namespace velmora
