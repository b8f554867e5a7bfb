// The brightness of visible passes against an independent computation
// (fixtures/reference_magnitudes.txt: python3-sgp4 and python3-ephem sampling
// each visible part every second with the same formula; fixtures/
// gen_magnitudes.py says how): nine satellites with standard magnitudes over
// Tokyo, 25 E 60 N and Sydney, twelve hours each, and the brightness limit
// of the tonight search against the same passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FixtureText.h"
#include "passes/PassSchedule.h"
#include "passes/TonightSearch.h"

namespace velmora {
namespace {

// The reference's magnitude is unrounded, ours to 0.1.
constexpr double kMagnitudeTolerance = 0.1;
// The visible part starts or ends where the two Sun models put the Sun at
// -6 deg a few seconds apart (TonightReferenceTest).
constexpr double kVisibleEdgeToleranceSec = 5;

struct ReferencePass {
    std::string satellite;
    double rise = 0, set = 0;
    bool visible = false;
    double visibleFrom = 0;
    double magnitude = 0;
};

struct Landmark {
    double lat = 0, lon = 0, startJd = 0;
    std::vector<ReferencePass> passes;
};

struct Reference {
    std::vector<ElementSet> sets;
    std::string stdmagText;  // the list's lines, in its fixed columns
    std::map<std::string, Landmark> landmarks;
};

Reference readReference() {
    Reference ref;
    for (const std::vector<std::string>& f : fixtureRows("reference_magnitudes.txt")) {
        if (f[0] == "tle") {
            ref.sets.push_back(fixtureElementSet(f));
        } else if (f[0] == "stdmag") {
            //                      1-5   6-33 (not read)                   34-38
            char line[64];
            std::snprintf(line, sizeof line, "%-5s%28s%5.1f\r\n", f[1].c_str(), "", std::stod(f[2]));
            ref.stdmagText += line;
        } else if (f[0] == "landmark") {
            ref.landmarks[f[1]] = {std::stod(f[2]), std::stod(f[3]), jdOfJstText(f[4]), {}};
        } else if (f[0] == "pass") {
            ReferencePass p;
            p.satellite = f[1];
            p.rise = jdOfJstText(f[3]);
            p.set = jdOfJstText(f[5]);
            p.visible = f[8] != "-";
            if (p.visible) {
                p.visibleFrom = jdOfJstText(f[6]);
                p.magnitude = std::stod(f[8]);
            }
            ref.landmarks[f[2]].passes.push_back(p);
        }
    }
    return ref;
}

double seconds(double jdDifference) { return std::fabs(jdDifference) * 86400; }

TonightResult searchAt(const Reference& ref, const Landmark& landmark, const StandardMagnitudes& magnitudes,
                       std::optional<double> limit) {
    TonightOptions options;
    options.magnitudes = &magnitudes;
    options.magnitudeLimit = limit;
    return searchTonight(ref.sets, {landmark.lat, landmark.lon, landmark.startJd, 0.5, 10}, nullptr, options);
}

// The reference pass a listed one is: same satellite, same visible start.
const ReferencePass* theirsOf(const TonightPass& ours, const Reference& ref, const Landmark& landmark) {
    for (const ReferencePass& r : landmark.passes) {
        if (r.satellite == ref.sets[ours.set].name && r.visible &&
            seconds(ours.visibleStart.jd - r.visibleFrom) <= kVisibleEdgeToleranceSec) {
            return &r;
        }
    }
    return nullptr;
}

TEST(MagnitudeReference, EveryVisiblePassIsAsBrightAsAnIndependentComputationFindsIt) {
    const Reference ref = readReference();
    ASSERT_EQ(ref.sets.size(), 9u);
    ASSERT_EQ(ref.landmarks.size(), 3u);
    const StandardMagnitudes magnitudes = StandardMagnitudes::parse(ref.stdmagText);
    ASSERT_EQ(magnitudes.size(), 9u);
    double worst = 0;
    int compared = 0;
    for (const auto& [key, landmark] : ref.landmarks) {
        SCOPED_TRACE(key);
        const TonightResult found = searchAt(ref, landmark, magnitudes, std::nullopt);
        for (const TonightPass& p : found.passes) {
            SCOPED_TRACE(ref.sets[p.set].name + " visible from " + jstText(p.visibleStart.jd));
            const ReferencePass* theirs = theirsOf(p, ref, landmark);
            ASSERT_NE(theirs, nullptr) << "a listed pass the reference never sees";
            ASSERT_TRUE(p.magnitude.has_value()) << "a satellite of the list without its brightness";
            EXPECT_NEAR(*p.magnitude, theirs->magnitude, kMagnitudeTolerance);
            EXPECT_DOUBLE_EQ(*p.magnitude * 10, std::round(*p.magnitude * 10)) << "not to 0.1 magnitude";
            worst = std::max(worst, std::fabs(*p.magnitude - theirs->magnitude));
            ++compared;
        }
        for (const ReferencePass& r : landmark.passes) {
            if (!r.visible) continue;
            const bool listed = std::any_of(found.passes.begin(), found.passes.end(), [&](const TonightPass& p) {
                return theirsOf(p, ref, landmark) == &r;
            });
            EXPECT_TRUE(listed) << r.satellite << " visible from " << jstText(r.visibleFrom) << " is missing";
        }
    }
    EXPECT_EQ(compared, 31);
    std::printf("%d visible passes compared: brightness within %.3f magnitude\n", compared, worst);
}

// "Nothing fainter, nothing bright missing": a limit lists the passes the
// reference finds at most that bright and counts the rest. Passes within
// the tolerance of the limit may fall either way.
TEST(MagnitudeReference, ALimitListsWhatTheReferenceFindsBrightEnoughAndCountsTheRest) {
    const Reference ref = readReference();
    const StandardMagnitudes magnitudes = StandardMagnitudes::parse(ref.stdmagText);
    for (const double limit : {3.0, 4.0, 5.5, 8.0}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        for (const auto& [key, landmark] : ref.landmarks) {
            SCOPED_TRACE(key);
            const TonightResult all = searchAt(ref, landmark, magnitudes, std::nullopt);
            const TonightResult found = searchAt(ref, landmark, magnitudes, limit);
            EXPECT_EQ(found.passes.size() + found.fainter, all.passes.size());
            EXPECT_EQ(found.unknown, 0u);
            for (const TonightPass& p : found.passes) {
                ASSERT_TRUE(p.magnitude.has_value());
                EXPECT_LE(*p.magnitude, limit);
                const ReferencePass* theirs = theirsOf(p, ref, landmark);
                ASSERT_NE(theirs, nullptr);
                EXPECT_LE(theirs->magnitude, limit + kMagnitudeTolerance) << "fainter than the limit";
            }
            for (const ReferencePass& r : landmark.passes) {
                if (!r.visible || r.magnitude > limit - kMagnitudeTolerance) continue;
                const bool listed = std::any_of(found.passes.begin(), found.passes.end(), [&](const TonightPass& p) {
                    return theirsOf(p, ref, landmark) == &r;
                });
                EXPECT_TRUE(listed) << r.satellite << " at " << r.magnitude << " is missing";
            }
        }
    }
}

}  // namespace
}  // namespace velmora
