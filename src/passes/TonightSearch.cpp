#include "passes/TonightSearch.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <thread>

#include "orbit/AccurateModel.h"
#include "passes/DarkNight.h"
#include "passes/EarthFixedSatellite.h"
#include "passes/PassBrightness.h"
#include "passes/PassScreen.h"
#include "passes/SatellitePasses.h"

namespace velmora {

namespace {

// The longest span searched (days); a longer one is cut to this.
constexpr double kLongestSpanDays = 7;
// Sets a thread takes at a time: small enough to share the slow sets out,
// large enough that the threads seldom meet at the counter.
constexpr std::size_t kSetsPerTake = 32;
// The mean elements place the perigee within this part of the semi-major
// axis plus this many km of where SGP4's positions ever take the satellite.
constexpr double kPerigeeSlackPart = 0.02;
constexpr double kPerigeeSlackKm = 50;
constexpr double kPi = 3.14159265358979323846;

// The least distance (km) from the Earth's centre the orbit reaches, less
// the slack: no pass of it comes nearer to the landmark than this less the
// landmark's own distance.
double nearestRadiusKm(const Sgp4Elements& elements) {
    const double radPerSec = elements.meanMotion * 2 * kPi / 86400;
    if (!(radPerSec > 0)) return 0;
    const double a = std::cbrt(kWgs72Mu / (radPerSec * radPerSec));
    return a * (1 - elements.eccentricity) - kPerigeeSlackPart * a - kPerigeeSlackKm;
}

PassRequest withSpanCut(PassRequest request) {
    request.days = std::isnan(request.days) ? 0 : std::clamp(request.days, 0.0, kLongestSpanDays);
    return request;
}

class TonightSets {
public:
    TonightSets(std::span<const ElementSet> sets, const PassRequest& request, const TonightOptions& options)
        : sets_(sets), request_(withSpanCut(request)), options_(options),
          landmark_(request.landmarkLat, request.landmarkLon), endJd_(request_.startJd + request_.days),
          found_(sets.size()), unplaced_(sets.size(), Sgp4Error::None) {
        if (options.screen) night_.emplace(landmark_, request.startJd, endJd_);
    }

    // Searches sets taken from the shared counter until none are left or
    // the search is cancelled.
    void work(TonightProgress* progress) {
        for (;;) {
            const std::size_t from = next_.fetch_add(kSetsPerTake);
            if (from >= sets_.size()) return;
            const std::size_t to = std::min(sets_.size(), from + kSetsPerTake);
            for (std::size_t i = from; i < to; ++i) {
                if (progress && progress->cancel.load()) {
                    cancelled_ = true;
                    return;
                }
                searchSet(i);
                if (progress) ++progress->setsDone;
            }
        }
    }

    TonightResult result() {
        TonightResult out;
        out.refused = refused_.load();
        out.cancelled = cancelled_.load();
        if (out.cancelled) return out;
        out.fainter = fainter_.load();
        out.unknown = unknown_.load();
        for (const Sgp4Error error : unplaced_) {
            if (error != Sgp4Error::None) ++out.unplaced[error];
        }
        for (std::vector<TonightPass>& passes : found_) {
            out.passes.insert(out.passes.end(), std::make_move_iterator(passes.begin()),
                              std::make_move_iterator(passes.end()));
        }
        // Each set's passes come in rise order, the sets in their order.
        std::stable_sort(out.passes.begin(), out.passes.end(), [](const TonightPass& a, const TonightPass& b) {
            return a.visibleStart.jd < b.visibleStart.jd;
        });
        return out;
    }

private:
    void searchSet(std::size_t i) {
        const Sgp4Elements elements = sgp4ElementsOf(sets_[i]);
        const Sgp4Init init = Sgp4::create(elements);
        if (!init.propagator) {
            ++refused_;
            return;
        }
        const Sgp4& sgp4 = *init.propagator;
        if (const Sgp4State first = sgp4.atJulianDate(request_.startJd); !first.ok()) {
            unplaced_[i] = first.error;
            return;
        }
        std::optional<std::vector<TimeSpan>> windows;
        if (night_) windows = passWindows(sgp4, *night_, request_.minElevation);
        if (!windows) windows = std::vector<TimeSpan>{{request_.startJd, endJd_}};
        for (const TimeSpan& window : *windows) {
            if (!(window.toJd > window.fromJd)) continue;
            PassRequest single = request_;
            // The whole span is given as it was asked for, to the last bit:
            // the pass search's sampling depends on the span's length.
            if (window.fromJd != request_.startJd || window.toJd != endJd_) {
                single.startJd = window.fromJd;
                single.days = window.toJd - window.fromJd;
            }
            for (const Pass& pass : searchPasses("", elements, single).result.passes) {
                if (pass.visible) keepIfBright(i, sgp4, elements, pass);
            }
        }
    }

    // Lists a visible pass unless the brightness limit rules it out, and
    // counts it when it does.
    void keepIfBright(std::size_t i, const Sgp4& sgp4, const Sgp4Elements& elements, const Pass& pass) {
        const std::optional<double> standard =
            options_.magnitudes ? options_.magnitudes->of(sets_[i].catalogNumber) : std::nullopt;
        const std::optional<double>& limit = options_.magnitudeLimit;
        const PassSky sky{[&sgp4](double jd) { return earthFixedSatellite(sgp4, jd); }, earthFixedSun};
        TonightPass found = visiblePass(i, sgp4, pass);
        if (standard) {
            found.magnitude = passMagnitude(sky, landmark_, pass, standard);
            if (limit && (!found.magnitude || *found.magnitude > *limit)) {
                ++fainter_;
                return;
            }
        } else if (limit) {
            if (!options_.unknownMagnitudes) {
                ++unknown_;
                return;
            }
            // Without a list there is no best case, and nothing is ruled out.
            if (const std::optional<double> best = options_.magnitudes ? options_.magnitudes->brightest()
                                                                       : std::nullopt) {
                // Ruled out only when even the bound, rounded as a pass's
                // brightness is, stays fainter than the limit.
                if (tenthOfMagnitude(*best + offsetBound(nearestRadiusKm(elements), landmark_)) > *limit) {
                    ++fainter_;
                    return;
                }
                const std::optional<double> bestCase = passMagnitude(sky, landmark_, pass, best);
                if (!bestCase || *bestCase > *limit) {
                    ++fainter_;
                    return;
                }
            }
        }
        found_[i].push_back(found);
    }

    TonightPass visiblePass(std::size_t i, const Sgp4& sgp4, const Pass& pass) const {
        TonightPass out;
        out.set = i;
        out.pass = pass;
        out.visibleStart = pointAt(sgp4, pass.visible->fromJd);
        out.visibleEnd = pointAt(sgp4, pass.visible->toJd);
        // The elevation climbs to the culmination and falls after it (a
        // pass of a low orbit has no other maximum), so the visible part is
        // highest there or at its higher end.
        if (pass.culmination.jd >= pass.visible->fromJd && pass.culmination.jd <= pass.visible->toJd) {
            out.visibleHighest = pass.culmination;
        } else {
            out.visibleHighest =
                out.visibleStart.elevation >= out.visibleEnd.elevation ? out.visibleStart : out.visibleEnd;
        }
        return out;
    }

    PassPoint pointAt(const Sgp4& sgp4, double jd) const {
        PassPoint p;
        p.jd = jd;
        if (const std::optional<Vec3> at = earthFixedSatellite(sgp4, jd)) {
            const LookAngles look = landmark_.look(*at);
            p.azimuth = look.azimuth;
            p.elevation = look.elevation;
        }
        return p;
    }

    std::span<const ElementSet> sets_;
    const PassRequest request_;
    const TonightOptions& options_;
    const LandmarkHorizon landmark_;
    const double endJd_;
    std::optional<DarkNight> night_;
    // One list per set, each written by the one thread that searched it;
    // likewise why a set could not be placed at the start.
    std::vector<std::vector<TonightPass>> found_;
    std::vector<Sgp4Error> unplaced_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> refused_{0};
    std::atomic<std::size_t> fainter_{0};
    std::atomic<std::size_t> unknown_{0};
    std::atomic<bool> cancelled_{false};
};

}  // namespace

std::size_t TonightResult::skipped() const {
    std::size_t sets = refused;
    for (const auto& [error, count] : unplaced) sets += count;
    return sets;
}

TonightResult searchTonight(std::span<const ElementSet> sets, const PassRequest& request,
                            TonightProgress* progress, const TonightOptions& options) {
    TonightSets search(sets, request, options);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t takes = (sets.size() + kSetsPerTake - 1) / kSetsPerTake;
    const std::size_t threads = std::max<std::size_t>(1, std::min<std::size_t>(options.threads ? options.threads : cores, takes));
    std::vector<std::thread> helpers;
    for (std::size_t k = 1; k < threads; ++k) helpers.emplace_back([&search, progress] { search.work(progress); });
    search.work(progress);
    for (std::thread& helper : helpers) helper.join();
    return search.result();
}

}  // namespace velmora
