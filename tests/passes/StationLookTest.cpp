// Pointing and Doppler numbers against python3-sgp4's (reference_doppler.txt,
// made by gen_doppler.py, which takes the range rate from the change of the
// distance rather than from SGP4's velocity).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "orbit/AccurateModel.h"
#include "FixtureText.h"
#include "passes/StationLook.h"

namespace velmora {
namespace {

double azimuthGap(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

TEST(stationLook, MatchesTheReferenceToAMetrePerSecond) {
    const auto rows = fixtureRows("reference_doppler.txt");
    std::map<std::string, Sgp4> propagators;
    std::optional<LandmarkHorizon> landmark;
    double downlink = 0, uplink = 0;
    int looks = 0;
    for (const auto& f : rows) {
        if (f[0] == "tle") {
            propagators.emplace(f[1], *Sgp4::create(sgp4ElementsOf(fixtureElementSet(f))).propagator);
        } else if (f[0] == "landmark") {
            landmark.emplace(std::stod(f[1]), std::stod(f[2]));
            downlink = std::stod(f[3]);
            uplink = std::stod(f[4]);
        } else if (f[0] == "look") {
            ASSERT_TRUE(landmark);
            SCOPED_TRACE(f[1] + " at JD " + f[2]);
            const std::optional<StationLook> look = stationLook(propagators.at(f[1]), *landmark, std::stod(f[2]));
            ASSERT_TRUE(look);
            // The fixture's JD has 9 decimals (86 us): 0.7 m along the orbit.
            EXPECT_LT(azimuthGap(look->azimuth, std::stod(f[3])), 0.01);
            EXPECT_NEAR(look->elevation, std::stod(f[4]), 0.01);
            EXPECT_NEAR(look->rangeKm, std::stod(f[5]), 0.002);
            EXPECT_NEAR(look->rangeRateKmPerSec, std::stod(f[6]), 0.001);
            // 1 m/s is 1.5 Hz at 437.8 MHz.
            EXPECT_LE(std::llabs(downlinkHz(downlink, look->rangeRateKmPerSec) - std::stoll(f[7])), 2);
            EXPECT_LE(std::llabs(uplinkHz(uplink, look->rangeRateKmPerSec) - std::stoll(f[8])), 1);
            ++looks;
        }
    }
    EXPECT_GT(looks, 0);
}

TEST(stationLook, DopplerSignsAndRounding) {
    // Approaching at 7 km/s: the downlink is heard higher, the uplink must be
    // sent lower. 437.8 MHz * 7 / 299792.458 = 10222.464 Hz.
    EXPECT_EQ(downlinkHz(437.8e6, -7), 437810222);
    EXPECT_EQ(uplinkHz(437.8e6, -7), 437789778);
    EXPECT_EQ(downlinkHz(437.8e6, 7), 437789778);
    EXPECT_EQ(uplinkHz(145.99e6, 0), 145990000);
}

}  // namespace
}  // namespace velmora
