// The search over a whole catalogue: the same passes as one search per set,
// whatever the screen rules out and however many threads share the sets;
// refused sets counted; a cancel honoured.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <thread>

#include "catalog/CatalogLoader.h"
#include "catalog/SatelliteSearch.h"
#include "orbit/AccurateModel.h"
#include "passes/SatellitePasses.h"
#include "passes/TonightSearch.h"
#include "timecal/JulianDate.h"

namespace velmora {
namespace {

constexpr double kSecondJd = 1.0 / 86400;

const ElementCatalog& completeCatalog() {
    static const std::unique_ptr<ElementCatalog> state = [] {
        auto loaded = std::make_unique<ElementCatalog>();
        EXPECT_TRUE(loadCatalogFile(*loaded, VELMORA_COMPLETE_TLE).ok());
        return loaded;
    }();
    return *state;
}

// Every `stride`th set of the complete file (16,069 sets): all kinds of orbit.
std::vector<ElementSet> sampleOfCatalog(std::size_t stride) {
    const std::span<const ElementSet> all = listedEntries(completeCatalog());
    std::vector<ElementSet> out;
    for (std::size_t i = 0; i < all.size(); i += stride) out.push_back(all[i]);
    return out;
}

// What one search per set finds visible, as searchTonight lists it.
std::vector<TonightPass> singleSearches(const std::vector<ElementSet>& sets, const PassRequest& request) {
    std::vector<TonightPass> out;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        for (const Pass& pass : searchPasses(sets[i].name, sgp4ElementsOf(sets[i]), request).result.passes) {
            if (!pass.visible) continue;
            TonightPass p;
            p.set = i;
            p.pass = pass;
            out.push_back(p);
        }
    }
    return out;
}

void expectSamePasses(std::vector<TonightPass> found, std::vector<TonightPass> expected) {
    auto bySetAndRise = [](const TonightPass& a, const TonightPass& b) {
        return a.set != b.set ? a.set < b.set : a.pass.rise.jd < b.pass.rise.jd;
    };
    std::sort(found.begin(), found.end(), bySetAndRise);
    std::sort(expected.begin(), expected.end(), bySetAndRise);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        const Pass& f = found[k].pass;
        const Pass& e = expected[k].pass;
        SCOPED_TRACE("set " + std::to_string(expected[k].set) + " rising at " + jstText(e.rise.jd));
        ASSERT_EQ(found[k].set, expected[k].set);
        EXPECT_EQ(f.underWayAtStart, e.underWayAtStart);
        EXPECT_NEAR(f.rise.jd, e.rise.jd, kSecondJd);
        EXPECT_NEAR(f.culmination.jd, e.culmination.jd, kSecondJd);
        EXPECT_NEAR(f.culmination.elevation, e.culmination.elevation, 0.01);
        EXPECT_NEAR(f.set.jd, e.set.jd, kSecondJd);
        EXPECT_NEAR(f.visible->fromJd, e.visible->fromJd, kSecondJd);
        EXPECT_NEAR(f.visible->toJd, e.visible->toJd, kSecondJd);
    }
}

struct Night {
    const char* name;
    double lat, lon;
    int16_t month, day, hour;  // JST
    double hours, minElevation;
};

// Nights the screen treats differently: twilight at both ends, a short span
// deep in the night (most low orbits in the shadow throughout), a pale
// northern summer night with the horizon itself as the minimum, and a long
// southern winter night with a high minimum.
const Night kNights[] = {
    {"Tokyo from 18:00, above 10 deg", 35.6895, 139.6917, 8, 21, 18, 12, 10},
    {"Tokyo from 23:00 for 2 hours", 35.6895, 139.6917, 8, 21, 23, 2, 10},
    {"25 E 60 N from 02:00 JST, above 0 deg", 60, 25, 8, 22, 2, 12, 0},
    {"Sydney from 16:00 JST for 15 hours, above 30 deg", -33.87, 151.21, 8, 21, 16, 15, 30},
};

// Orbits made from the ISS's set that take the screen's other ways: SGP4
// giving up in the night, refusing the set, or orbits unlike any real one.
std::vector<ElementSet> oddOrbits() {
    const std::span<const ElementSet> all = listedEntries(completeCatalog());
    const auto iss = std::find_if(all.begin(), all.end(), [](const ElementSet& s) { return s.name.starts_with("ISS"); });
    EXPECT_NE(iss, all.end());
    struct Odd {
        const char* name;
        void (*change)(ElementSet&);
    };
    const Odd odds[] = {
        {"decays in the night", [](ElementSet& s) { s.bstar = 0.3; s.epochDayOfYear -= 1; }},
        {"perigee under the ground", [](ElementSet& s) { s.eccentricity = 0.97; s.meanMotion = 3; }},
        {"inside the Earth (refused)", [](ElementSet& s) { s.meanMotion = 17.5; }},
        {"retrograde", [](ElementSet& s) { s.inclination = 140; }},
        {"slow and eccentric", [](ElementSet& s) { s.meanMotion = 0.2; s.eccentricity = 0.3; }},
        {"rising by drag", [](ElementSet& s) { s.bstar = -0.01; }},
        {"two years old", [](ElementSet& s) { s.epochYear -= 2; }},
    };
    std::vector<ElementSet> out;
    for (const Odd& odd : odds) {
        out.push_back(*iss);
        out.back().name = odd.name;
        odd.change(out.back());
    }
    return out;
}

TEST(TonightSearch, ListsTheVisiblePassesOfOneSearchPerSet) {
    std::vector<ElementSet> sets = sampleOfCatalog(8);
    const std::vector<ElementSet> odd = oddOrbits();
    sets.insert(sets.end(), odd.begin(), odd.end());
    for (const Night& night : kNights) {
        SCOPED_TRACE(night.name);
        const PassRequest request{night.lat, night.lon, GD2JD2(2026, night.month, night.day, night.hour, 0, 0, 1),
                                  night.hours / 24, night.minElevation};
        const std::vector<TonightPass> expected = singleSearches(sets, request);
        EXPECT_GT(expected.size(), 10u);
        for (const TonightOptions& options : {TonightOptions{1, false}, TonightOptions{}}) {
            SCOPED_TRACE(options.screen ? "screened, every core" : "every set over the whole span, one thread");
            const TonightResult found = searchTonight(sets, request, nullptr, options);
            EXPECT_EQ(found.refused, 1u);
            EXPECT_FALSE(found.cancelled);
            EXPECT_TRUE(std::is_sorted(found.passes.begin(), found.passes.end(),
                                       [](const TonightPass& a, const TonightPass& b) {
                                           return a.visibleStart.jd < b.visibleStart.jd;
                                       }));
            expectSamePasses(found.passes, expected);
        }
    }
}

// Copies of a good set that SGP4 refuses at the epoch.
std::vector<ElementSet> withRefusedSets(const std::vector<ElementSet>& good) {
    ElementSet noMotion = good[0];
    noMotion.meanMotion = 0;
    ElementSet open = good[0];
    open.eccentricity = 1.2;
    std::vector<ElementSet> out{noMotion};
    out.insert(out.end(), good.begin(), good.end());
    out.push_back(open);
    return out;
}

TEST(TonightSearch, SkipsAndCountsTheSetsSgp4Refuses) {
    const std::vector<ElementSet> good = sampleOfCatalog(64);
    const PassRequest request{35.6895, 139.6917, GD2JD2(2026, 8, 21, 18, 0, 0, 1), 0.5, 10};
    const TonightResult clean = searchTonight(good, request);
    ASSERT_FALSE(clean.passes.empty());
    TonightProgress progress;
    const std::vector<ElementSet> mixed = withRefusedSets(good);
    const TonightResult found = searchTonight(mixed, request, &progress);
    EXPECT_EQ(found.refused, 2u);
    EXPECT_EQ(progress.setsDone.load(), mixed.size());
    // The same passes, each naming its set one further on.
    ASSERT_EQ(found.passes.size(), clean.passes.size());
    for (std::size_t k = 0; k < found.passes.size(); ++k) {
        EXPECT_EQ(found.passes[k].set, clean.passes[k].set + 1);
        EXPECT_EQ(found.passes[k].pass.rise.jd, clean.passes[k].pass.rise.jd);
    }
}

TEST(TonightSearch, StopsWhenCancelled) {
    const std::vector<ElementSet> sets = sampleOfCatalog(1);
    const PassRequest request{35.6895, 139.6917, GD2JD2(2026, 8, 21, 18, 0, 0, 1), 0.5, 10};
    {
        SCOPED_TRACE("cancelled before it starts");
        TonightProgress progress;
        progress.cancel = true;
        const TonightResult found = searchTonight(sets, request, &progress);
        EXPECT_TRUE(found.cancelled);
        EXPECT_TRUE(found.passes.empty());
        EXPECT_EQ(progress.setsDone.load(), 0u);
    }
    {
        SCOPED_TRACE("cancelled while it runs");
        // One thread without the screen: seconds of work, so the cancel
        // comes long before the end.
        TonightProgress progress;
        TonightResult found;
        std::thread search([&] { found = searchTonight(sets, request, &progress, {1, false}); });
        while (progress.setsDone.load() == 0) std::this_thread::yield();
        progress.cancel = true;
        search.join();
        EXPECT_TRUE(found.cancelled);
        EXPECT_TRUE(found.passes.empty());
        EXPECT_LT(progress.setsDone.load(), sets.size());
    }
}

// Copies of a good set that SGP4 takes at their epoch but cannot place at the
// search's start: one dated over 50 years before it, one whose orbit had
// come down by then. They are counted by SGP4's reason, not searched.
TEST(TonightSearch, CountsTheSetsSgp4CannotPlaceAtTheStart) {
    const std::vector<ElementSet> good = sampleOfCatalog(64);
    const PassRequest request{35.6895, 139.6917, GD2JD2(2026, 8, 21, 18, 0, 0, 1), 0.5, 10};
    const TonightResult clean = searchTonight(good, request);
    ASSERT_FALSE(clean.passes.empty());
    EXPECT_TRUE(clean.unplaced.empty());
    EXPECT_EQ(clean.skipped(), 0u);

    ElementSet far = good[0];
    far.epochYear = 1975;
    // A low orbit with much drag, dated two and a half days before the start.
    ElementSet fallen = good[0];
    fallen.meanMotion = 15.5;
    fallen.eccentricity = 0.0007;
    fallen.bstar = 0.3;
    fallen.epochYear = 2026;
    fallen.epochDayOfYear = 231;
    std::vector<ElementSet> mixed = withRefusedSets(good);
    mixed.insert(mixed.begin(), {far, fallen});
    for (const TonightOptions& options : {TonightOptions{1, false}, TonightOptions{}}) {
        SCOPED_TRACE(options.screen ? "screened" : "unscreened");
        const TonightResult found = searchTonight(mixed, request, nullptr, options);
        EXPECT_EQ(found.refused, 2u);
        EXPECT_EQ(found.unplaced, (std::map<Sgp4Error, std::size_t>{{Sgp4Error::Decayed, 1}, {Sgp4Error::FarFromEpoch, 1}}));
        EXPECT_EQ(found.skipped(), 4u);
        ASSERT_EQ(found.passes.size(), clean.passes.size());
        for (std::size_t k = 0; k < found.passes.size(); ++k) EXPECT_EQ(found.passes[k].set, clean.passes[k].set + 3);
    }
}

}  // namespace
}  // namespace velmora
