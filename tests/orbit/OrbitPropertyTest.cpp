// Properties the orbit maths must keep for any input in range, checked over
// generated inputs rather than worked examples:
// - Kepler's equation E - e sin E = M holds for the solver's E;
// - along a propagated two-body orbit, vis-viva (v^2 = mu (2/r - 1/a)) and the
//   angular momentum (r v cos(flight-path angle) = sqrt(mu p)) hold;
// - latitude and longitude survive the way to a vector and back;
// - a target straight above the observer is at zenith angle 0.
// The element sets come from a fixed-seed generator, so every run checks the
// same sets and a failure names its set.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "OrbitFixture.h"
#include "orbit/Azimuth.h"
#include "orbit/Constants.h"
#include "orbit/Geographic.h"
#include "orbit/Kepler.h"
#include "orbit/Propagation.h"
#include "orbit/SunEarth.h"
#include "orbit/Turns.h"

namespace velmora {
namespace {


// The angle a - b brought into -180..180 (deg).
double wrapDegrees(double d) { return std::remainder(d, 360.0); }

TEST(OrbitProperties, KeplerResidualForEveryEccentricityBelowOne) {
    // Residual of E - e sin E - M in radians, after bringing it into -pi..pi.
    for (int ePercent = 0; ePercent <= 99; ++ePercent) {
        const double e = ePercent / 100.0;
        for (double M0 = 0; M0 < 360; M0 += 0.25) {
            double M = M0;
            const double E = M2E_set(M, e) * kDegToRad;
            const double residual = std::remainder(E - e * std::sin(E) - M0 * kDegToRad, 2 * kPi);
            ASSERT_LT(std::fabs(residual), 1e-10) << "e " << e << ", M " << M0 << " deg";
        }
    }
}

struct GeneratedSet {
    double a, e, incl, raan, argPerigee, meanAnomaly;
    std::string describe() const {
        std::ostringstream out;
        out << "a " << a << " km, e " << e << ", i " << incl << ", node " << raan << ", perigee "
            << argPerigee << ", M " << meanAnomaly;
        return out.str();
    }
};

// Orbits from low Earth orbit to beyond geostationary whose perigee stays at
// least 100 km above the surface, in every orientation.
std::vector<GeneratedSet> generatedSets(int count) {
    std::mt19937 random(20260821);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<GeneratedSet> sets;
    for (int k = 0; k < count; ++k) {
        GeneratedSet s{};
        s.a = 6600 + unit(random) * 40000;
        const double maxE = 1 - 6478 / s.a;
        s.e = std::min(0.99, unit(random) * maxE);
        s.incl = unit(random) * 180;
        s.raan = unit(random) * 360;
        s.argPerigee = unit(random) * 360;
        s.meanAnomaly = unit(random) * 360;
        sets.push_back(s);
    }
    return sets;
}

// Display-frame position (km) of slot 1 at the Julian date jd.
Vec3 positionAt(ProgramState& state, double jd) {
    state.NowJD = jd;
    earthAndSun(state);
    propagateSlot(state, 0);
    propagateSlot(state, 1);
    const TrackedBody& s = state.TrackSlot[1];
    return {s.posX, s.posY, s.posZ};
}

double norm(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

TEST(OrbitProperties, VisVivaAndAngularMomentumAlongTheOrbit) {
    for (const GeneratedSet& g : generatedSets(200)) {
        ProgramState state = testing::trackingState();
        // The program's own mu (km^3/s^2): the physics must hold with it.
        const double mu = kGravParam / (kSolarDaySec * kSolarDaySec);
        state.TrackedCount = 1;
        state.TrackSlot[0].epochJD = kEquinoxJD;
        TrackedBody& s = state.TrackSlot[1];
        s.name = "GENERATED";
        s.epochJD = kEquinoxJD;
        s.meanMotion = testing::meanMotionForRadius(g.a);
        s.eccentricity = g.e;
        s.inclination = g.incl;
        s.raan = g.raan;
        s.argPerigee = g.argPerigee;
        s.meanAnomaly = g.meanAnomaly;
        const double periodDays = 1 / s.meanMotion;
        for (int step = 0; step <= 36; ++step) {
            const double jd = kEquinoxJD + periodDays * step / 36.0;
            // The velocity from the positions themselves (central difference
            // over 0.2 s), so the check covers the whole way to the position.
            const double dtDays = 1e-6 / s.meanMotion;
            const Vec3 before = positionAt(state, jd - dtDays);
            const Vec3 after = positionAt(state, jd + dtDays);
            const Vec3 r = positionAt(state, jd);
            const double dtSec = 2 * dtDays * kSolarDaySec;
            const Vec3 v{(after.x - before.x) / dtSec, (after.y - before.y) / dtSec, (after.z - before.z) / dtSec};
            const std::string at = g.describe() + ", step " + std::to_string(step);

            // The stored state against itself (exact within rounding).
            ASSERT_NEAR(norm(r), s.radius, 1e-9 * s.radius) << at;
            ASSERT_NEAR(s.radius, s.semiMajorAxis * (1 - g.e * std::cos(s.eccentricAnomaly * kDegToRad)),
                        1e-9 * s.radius) << at;
            const double visViva = mu * (2 / s.radius - 1 / s.semiMajorAxis);
            ASSERT_NEAR(s.speed * s.speed, visViva, 1e-9 * visViva) << at;
            const double h = std::sqrt(mu * s.semiLatusRectum);
            ASSERT_NEAR(s.radius * s.speed * std::cos(s.flightPathAngle * kDegToRad), h, 1e-6 * h) << at;

            // The motion of the position. The node and perigee drift
            // (secular J2, a few degrees a day) moves it a little off the
            // plain Kepler orbit, well within 1 %.
            ASSERT_NEAR(norm(v), s.speed, 0.01 * s.speed) << at;
            ASSERT_NEAR(norm(v) * norm(v), visViva, 0.02 * visViva) << at;
            ASSERT_NEAR(norm(cross(r, v)), h, 0.01 * h) << at;
        }
    }
}

TEST(OrbitProperties, GeographicRoundTrip) {
    for (double lat = -89.75; lat < 90; lat += 0.5) {
        for (double lon = -179.5; lon <= 180; lon += 0.5) {
            for (double distance : {1.0, 6378.0, 42164.0}) {
                const GeoPoint back = LAT_LON_3D(surfacePoint(lat, lon, distance));
                ASSERT_NEAR(back.lat, lat, 1e-9) << lat << ", " << lon << ", " << distance << " km";
                ASSERT_NEAR(wrapDegrees(back.lon - lon), 0, 1e-9) << lat << ", " << lon << ", " << distance << " km";
                ASSERT_GE(back.lon, -180) << lat << ", " << lon;
                ASSERT_LE(back.lon, 180) << lat << ", " << lon;
            }
        }
    }
}

TEST(OrbitProperties, StraightOverheadIsZenithZero) {
    for (double lat = -90; lat <= 90; lat += 2.5) {
        for (double lon = -180; lon < 180; lon += 5) {
            for (double height : {0.5, 400.0, 35786.0}) {
                const SightLine s = view_azimuth(surfacePoint(lat, lon, 6378), surfacePoint(lat, lon, 6378 + height));
                ASSERT_NEAR(s.angle, 0, 1e-5) << lat << ", " << lon << ", " << height << " km";
                ASSERT_TRUE(s.azimuth) << lat << ", " << lon << ", " << height << " km";
            }
        }
    }
}

}  // namespace
}  // namespace velmora
