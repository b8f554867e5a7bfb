// The brightness estimate: its parts against values worked by hand, the
// best case of satellites with no standard magnitude, and the far orbits a
// brightness limit rules out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FixtureText.h"
#include "catalog/CatalogLoader.h"
#include "catalog/SatelliteSearch.h"
#include "passes/PassBrightness.h"
#include "passes/TonightSearch.h"

namespace velmora {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(PassBrightness, AirMassAndPhaseLawAtTheirKnownPoints) {
    // Kasten & Young (1989): 1 at the zenith (to 3e-4); at the horizon
    // 1 / (0.50572 * 6.07995^-1.6364) = 37.92.
    EXPECT_NEAR(airMass(90), 1.0, 3e-4);
    EXPECT_NEAR(airMass(0), 37.92, 0.01);
    EXPECT_NEAR(airMass(30), 1.9942, 0.001);  // about 1 / sin 30 deg
    EXPECT_EQ(airMass(-3), airMass(0));
    // The diffuse sphere: full, half and new phase.
    EXPECT_DOUBLE_EQ(diffuseSpherePhase(0), 1.0);
    EXPECT_NEAR(diffuseSpherePhase(kPi / 2), 1 / kPi, 1e-12);
    EXPECT_NEAR(diffuseSpherePhase(kPi), 0.0, 1e-12);
}

// A satellite straight above the landmark; the Sun far along a chosen
// direction from the satellite.
struct Geometry {
    const char* name;
    double heightKm;
    Vec3 sunFromSatellite;  // direction, in the landmark's up/north frame below
    double offset;          // m - M, worked by hand
};

TEST(PassBrightness, OffsetAddsRangePhaseAndAirMass) {
    const LandmarkHorizon landmark(35, 137);
    const Vec3 up = unitOrZero(landmark.position());
    const Vec3 side = unitOrZero(Vec3{-up.z, 0, up.x});  // horizontal, perpendicular to up
    const double zenithExtinction = 0.2 * (airMass(90) - 1);
    // 5 log10(2) = 1.50515; -2.5 log10(1 / pi) = 1.24288.
    const Geometry cases[] = {
        {"full phase at 1,000 km", 1000, -1 * up, 0 + zenithExtinction},
        {"full phase at 2,000 km", 2000, -1 * up, 1.50515 + zenithExtinction},
        {"half phase at 1,000 km", 1000, side, 1.24288 + zenithExtinction},
    };
    for (const Geometry& c : cases) {
        SCOPED_TRACE(c.name);
        // Not exactly overhead, since the ellipsoid's normal leans from the
        // geocentric direction; close enough for the air mass to stay 1.
        const Vec3 satellite = landmark.position() + c.heightKm * up;
        const Vec3 sun = satellite + 1.496e8 * c.sunFromSatellite;
        EXPECT_NEAR(magnitudeOffset(satellite, sun, landmark), c.offset, 0.002);
    }
    // The lit side turned away: far too faint to see.
    const Vec3 satellite = landmark.position() + 1000 * up;
    EXPECT_GT(magnitudeOffset(satellite, satellite + 1.496e8 * up, landmark), 15);
}

TEST(PassBrightness, MagnitudesAreGivenToATenth) {
    EXPECT_DOUBLE_EQ(tenthOfMagnitude(-2.74), -2.7);
    EXPECT_DOUBLE_EQ(tenthOfMagnitude(3.96), 4.0);
    EXPECT_DOUBLE_EQ(tenthOfMagnitude(0.05), 0.1);
}

// The reference passes' sets, with a list that knows only some of them.
struct Night {
    std::vector<ElementSet> sets;
    double lat = 0, lon = 0, startJd = 0;
};

Night tokyoNight() {
    Night night;
    for (const std::vector<std::string>& f : fixtureRows("reference_magnitudes.txt")) {
        if (f[0] == "tle") night.sets.push_back(fixtureElementSet(f));
        if (f[0] == "landmark" && f[1] == "tokyo") {
            night.lat = std::stod(f[2]);
            night.lon = std::stod(f[3]);
            night.startJd = jdOfJstText(f[4]);
        }
    }
    return night;
}

TEST(PassBrightness, UnknownSatellitesAreCountedOrJudgedByTheBrightestOfTheList) {
    const Night night = tokyoNight();
    ASSERT_FALSE(night.sets.empty());
    const PassRequest request{night.lat, night.lon, night.startJd, 0.5, 10};
    // The ISS (25544) as it is, and a list without it whose brightest entry
    // is the ISS's own -2.0: its best case is then its real brightness.
    const StandardMagnitudes withIss = StandardMagnitudes::parse(
        "25544                            -2.0\n20580                             1.5\n");
    const StandardMagnitudes withoutIss = StandardMagnitudes::parse(
        "99998                            -2.0\n20580                             1.5\n");
    auto search = [&](const StandardMagnitudes& list, std::optional<double> limit, bool unknowns) {
        TonightOptions options;
        options.magnitudes = &list;
        options.magnitudeLimit = limit;
        options.unknownMagnitudes = unknowns;
        return searchTonight(night.sets, request, nullptr, options);
    };
    auto issPasses = [&](const TonightResult& r) {
        std::vector<const TonightPass*> out;
        for (const TonightPass& p : r.passes) {
            if (night.sets[p.set].catalogNumber == "25544") out.push_back(&p);
        }
        return out;
    };
    const TonightResult known = search(withIss, 4.0, false);
    const std::vector<const TonightPass*> bright = issPasses(known);
    ASSERT_FALSE(bright.empty()) << "the ISS is bright over Tokyo that night";

    const TonightResult everything = search(withoutIss, std::nullopt, false);
    const TonightResult leftOut = search(withoutIss, 4.0, false);
    EXPECT_TRUE(issPasses(leftOut).empty());
    EXPECT_GE(leftOut.unknown, issPasses(everything).size());
    EXPECT_EQ(leftOut.passes.size() + leftOut.fainter + leftOut.unknown, everything.passes.size());

    const TonightResult reachingTheLimit = search(withoutIss, 4.0, true);
    const std::vector<const TonightPass*> bestCase = issPasses(reachingTheLimit);
    ASSERT_EQ(bestCase.size(), bright.size());
    for (std::size_t k = 0; k < bright.size(); ++k) {
        EXPECT_EQ(bestCase[k]->visibleStart.jd, bright[k]->visibleStart.jd);
        EXPECT_FALSE(bestCase[k]->magnitude.has_value()) << "an unknown brightness is shown as unknown";
    }
    // With no limit every visible pass is listed, unknown ones without a
    // brightness.
    for (const TonightPass& p : everything.passes) {
        EXPECT_EQ(p.magnitude.has_value(), withoutIss.of(night.sets[p.set].catalogNumber).has_value());
    }
}

// Geostationary and quasi-zenith orbits (under 1.2 revolutions a day) of the
// complete file over Nagoya on a December evening: visible passes, none of
// which can reach magnitude 4 even at the best case.
TEST(PassBrightness, NoGeostationaryOrQuasiZenithPassReachesMagnitudeFour) {
    auto catalog = std::make_unique<ElementCatalog>();
    ASSERT_TRUE(loadCatalogFile(*catalog, VELMORA_COMPLETE_TLE).ok());
    std::vector<ElementSet> far;
    for (const ElementSet& set : listedEntries(*catalog)) {
        if (set.meanMotion < 1.2) far.push_back(set);
    }
    ASSERT_GT(far.size(), 500u);
    auto read = readStandardMagnitudes(VELMORA_STDMAG);
    ASSERT_TRUE(read.ok());
    const StandardMagnitudes& shipped = read.value();
    const PassRequest request{35.18, 136.91, jdOfJstText("2026/12/18 18:00:00"), 0.5, 10};
    TonightOptions options;
    options.magnitudes = &shipped;
    const TonightResult all = searchTonight(far, request, nullptr, options);
    // Those that stay above 10 deg all night have no pass; the drifting and
    // inclined ones rise and set, the quasi-zenith ones among them.
    ASSERT_GT(all.passes.size(), 20u);
    EXPECT_TRUE(std::any_of(all.passes.begin(), all.passes.end(), [&](const TonightPass& p) {
        return far[p.set].name.find("QZS") != std::string::npos;
    }));
    options.magnitudeLimit = 4.0;
    options.unknownMagnitudes = true;
    const TonightResult bright = searchTonight(far, request, nullptr, options);
    EXPECT_TRUE(bright.passes.empty());
    EXPECT_EQ(bright.fainter, all.passes.size());
}

}  // namespace
}  // namespace velmora
