#include "passes/PassNotices.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr double kMinutesPerDay = 1440;
constexpr double kSecPerDay = 86400;
// Beyond the lead time the search covers the minute to the next search and
// the longest update interval (30 s), with room to spare.
constexpr double kSearchMarginMinutes = 10;
// How far apart (s) two placings of one visible part may lie and still count
// as the same part; passes of one satellite lie far further apart.
constexpr double kSamePartSlackSec = 120;
// Julian dates near 2.46e6 hold a moment to about 40 microseconds; comparisons
// of spans of time allow this much (s) for it.
constexpr double kClockSlackSec = 1e-3;

}  // namespace

PassNotices::PassNotices(int leadMinutes) { setLeadMinutes(leadMinutes); }

void PassNotices::setLeadMinutes(int minutes) {
    leadMinutes_ = std::clamp(minutes, kMinLeadMinutes, kMaxLeadMinutes);
}

void PassNotices::restart() {
    searched_ = false;
    parts_.clear();
}

bool PassNotices::recomputeDue(double nowJd, bool simulation) const {
    if (simulation) return false;
    if (!searched_) return true;
    return nowJd < searchedJd_ || (nowJd - searchedJd_) * kSecPerDay >= kRecomputeSec - kClockSlackSec;
}

double PassNotices::searchDays() const { return (leadMinutes_ + kSearchMarginMinutes) / kMinutesPerDay; }

void PassNotices::setPasses(double searchedJd, std::vector<VisiblePart> parts) {
    searched_ = true;
    searchedJd_ = searchedJd;
    parts_ = std::move(parts);
    std::stable_sort(parts_.begin(), parts_.end(),
                     [](const VisiblePart& a, const VisiblePart& b) { return a.fromJd < b.fromJd; });
}

bool PassNotices::announced(const VisiblePart& part) const {
    const double slack = kSamePartSlackSec / kSecPerDay;
    return std::any_of(announced_.begin(), announced_.end(), [&](const Announced& a) {
        return a.satellite == part.satellite && part.fromJd <= a.toJd + slack && part.toJd >= a.fromJd - slack;
    });
}

std::vector<VisiblePart> PassNotices::due(double nowJd, bool simulation) {
    if (simulation) return {};
    std::vector<VisiblePart> out;
    const double leadSec = leadMinutes_ * 60.0;
    for (const VisiblePart& part : parts_) {
        const bool ended = part.toJd <= nowJd;
        const bool tooFar = (part.fromJd - nowJd) * kSecPerDay > leadSec + kClockSlackSec;
        if (ended || tooFar || announced(part)) continue;
        announced_.push_back({part.satellite, part.fromJd, part.toJd});
        out.push_back(part);
    }
    return out;
}

}  // namespace velmora
