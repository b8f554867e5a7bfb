// How old an element set is at the time the program shows, and whether that
// is too old to trust: SGP4's positions drift away from the real satellite as
// the epoch recedes, a low orbit by tens of kilometres within days.
#pragma once

namespace velmora {

// A period under this (minutes) is a near-Earth orbit: the usual split
// between SGP4's near-Earth and deep-space models.
inline constexpr double kNearEarthPeriodMin = 225;
// Elements older than these (days) are stale. A low orbit's drag changes
// faster than its elements say, so its sets age quicker than deep-space ones.
inline constexpr double kNearEarthStaleDays = 14;
inline constexpr double kDeepSpaceStaleDays = 60;
// An epoch this far (days) after the time shown is stale too: a simulation run
// far back in time propagates backwards just as badly.
inline constexpr double kFutureEpochStaleDays = 14;

struct ElementAge {
    double days = 0;     // time shown minus the epoch; negative for an epoch still to come
    bool stale = false;
    bool operator==(const ElementAge&) const = default;
};

// The age at `shownJd` of a set with epoch `epochJd` (both UT Julian dates)
// and mean motion `meanMotion` (revolutions per day; zero or less counts as a
// deep-space orbit).
ElementAge elementAge(double epochJd, double meanMotion, double shownJd);

// The older of two ages (a stale future epoch counts as older than any
// fresh set); the one to name when a list covers several sets.
ElementAge olderAge(const ElementAge& a, const ElementAge& b);

}  // namespace velmora
