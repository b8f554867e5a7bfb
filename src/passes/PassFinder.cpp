#include "passes/PassFinder.h"

#include <algorithm>
#include <cmath>

#include "passes/EarthShadow.h"
#include "passes/GoldenSection.h"

namespace velmora {

namespace {

constexpr double kSecPerDay = 86400;
// Refined times are good to this (s); reports round them to whole seconds.
constexpr double kTimeToleranceSec = 0.1;
// A culmination is refined further, since near the zenith the elevation
// changes by up to a degree a second even at its maximum.
constexpr double kCulminationToleranceSec = 0.01;
// Maxima found within 1 s that come closer than this (deg) to the minimum
// elevation are refined to the culmination's tolerance.
constexpr double kNearMinimumDeg = 1;
// A pass still up at the end of the span is followed this far (s).
constexpr double kFollowPastEndSec = kSecPerDay;
// Sampling step of the sunlight and the dark sky within a pass (s): both
// change sign at most once in far longer than this.
constexpr double kVisibilityStepSec = 20;
// What the search takes for an elevation where the propagator failed.
constexpr double kUnplaceable = -1000;

// A sign change of f between a and b (f(a) and f(b) of opposite signs, a
// value >= 0 counting as positive), found by regula falsi with the Illinois
// modification to within kTimeToleranceSec.
template <typename F>
double crossing(F f, double a, double fa, double b, double fb) {
    const bool aAbove = fa >= 0;
    int keptSide = 0;
    for (int step = 0; step < 60 && b - a > kTimeToleranceSec; ++step) {
        double c = (a * fb - b * fa) / (fb - fa);
        if (!(c > a && c < b)) c = 0.5 * (a + b);
        const double fc = f(c);
        if (fc == 0) return c;
        if ((fc >= 0) == aAbove) {
            a = c;
            fa = fc;
            if (keptSide == 1) fb *= 0.5;
            keptSide = 1;
        } else {
            b = c;
            fb = fc;
            if (keptSide == -1) fa *= 0.5;
            keptSide = -1;
        }
    }
    return 0.5 * (a + b);
}

struct Sample {
    double t = 0;  // s from the start of the search
    double h = 0;  // elevation above the minimum, deg
};

class Search {
public:
    Search(const PassSky& sky, const LandmarkHorizon& landmark, const PassSearch& search)
        : sky_(sky), landmark_(landmark), search_(search),
          spanSec_(std::max(0.0, search.days) * kSecPerDay),
          stepSec_(std::max(search.stepSec, 1.0)) {}

    PassSearchResult run() {
        PassSearchResult result;
        if (!sampleSpan(result)) return result;
        const bool neverBelow =
            std::all_of(samples_.begin(), samples_.end(), [](const Sample& s) { return s.h >= 0; });
        if (neverBelow && !result.failedJd) {
            result.alwaysAbove = pointAt(0);
            return result;
        }
        followPastEnd();
        findPeaks(result);
        for (Pass& pass : result.passes) pass.visible = visibleSpan(pass);
        return result;
    }

private:
    double jdOf(double t) const { return search_.startJd + t / kSecPerDay; }

    std::optional<Vec3> satellite(double t) const { return sky_.satelliteAt(jdOf(t)); }

    // Elevation above the minimum at t; nothing where the propagator fails.
    std::optional<double> height(double t) const {
        std::optional<Vec3> at = satellite(t);
        if (!at) return std::nullopt;
        return landmark_.elevation(*at) - search_.minElevation;
    }

    double heightOrBelow(double t) const { return height(t).value_or(kUnplaceable); }

    PassPoint pointAt(double t) const {
        PassPoint p;
        p.jd = jdOf(t);
        if (std::optional<Vec3> at = satellite(t)) {
            LookAngles look = landmark_.look(*at);
            p.azimuth = look.azimuth;
            p.elevation = look.elevation;
        } else {
            p.elevation = kUnplaceable;
        }
        return p;
    }

    // Samples 0, step, 2 step, ..., the end of the span. False when the
    // propagator failed before a second sample.
    bool sampleSpan(PassSearchResult& result) {
        for (double t = 0;; t = std::min(t + stepSec_, spanSec_)) {
            std::optional<double> h = height(t);
            if (!h) {
                result.failedJd = jdOf(t);
                break;
            }
            samples_.push_back({t, *h});
            if (t >= spanSec_) break;
        }
        return samples_.size() >= 2;
    }

    // One sample past the end, so a maximum in the last step is bracketed,
    // and more while the satellite is still up.
    void followPastEnd() {
        const double last = samples_.back().t;
        if (last < spanSec_) return;  // the propagator stopped the sampling
        for (double t = last + stepSec_; t <= last + kFollowPastEndSec; t += stepSec_) {
            std::optional<double> h = height(t);
            if (!h) return;
            samples_.push_back({t, *h});
            if (*h < 0) return;
        }
    }

    // The highest point on [a, b] by golden-section search to within
    // `tolerance` seconds.
    Sample highest(double a, double b, double tolerance) const {
        const GoldenMinimum lowest =
            goldenSectionMinimum([this](double t) { return -heightOrBelow(t); }, a, b, tolerance);
        return {lowest.x, -lowest.value};
    }

    double heightCrossing(const Sample& below, const Sample& above) const {
        auto f = [this](double t) { return heightOrBelow(t); };
        return below.t < above.t ? crossing(f, below.t, below.h, above.t, above.h)
                                 : crossing(f, above.t, above.h, below.t, below.h);
    }

    // Every local maximum of the samples brackets a maximum of the
    // elevation; one that clears the minimum elevation makes a pass, or
    // raises the culmination of the pass it lies in.
    void findPeaks(PassSearchResult& result) {
        const int n = static_cast<int>(samples_.size());
        for (int i = 0; i < n; ++i) {
            const bool risingIn = i == 0 || samples_[i - 1].h <= samples_[i].h;
            const bool fallingOut = i == n - 1 || samples_[i + 1].h < samples_[i].h;
            if (!risingIn || !fallingOut) continue;
            const double from = samples_[std::max(i - 1, 0)].t, to = samples_[std::min(i + 1, n - 1)].t;
            Sample top = highest(from, to, 1.0);
            if (top.h > -kNearMinimumDeg) {
                top = highest(std::max(from, top.t - 1), std::min(to, top.t + 1), kCulminationToleranceSec);
            }
            // The search never quite reaches the ends of its bracket.
            for (int k : {std::max(i - 1, 0), i, std::min(i + 1, n - 1)}) {
                if (samples_[k].h > top.h) top = samples_[k];
            }
            if (top.h < 0) continue;
            if (!result.passes.empty() && top.t <= secondsOf(result.passes.back().set.jd)) {
                Pass& pass = result.passes.back();
                if (top.h + search_.minElevation > pass.culmination.elevation) pass.culmination = pointAt(top.t);
                continue;
            }
            Pass pass;
            const double riseT = riseBefore(top, pass.underWayAtStart);
            if (riseT >= spanSec_ && spanSec_ > 0) continue;
            pass.rise = pointAt(riseT);
            pass.culmination = pointAt(top.t);
            pass.set = pointAt(setAfter(top));
            result.passes.push_back(pass);
        }
    }

    double secondsOf(double jd) const { return (jd - search_.startJd) * kSecPerDay; }

    double riseBefore(const Sample& top, bool& underWay) const {
        int k = static_cast<int>(samples_.size()) - 1;
        while (k >= 0 && samples_[k].t >= top.t) --k;
        while (k >= 0 && samples_[k].h >= 0) --k;
        if (k < 0) {
            underWay = true;
            return 0;
        }
        const Sample& next = samples_[k + 1];
        return heightCrossing(samples_[k], next.t < top.t ? next : top);
    }

    double setAfter(const Sample& top) const {
        const int n = static_cast<int>(samples_.size());
        int k = 0;
        while (k < n && samples_[k].t <= top.t) ++k;
        while (k < n && samples_[k].h >= 0) ++k;
        if (k == n) return samples_.back().t;  // still up where the following stopped
        const Sample& before = samples_[k - 1];
        return heightCrossing(samples_[k], before.t > top.t ? before : top);
    }

    // The two conditions of seeing the satellite, each as a margin that is
    // >= 0 when it holds: the Sun deep enough below the horizon, and the
    // satellite out of the Earth's shadow.
    struct Margins {
        double darkSky = 0;
        double sunlight = 0;
        bool holds() const { return darkSky >= 0 && sunlight >= 0; }
    };

    Margins marginsAt(double t) const {
        const Vec3 sun = sky_.sunAt(jdOf(t));
        Margins m;
        m.darkSky = kDarkSkySunElevation - landmark_.elevation(sun);
        std::optional<Vec3> at = satellite(t);
        m.sunlight = at ? sunlightMargin(*at, sun) : -1;
        return m;
    }

    // Within each sampling step a margin that changes sign does so once;
    // the crossings cut the step into pieces on which both are constant.
    std::optional<Pass::Span> visibleSpan(const Pass& pass) const {
        const double from = secondsOf(pass.rise.jd), to = secondsOf(pass.set.jd);
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kVisibilityStepSec)));
        const double dt = (to - from) / steps;
        std::optional<Pass::Span> span;
        auto see = [&](double a, double b) {
            if (!span) span = Pass::Span{jdOf(a), jdOf(b)};
            span->toJd = jdOf(b);
        };
        Margins ma = marginsAt(from);
        for (int k = 0; k < steps; ++k) {
            const double a = from + k * dt, b = k + 1 == steps ? to : from + (k + 1) * dt;
            const Margins mb = marginsAt(b);
            const bool darkFlips = (ma.darkSky >= 0) != (mb.darkSky >= 0);
            const bool lightFlips = (ma.sunlight >= 0) != (mb.sunlight >= 0);
            if (!darkFlips && !lightFlips) {
                if (ma.holds()) see(a, b);
            } else {
                const double darkCut = darkFlips ? crossing([&](double t) { return marginsAt(t).darkSky; },
                                                            a, ma.darkSky, b, mb.darkSky)
                                                 : b;
                const double lightCut = lightFlips ? crossing([&](double t) { return marginsAt(t).sunlight; },
                                                              a, ma.sunlight, b, mb.sunlight)
                                                   : b;
                double cuts[4] = {a, std::min(darkCut, lightCut), std::max(darkCut, lightCut), b};
                for (int piece = 0; piece < 3; ++piece) {
                    const double u = cuts[piece], v = cuts[piece + 1];
                    if (v <= u) continue;
                    const double mid = 0.5 * (u + v);
                    const bool dark = mid < darkCut ? ma.darkSky >= 0 : mb.darkSky >= 0;
                    const bool lit = mid < lightCut ? ma.sunlight >= 0 : mb.sunlight >= 0;
                    if (dark && lit) see(u, v);
                }
            }
            ma = mb;
        }
        return span;
    }

    const PassSky& sky_;
    const LandmarkHorizon& landmark_;
    const PassSearch& search_;
    const double spanSec_;
    const double stepSec_;
    std::vector<Sample> samples_;
};

}  // namespace

PassSearchResult findPasses(const PassSky& sky, const LandmarkHorizon& landmark,
                            const PassSearch& search) {
    return Search(sky, landmark, search).run();
}

}  // namespace velmora
