// Where in the night one satellite can possibly be seen, from cheap bounds
// that never lose a visible pass, so that the fine pass search runs only
// there.
//
// Seen from the landmark, a satellite at most rMax km from the Earth's centre
// stands above the minimum elevation only within a cap of the sky: its
// direction from the Earth's centre lies within an angle (the cap's radius)
// of the landmark's. The plane of its orbit then passes within that angle of
// the landmark, and the satellite has come round its orbit to within that
// angle of the landmark's foot on the plane. It is in
// sunlight only when its direction lies at least asin(R / rMax) from the
// direction away from the Sun. Each of these angles changes no faster than a
// rate known from the orbit's angular momentum and perigee, the Earth's turn
// and the Sun's, so one position that misses a condition by an angle rules
// out every moment within that angle over the rate: the screen leaps through
// the dark spans by such steps and stops only where every condition may hold.
#pragma once

#include <optional>
#include <vector>

#include "orbit/Sgp4.h"
#include "passes/DarkNight.h"

namespace velmora {

// Spans of time, in order and apart, that hold every pass of the satellite
// rising before the end of the night with a moment of it visible above
// `minElevation` (deg): each begins where the satellite is provably below the
// minimum elevation, or at the start of the night, and ends where it is
// below again, or at the end of the night (a pass still up there is to be
// followed to its set). None at all when the orbit never comes above the
// minimum elevation over the landmark, or is in the Earth's shadow whenever
// the sky is dark. Nothing when the orbit cannot be bounded (SGP4 fails in
// the night): then the whole night must be searched.
std::optional<std::vector<TimeSpan>> passWindows(const Sgp4& sgp4, const DarkNight& night, double minElevation);

}  // namespace velmora
