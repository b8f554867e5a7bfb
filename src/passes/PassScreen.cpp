#include "passes/PassScreen.h"

#include <algorithm>
#include <cmath>

#include "orbit/AccurateModel.h"
#include "orbit/Kepler.h"
#include "orbit/Sidereal.h"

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
// How fast an orbit's plane can turn in space, deg/s: ten times the J2
// regression of the node of the lowest orbit (1.2e-4 deg/s) with SGP4's
// short-period wobble of the plane on top; the Moon and the Sun turn high
// orbits far more slowly, and drag does not turn the plane.
constexpr double kPlaneTurnDegPerSec = 0.002;
// Slack for SGP4's short-period terms and a day and a half of drag on the
// osculating orbit of two states: radii (km, and a part of the semi-major
// axis), the angular momentum (a part) and the inclination (deg).
constexpr double kRadiusSlackKm = 20;
constexpr double kRadiusSlackPart = 0.002;
constexpr double kMomentumSlackPart = 0.02;
constexpr double kInclinationSlackDeg = 0.1;
// Rounding slack of every angle compared, deg.
constexpr double kAngleSlackDeg = 0.05;
// A position missing every condition by less than this (deg) counts as
// possibly visible, so that the leaps never shrink toward nothing.
constexpr double kLeapFloorDeg = 0.25;
// Least step (s) when walking to the edges of the cap: a window a minute
// longer costs the pass search at most a sample, a step costs a position.
constexpr double kCapStepFloorSec = 60;
// The leap along the orbit is taken only while the landmark stays within
// this angle (deg) of the orbit's plane, where the landmark's foot on the
// plane moves at most 1 / cos(this) = 2 times as fast as the plane turns
// under it.
constexpr double kNearPlaneDeg = 60;

double angleDeg(const Vec3& a, const Vec3& b) {
    return std::acos(std::clamp(dot(a, b), -1.0, 1.0)) * kRadToDeg;
}

TemeVector cross(const TemeVector& a, const TemeVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 cross(const Vec3& a, const Vec3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

double norm(const TemeVector& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The osculating orbit of one state, with slack.
struct Osculating {
    double perigee = 0;        // km from the Earth's centre
    double apogee = 0;         // km
    double momentum = 0;       // km^2/s
    double latitudeReach = 0;  // deg: the inclination, or 180 less it
};

std::optional<Osculating> osculating(const Sgp4State& state) {
    const TemeVector normal = cross(state.position, state.velocity);
    const double h = norm(normal);
    const double radius = norm(state.position);
    const double speed = norm(state.velocity);
    const double energy = 0.5 * speed * speed - kWgs72Mu / radius;
    if (!(energy < 0) || !(h > 0)) return std::nullopt;
    const double a = -kWgs72Mu / (2 * energy);
    const double e = std::sqrt(std::max(0.0, 1 - h * h / (kWgs72Mu * a)));
    const double inclination = std::acos(std::clamp(normal.z / h, -1.0, 1.0)) * kRadToDeg;
    const double slack = kRadiusSlackKm + kRadiusSlackPart * a;
    return Osculating{a * (1 - e) - slack, a * (1 + e) + slack, h, std::min(inclination, 180 - inclination)};
}

// The satellite at a moment, Earth-fixed: its direction from the Earth's
// centre and the normal of its orbit's plane (along r x v), unit vectors.
struct Sighting {
    Vec3 direction;
    Vec3 normal;
};

class Screen {
public:
    Screen(const Sgp4& sgp4, const DarkNight& night, double minElevation)
        : sgp4_(sgp4), night_(night), minElevation_(minElevation),
          landmarkDirection_(unitOrZero(night.landmark().position())) {}

    std::optional<std::vector<TimeSpan>> run() {
        if (!setBounds()) return std::nullopt;
        std::vector<TimeSpan> windows;
        if (!reachesMinimumElevation()) return windows;
        if (sunlitInTheDark() && !scanDarkSpans(windows)) return std::nullopt;
        if (!probeEnd(windows)) return std::nullopt;
        return windows;
    }

private:
    // The orbit's extremes over the night, from the osculating orbits at
    // its start and end, and what follows from them.
    bool setBounds() {
        const Sgp4State first = sgp4_.atJulianDate(night_.startJd());
        const Sgp4State last = sgp4_.atJulianDate(night_.endJd());
        if (!first.ok() || !last.ok()) return false;
        const std::optional<Osculating> a = osculating(first), b = osculating(last);
        if (!a || !b) return false;
        const double perigee = std::min(a->perigee, b->perigee);
        const double apogee = std::max(a->apogee, b->apogee);
        if (!(perigee > 0)) return false;
        maxLatitude_ = std::max(a->latitudeReach, b->latitudeReach) + kInclinationSlackDeg;
        // The direction turns about the plane's normal at h / r^2.
        fastestAlong_ = std::max(a->momentum, b->momentum) * (1 + kMomentumSlackPart) / (perigee * perigee) * kRadToDeg;
        slowestAlong_ = std::min(a->momentum, b->momentum) * (1 - kMomentumSlackPart) / (apogee * apogee) * kRadToDeg;
        // Seen from the turning Earth the direction turns by the Earth's
        // rate more, and the Sun's direction moves by as much again.
        turnRate_ = fastestAlong_ + 2 * kEarthTurnDegPerSec + kSunYearlyDegPerSec;
        setAngles(apogee);
        return true;
    }

    // The cap's radius and the least angle from the anti-Sun direction at
    // which the satellite can be in sunlight.
    void setAngles(double maxRadius) {
        const Vec3& at = night_.landmark().position();
        const double landmarkRadius = length(at);
        const double geocentricLatitude = std::asin(std::clamp(at.y / landmarkRadius, -1.0, 1.0)) * kRadToDeg;
        landmarkLatitude_ = std::fabs(geocentricLatitude);
        // Elevations are measured from the ellipsoid's normal, which leans
        // from the direction from the Earth's centre by the difference of
        // the geodetic and the geocentric latitude.
        const double lean = std::fabs(night_.landmark().latitude() - geocentricLatitude);
        const double e = (minElevation_ - lean - kAngleSlackDeg) * kDegToRad;
        const double ratio = landmarkRadius * std::cos(e) / maxRadius;
        capRadius_ = ratio >= 1 ? -1 : (std::acos(ratio) - e) * kRadToDeg + kAngleSlackDeg;
        shadowAngle_ = std::asin(std::min(1.0, kShadowRadiusKm / maxRadius)) * kRadToDeg -
                       std::asin(std::min(1.0, maxRadius / kNearestSunKm)) * kRadToDeg - kAngleSlackDeg -
                       kSunDirectionErrorDeg;
    }

    // The satellite comes no further from the equator than its inclination.
    bool reachesMinimumElevation() const {
        return capRadius_ >= 0 && landmarkLatitude_ - maxLatitude_ <= capRadius_;
    }

    // Within the cap the satellite is at most the cap's radius from the
    // landmark's direction, so never further from the anti-Sun direction
    // than the landmark's widest angle from it plus that radius.
    bool sunlitInTheDark() const {
        return !night_.darkSpans().empty() && night_.widestAntiSunAngle() + capRadius_ >= shadowAngle_;
    }

    std::optional<Sighting> sightingAt(double jd) const {
        const Sgp4State state = sgp4_.atJulianDate(jd);
        if (!state.ok() || !std::isfinite(norm(state.position) + norm(state.velocity))) return std::nullopt;
        // Both turned about the pole by the sidereal time, as temeToEarthFixed does.
        const double theta = greenwichMeanSidereal(jd);
        const double c = std::cos(theta), s = std::sin(theta);
        auto earthFixed = [c, s](const TemeVector& v) {
            return unitOrZero(programAxes({c * v.x + s * v.y, -s * v.x + c * v.y, v.z}));
        };
        return Sighting{earthFixed(state.position), earthFixed(cross(state.position, state.velocity))};
    }

    // How far (deg) the satellite is outside the cap: > 0 is below the
    // minimum elevation.
    std::optional<double> outsideCap(double jd) const {
        const std::optional<Sighting> s = sightingAt(jd);
        if (!s) return std::nullopt;
        return angleDeg(s->direction, landmarkDirection_) - capRadius_;
    }

    // How long (s) from `jd` the satellite provably cannot be seen, by the
    // first of these that holds:
    // - it is outside the cap, which it nears no faster than its direction
    //   turns;
    // - the landmark is further than the cap's radius from the orbit's plane
    //   (then so is the satellite), which turns under the landmark no faster
    //   than the Earth and the plane turn;
    // - it is in the Earth's shadow, which it leaves no faster than its
    //   direction and the Sun's turn;
    // - it is on its way round to the landmark's foot on the plane, and has
    //   more than the cap's radius to go, which it covers no faster than it
    //   runs along the orbit plus the foot's own motion. This holds only
    //   while it overtakes the foot at its slowest, and for a cap smaller
    //   than a quarter turn (within it the satellite is nearer the foot
    //   than the landmark).
    // 0 when it may be seen at `jd`.
    double unseenFor(const Sighting& s, double jd) const {
        const double toLandmark = angleDeg(s.direction, landmarkDirection_);
        const double offPlane = std::fabs(90 - angleDeg(s.normal, landmarkDirection_));
        const double planeRate = kEarthTurnDegPerSec + kPlaneTurnDegPerSec;
        const double shaded = shadowAngle_ - angleDeg(s.direction, -1 * night_.sunDirection(jd));
        double sec = std::max({(toLandmark - capRadius_) / turnRate_, (offPlane - capRadius_) / planeRate,
                               shaded / turnRate_});
        const double footRate = planeRate / std::cos(kNearPlaneDeg * kDegToRad);
        if (offPlane < kNearPlaneDeg && slowestAlong_ > footRate && capRadius_ < 90) {
            const Vec3 foot = landmarkDirection_ - dot(landmarkDirection_, s.normal) * s.normal;
            double ahead = std::atan2(dot(cross(s.direction, foot), s.normal), dot(s.direction, foot)) * kRadToDeg;
            if (ahead < 0) ahead += 360;
            if (ahead > capRadius_ && ahead < 360 - capRadius_) {
                const double alongSec = std::min((ahead - capRadius_) / (fastestAlong_ + footRate),
                                                 (kNearPlaneDeg - offPlane) / planeRate);
                sec = std::max(sec, alongSec);
            }
        }
        return sec > kLeapFloorDeg / turnRate_ ? sec : 0;
    }

    // Leaps through each dark span; where the satellite may be seen, the
    // window around that moment is kept.
    bool scanDarkSpans(std::vector<TimeSpan>& windows) {
        for (const TimeSpan& dark : night_.darkSpans()) {
            double jd = std::max(dark.fromJd, searchedTo(windows));
            while (jd <= dark.toJd) {
                const std::optional<Sighting> s = sightingAt(jd);
                if (!s) return false;
                if (const double unseen = unseenFor(*s, jd); unseen > 0) {
                    jd += unseen / kSecPerDay;
                    continue;
                }
                const std::optional<TimeSpan> window = capAround(jd, searchedTo(windows));
                // A window that does not reach past the moment (positions
                // that are not numbers) would hold the scan where it is.
                if (!window || !(window->toJd > jd)) return false;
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
    std::optional<TimeSpan> capAround(double jd, double notBefore) const {
        TimeSpan out{jd, jd};
        for (int way : {-1, 1}) {
            double& edge = way < 0 ? out.fromJd : out.toJd;
            const double limit = way < 0 ? notBefore : night_.endJd();
            std::optional<double> outside = outsideCap(edge);
            while (outside && *outside <= kLeapFloorDeg && edge != limit) {
                const double stepSec = std::max((kLeapFloorDeg - *outside) / turnRate_, kCapStepFloorSec);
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
    double maxLatitude_ = 0;       // deg, the satellite's furthest from the equator
    double capRadius_ = 0;         // deg; < 0: the orbit never rises so high
    double shadowAngle_ = 0;       // deg
    double fastestAlong_ = 0;      // deg/s, the direction's turn along the orbit
    double slowestAlong_ = 0;      // deg/s
    double turnRate_ = 1;          // deg/s, the fastest any angle of the sighting changes
};

}  // namespace

std::optional<std::vector<TimeSpan>> passWindows(const Sgp4& sgp4, const DarkNight& night, double minElevation) {
    return Screen(sgp4, night, minElevation).run();
}

}  // namespace velmora
