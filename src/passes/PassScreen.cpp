#include "passes/PassScreen.h"

#include <algorithm>
#include <cmath>

#include "orbit/Kepler.h"
#include "orbit/Sidereal.h"
#include "passes/EarthFixedSatellite.h"

namespace velmora {

namespace {

constexpr double kSecPerDay = 86400;
// The sphere the Earth's shadow is cast by (EarthShadow.h), km.
constexpr double kShadowRadiusKm = 6378.137;
// The Sun's least distance (perihelion, 0.983 AU), km: the line from a
// satellite r km out to the Sun turns at most asin(r / this) from the line
// from the Earth's centre.
constexpr double kNearestSunKm = 1.47e8;
// The Earth's turn and the Sun's yearly motion, deg/s.
constexpr double kEarthTurnDegPerSec = kEarthRotationRadPerSec * kRadToDeg;
constexpr double kSunYearlyDegPerSec = 360.0 / 365.2422 / kSecPerDay;
// Slack for SGP4's short-period terms and a day and a half of drag on the
// osculating orbit of two states: radii (km, and a part of the semi-major
// axis), the angular momentum (a part) and the inclination (deg).
constexpr double kRadiusSlackKm = 20;
constexpr double kRadiusSlackPart = 0.002;
constexpr double kMomentumSlackPart = 0.02;
constexpr double kInclinationSlackDeg = 0.1;
// Rounding slack of every angle compared, deg.
constexpr double kAngleSlackDeg = 0.05;
// A position missing both conditions by less than this (deg) counts as
// possibly visible, so that the leaps never shrink toward nothing.
constexpr double kLeapFloorDeg = 0.25;
// Least step (s) when walking to the edges of the cap.
constexpr double kCapStepFloorSec = 10;

double angleDeg(const Vec3& a, const Vec3& b) {
    return std::acos(std::clamp(dot(a, b), -1.0, 1.0)) * kRadToDeg;
}

// The orbit's extremes over the night, from the osculating orbits at its
// start and end.
struct OrbitBounds {
    double maxRadius = 0;      // km from the Earth's centre
    double maxRateDeg = 0;     // deg/s, the turn of the satellite's direction
    double maxLatitude = 0;    // deg, north or south
};

struct Osculating {
    double perigee = 0;   // km
    double apogee = 0;    // km
    double momentum = 0;  // km^2/s
    double latitudeReach = 0;  // deg: the inclination, or 180 less it
};

std::optional<Osculating> osculating(const Sgp4State& state) {
    const TemeVector& r = state.position;
    const TemeVector& v = state.velocity;
    const double hx = r.y * v.z - r.z * v.y, hy = r.z * v.x - r.x * v.z, hz = r.x * v.y - r.y * v.x;
    const double h = std::sqrt(hx * hx + hy * hy + hz * hz);
    const double radius = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    const double energy = 0.5 * (v.x * v.x + v.y * v.y + v.z * v.z) - kWgs72Mu / radius;
    if (!(energy < 0) || !(h > 0)) return std::nullopt;
    const double a = -kWgs72Mu / (2 * energy);
    const double e = std::sqrt(std::max(0.0, 1 - h * h / (kWgs72Mu * a)));
    const double inclination = std::acos(std::clamp(hz / h, -1.0, 1.0)) * kRadToDeg;
    const double slack = kRadiusSlackKm + kRadiusSlackPart * a;
    return Osculating{a * (1 - e) - slack, a * (1 + e) + slack, h, std::min(inclination, 180 - inclination)};
}

class Screen {
public:
    Screen(const Sgp4& sgp4, const DarkNight& night, double minElevation)
        : sgp4_(sgp4), night_(night), minElevation_(minElevation),
          landmarkDirection_(unitOrZero(night.landmark().position())) {}

    std::optional<std::vector<TimeSpan>> run() {
        const std::optional<OrbitBounds> orbit = bounds();
        if (!orbit) return std::nullopt;
        setAngles(*orbit);
        std::vector<TimeSpan> windows;
        if (!reachesMinimumElevation(*orbit)) return windows;
        if (sunlitInTheDark() && !scanDarkSpans(windows)) return std::nullopt;
        if (!probeEnd(windows)) return std::nullopt;
        return windows;
    }

private:
    std::optional<OrbitBounds> bounds() const {
        const Sgp4State first = sgp4_.atJulianDate(night_.startJd());
        const Sgp4State last = sgp4_.atJulianDate(night_.endJd());
        if (!first.ok() || !last.ok()) return std::nullopt;
        const std::optional<Osculating> a = osculating(first), b = osculating(last);
        if (!a || !b) return std::nullopt;
        const double perigee = std::min(a->perigee, b->perigee);
        if (!(perigee > 0)) return std::nullopt;
        OrbitBounds out;
        out.maxRadius = std::max(a->apogee, b->apogee);
        const double momentum = std::max(a->momentum, b->momentum) * (1 + kMomentumSlackPart);
        // The direction turns at h / r^2 in space; seen from the Earth it
        // turns by the Earth's rate more, and the Sun's direction moves too.
        out.maxRateDeg = momentum / (perigee * perigee) * kRadToDeg + 2 * kEarthTurnDegPerSec + kSunYearlyDegPerSec;
        out.maxLatitude = std::max(a->latitudeReach, b->latitudeReach) + kInclinationSlackDeg;
        return out;
    }

    // The cap's radius and the least angle from the anti-Sun direction at
    // which the satellite can be in sunlight.
    void setAngles(const OrbitBounds& orbit) {
        const Vec3& at = night_.landmark().position();
        const double landmarkRadius = length(at);
        const double geocentricLatitude = std::asin(std::clamp(at.y / landmarkRadius, -1.0, 1.0)) * kRadToDeg;
        landmarkLatitude_ = std::fabs(geocentricLatitude);
        // Elevations are measured from the ellipsoid's normal, which leans
        // from the direction from the Earth's centre by the difference of
        // the geodetic and the geocentric latitude.
        const double lean = std::fabs(night_.landmark().latitude() - geocentricLatitude);
        const double e = (minElevation_ - lean - kAngleSlackDeg) * kDegToRad;
        const double ratio = landmarkRadius * std::cos(e) / orbit.maxRadius;
        capRadius_ = ratio >= 1 ? -1 : (std::acos(ratio) - e) * kRadToDeg + kAngleSlackDeg;
        shadowAngle_ = std::asin(std::min(1.0, kShadowRadiusKm / orbit.maxRadius)) * kRadToDeg -
                       std::asin(std::min(1.0, orbit.maxRadius / kNearestSunKm)) * kRadToDeg - kAngleSlackDeg -
                       kSunDirectionErrorDeg;
        rateDeg_ = orbit.maxRateDeg;
    }

    // The satellite comes no further from the equator than its inclination.
    bool reachesMinimumElevation(const OrbitBounds& orbit) const {
        return capRadius_ >= 0 && landmarkLatitude_ - orbit.maxLatitude <= capRadius_;
    }

    // Within the cap the satellite is at most the cap's radius from the
    // landmark's direction, so never further from the anti-Sun direction
    // than the landmark's widest angle from it plus that radius.
    bool sunlitInTheDark() const {
        return !night_.darkSpans().empty() && night_.widestAntiSunAngle() + capRadius_ >= shadowAngle_;
    }

    // Unit vector of the satellite from the Earth's centre, Earth-fixed.
    std::optional<Vec3> direction(double jd) {
        const std::optional<Vec3> at = earthFixedSatellite(sgp4_, jd);
        if (!at) return std::nullopt;
        return unitOrZero(*at);
    }

    // How far (deg) the satellite is outside the cap: > 0 is below the
    // minimum elevation.
    std::optional<double> outsideCap(double jd) {
        const std::optional<Vec3> d = direction(jd);
        if (!d) return std::nullopt;
        return angleDeg(*d, landmarkDirection_) - capRadius_;
    }

    double jdAfter(double jd, double angleDeg) const { return jd + angleDeg / rateDeg_ / kSecPerDay; }

    // Leaps through each dark span; where the satellite may be both in the
    // cap and in sunlight, the window around that moment is kept.
    bool scanDarkSpans(std::vector<TimeSpan>& windows) {
        for (const TimeSpan& dark : night_.darkSpans()) {
            double jd = std::max(dark.fromJd, searchedTo(windows));
            while (jd <= dark.toJd) {
                const std::optional<Vec3> d = direction(jd);
                if (!d) return false;
                const double outside = angleDeg(*d, landmarkDirection_) - capRadius_;
                const double shaded = shadowAngle_ - angleDeg(*d, -1 * night_.sunDirection(jd));
                const double miss = std::max(outside, shaded);
                if (miss > kLeapFloorDeg) {
                    jd = jdAfter(jd, miss);
                    continue;
                }
                const std::optional<TimeSpan> window = capAround(jd, searchedTo(windows));
                if (!window) return false;
                windows.push_back(*window);
                if (window->toJd >= night_.endJd()) return true;
                jd = window->toJd;
            }
        }
        return true;
    }

    // A pass up at the end of the night may turn visible after it.
    bool probeEnd(std::vector<TimeSpan>& windows) {
        const double end = night_.endJd();
        if (searchedTo(windows) >= end) return true;
        const std::optional<double> outside = outsideCap(end);
        if (!outside) return false;
        if (*outside > 0) return true;
        const std::optional<TimeSpan> window = capAround(end, searchedTo(windows));
        if (!window) return false;
        windows.push_back(*window);
        return true;
    }

    double searchedTo(const std::vector<TimeSpan>& windows) const {
        return windows.empty() ? night_.startJd() : windows.back().toJd;
    }

    // From a moment near the cap back and on to moments clear of it (by more
    // than the leap floor, so that the scan leaps on from there), no earlier
    // than `notBefore` and no later than the end of the night.
    std::optional<TimeSpan> capAround(double jd, double notBefore) {
        TimeSpan out{jd, jd};
        for (int way : {-1, 1}) {
            double& edge = way < 0 ? out.fromJd : out.toJd;
            const double limit = way < 0 ? notBefore : night_.endJd();
            std::optional<double> outside = outsideCap(edge);
            while (outside && *outside <= kLeapFloorDeg && edge != limit) {
                const double stepSec = std::max((kLeapFloorDeg - *outside) / rateDeg_, kCapStepFloorSec);
                edge = way < 0 ? std::max(limit, edge - stepSec / kSecPerDay) : std::min(limit, edge + stepSec / kSecPerDay);
                outside = outsideCap(edge);
            }
            if (!outside) return std::nullopt;
        }
        return out;
    }

    const Sgp4& sgp4_;
    const DarkNight& night_;
    const double minElevation_;
    const Vec3 landmarkDirection_;
    double landmarkLatitude_ = 0;  // deg, geocentric, north or south
    double capRadius_ = 0;         // deg; < 0: the orbit never rises so high
    double shadowAngle_ = 0;       // deg
    double rateDeg_ = 1;           // deg/s
};

}  // namespace

std::optional<std::vector<TimeSpan>> passWindows(const Sgp4& sgp4, const DarkNight& night, double minElevation) {
    return Screen(sgp4, night, minElevation).run();
}

}  // namespace velmora
