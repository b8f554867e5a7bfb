/*
 * Ages an element set against a limit chosen by its orbit's period, and picks the older of two
 * ages.
 */
#include "orbit/ElementAge.h"

#include <cmath>

namespace velmora {

ElementAge elementAge(double epochJd, double meanMotion, double shownJd) {
    constexpr double kMinutesPerDay = 1440;
    const double days = shownJd - epochJd;
    // The split is 1440 / 225 = 6.4 revolutions per day; exactly 6.4 counts as deep-space.
    const bool nearEarth = meanMotion > kMinutesPerDay / kNearEarthPeriodMin;
    const double limit = nearEarth ? kNearEarthStaleDays : kDeepSpaceStaleDays;
    return {days, days > limit || days < -kFutureEpochStaleDays};
}

ElementAge olderAge(const ElementAge& a, const ElementAge& b) {
    // Staleness outranks days: a stale -15 beats a fresh 50.
    if (a.stale != b.stale) return a.stale ? a : b;
    return std::abs(b.days) > std::abs(a.days) ? b : a;
}

}  // namespace velmora
