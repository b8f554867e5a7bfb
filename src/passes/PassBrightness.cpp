/*
 * Estimates how bright a satellite looks from the landmark, as an offset in magnitudes to add to
 * its standard magnitude; smaller is brighter. The offset at one moment sums distance, phase and
 * extinction, and a coarse scan of a pass's visible span followed by a golden-section search finds
 * the lowest. Infinity marks a moment with no usable offset, so it never beats a finite one.
 * Shadow and daylight are not tested here: the span handed in has to settle them.
 */
#include "passes/PassBrightness.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "passes/GoldenSection.h"

namespace velmora {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180;
constexpr double kSecPerDay = 86400;
constexpr double kInfinitelyFaint = std::numeric_limits<double>::infinity();
// Extinction per air mass above the zenith's (magnitudes), a clear sky's.
constexpr double kExtinctionPerAirMass = 0.2;
// The brightest moment is sampled at most this far apart (s) and at least
// this many times, then refined to kRefineSec: the magnitude of a low orbit
// changes by well under 0.01 a second near its brightest.
constexpr double kSampleSec = 10;
constexpr int kMaxSamples = 120;
constexpr double kRefineSec = 0.5;

}  // namespace

double airMass(double elevationDeg) {
    // Below about -6.08 deg the power would have a negative base and give NaN; held at 0 the
    // result stays near 38.
    const double h = std::max(elevationDeg, 0.0);
    return 1 / (std::sin(h * kDegToRad) + 0.50572 * std::pow(h + 6.07995, -1.6364));
}

// Falls from 1 at full phase through 1/pi at 90 deg (1.24 magnitudes fainter) to 0 with the Sun
// right behind.
double diffuseSpherePhase(double phaseRad) {
    const double p = std::clamp(phaseRad, 0.0, kPi);
    return (std::sin(p) + (kPi - p) * std::cos(p)) / kPi;
}

double magnitudeOffset(const Vec3& satellite, const Vec3& sun, const LandmarkHorizon& landmark) {
    const Vec3 toLandmark = landmark.position() - satellite;
    const Vec3 toSun = sun - satellite;
    const double rangeKm = length(toLandmark);
    const double cosPhase = dot(toLandmark, toSun) / (rangeKm * length(toSun));
    const double phase = std::acos(std::clamp(cosPhase, -1.0, 1.0));
    const double f = diffuseSpherePhase(phase);
    // Negated comparisons also catch the NaN phase of a satellite at zero range.
    if (!(f > 0) || !(rangeKm > 0)) return kInfinitelyFaint;
    return 5 * std::log10(rangeKm / 1000) - 2.5 * std::log10(f) +
           kExtinctionPerAirMass * (airMass(landmark.elevation(satellite)) - 1);
}

std::optional<double> brightestOffset(const PassSky& sky, const LandmarkHorizon& landmark, double fromJd,
                                      double toJd) {
    auto offsetAt = [&](double jd) {
        const std::optional<Vec3> at = sky.satelliteAt(jd);
        return at ? magnitudeOffset(*at, sky.sunAt(jd), landmark) : kInfinitelyFaint;
    };
    const double spanSec = std::max(0.0, (toJd - fromJd) * kSecPerDay);
    // A 95 s span gets 10 steps of 9.5 s; past 1200 s the cap wins, so 1800 s is sampled every 15
    // s.
    const int steps = std::clamp(static_cast<int>(std::ceil(spanSec / kSampleSec)), 1, kMaxSamples);
    const double stepJd = (toJd - fromJd) / steps;
    double bestJd = fromJd, best = offsetAt(fromJd);
    for (int k = 1; k <= steps; ++k) {
        const double jd = k == steps ? toJd : fromJd + k * stepJd;
        const double offset = offsetAt(jd);
        if (offset < best) {
            best = offset;
            bestJd = jd;
        }
    }
    if (best == kInfinitelyFaint) return std::nullopt;
    // Refined around the best sample, within the span.
    const GoldenMinimum refined = goldenSectionMinimum(offsetAt, std::max(fromJd, bestJd - stepJd),
                                                       std::min(toJd, bestJd + stepJd), kRefineSec / kSecPerDay);
    // The search evaluates only interior points, so a minimum at an end of the span may survive
    // only in the sample.
    return std::min(best, refined.value);
}

double tenthOfMagnitude(double magnitude) { return std::round(magnitude * 10) / 10; }

std::optional<double> passMagnitude(const PassSky& sky, const LandmarkHorizon& landmark, const Pass& pass,
                                    std::optional<double> standardMagnitude) {
    if (!pass.visible || !standardMagnitude) return std::nullopt;
    const std::optional<double> offset = brightestOffset(sky, landmark, pass.visible->fromJd, pass.visible->toJd);
    if (!offset) return std::nullopt;
    return tenthOfMagnitude(*standardMagnitude + *offset);
}

// Takes the satellite as overhead at full phase without extinction: 800 km beyond the landmark's
// radius gives -0.48.
double offsetBound(double satelliteRadiusKm, const LandmarkHorizon& landmark) {
    const double nearestKm = satelliteRadiusKm - length(landmark.position());
    // Minus infinity keeps a comparison with this bound from ruling the satellite out.
    if (!(nearestKm > 0)) return -kInfinitelyFaint;
    return 5 * std::log10(nearestKm / 1000);
}

}  // namespace velmora
