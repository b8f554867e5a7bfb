#include "passes/DarkNight.h"

#include <algorithm>
#include <cmath>

#include "orbit/ApparentSun.h"
#include "orbit/Kepler.h"
#include "passes/PassFinder.h"

namespace velmora {

namespace {

constexpr double kSecPerDay = 86400;
// The Sun is sampled this often (s). In half of it the Earth turns 0.1253 deg
// and the Sun moves 0.0004 deg along the ecliptic: kSunDirectionErrorDeg.
constexpr double kSampleSec = 60;
// How much (deg) the Sun's elevation can change in half a sample, with its
// parallax (0.0025 deg) on top: a moment with the Sun at -6 deg lies within
// half a sample of one whose sample shows it below -6 deg + this.
constexpr double kElevationSlackDeg = 0.2;
constexpr double kAstronomicalUnitKm = 149597870.7;  // IAU 2012

double angleDeg(const Vec3& a, const Vec3& b) {
    return std::acos(std::clamp(dot(a, b), -1.0, 1.0)) * kRadToDeg;
}

}  // namespace

DarkNight::DarkNight(const LandmarkHorizon& landmark, double startJd, double endJd)
    : landmark_(landmark), startJd_(startJd), endJd_(std::max(startJd, endJd)) {
    // A span that is not a number (no date given) gets a single sample.
    const double spanSec = std::max(0.0, (endJd_ - startJd_) * kSecPerDay);
    const int samples = static_cast<int>(std::ceil(spanSec / kSampleSec)) + 1;
    const Vec3 landmarkDirection = unitOrZero(landmark.position());
    const double halfSampleJd = kSampleSec / 2 / kSecPerDay;
    bool darkBefore = false;
    for (int k = 0; k < samples; ++k) {
        const double jd = startJd_ + k * kSampleSec / kSecPerDay;
        const GeoPoint below = subsolarPoint(jd);
        const double lat = below.lat * kDegToRad, lon = below.lon * kDegToRad;
        const Vec3 sun{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
        sunSamples_.push_back(sun);
        const bool dark = landmark.elevation(kAstronomicalUnitKm * sun) <= kDarkSkySunElevation + kElevationSlackDeg;
        if (dark) {
            const double until = std::min(endJd_, jd + halfSampleJd);
            if (darkBefore) {
                darkSpans_.back().toJd = until;
            } else {
                darkSpans_.push_back({std::max(startJd_, jd - halfSampleJd), until});
            }
            widestAntiSunAngle_ = std::max(widestAntiSunAngle_, angleDeg(landmarkDirection, -1 * sun));
        }
        darkBefore = dark;
    }
    if (!darkSpans_.empty()) widestAntiSunAngle_ += kSunDirectionErrorDeg;
}

Vec3 DarkNight::sunDirection(double jd) const {
    const double k = std::round((jd - startJd_) * kSecPerDay / kSampleSec);
    const double last = static_cast<double>(sunSamples_.size() - 1);
    return sunSamples_[static_cast<std::size_t>(std::clamp(k, 0.0, last))];
}

}  // namespace velmora
