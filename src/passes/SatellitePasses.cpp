/*
 * Runs the pass search for one element set or for the tracked satellites in turn. Each set becomes
 * an SGP4 propagator, which is paired with the Sun as two functions of time; the search samples
 * both at a step derived from the orbit. Magnitudes are filled in afterwards, since they need
 * finished passes.
 */
#include "passes/SatellitePasses.h"

#include <algorithm>
#include <cmath>

#include "orbit/AccurateModel.h"
#include "orbit/ApparentSun.h"
#include "orbit/Sidereal.h"
#include "passes/EarthFixedSatellite.h"
#include "passes/PassBrightness.h"

namespace velmora {

namespace {

constexpr double kAstronomicalUnitKm = 149597870.7;  // IAU 2012
constexpr double kDegToRad = 3.14159265358979323846 / 180;

}  // namespace

// The apparent Sun's right ascension counts from the mean equinox, like
// TEME's, so the same sidereal turn applies.
Vec3 earthFixedSun(double jd) {
    const SunPosition sun = apparentSun(jd);
    const double ra = sun.rightAscension * kDegToRad, dec = sun.declination * kDegToRad;
    const double r = sun.distanceAu * kAstronomicalUnitKm;
    // Scaled to km before the turn, so the result is a position and not just a direction. The
    // velocity passed below is zero because only the position is used.
    const TemeVector equatorial{r * std::cos(dec) * std::cos(ra), r * std::cos(dec) * std::sin(ra),
                                r * std::sin(dec)};
    return programAxes(temeToEarthFixed(equatorial, {}, jd).position);
}

double searchStepSec(double meanMotionRevPerDay, double eccentricity) {
    // Written as a negation so that NaN also takes the longest step.
    if (!(meanMotionRevPerDay > 0)) return 600;
    // Keeps 1 - e positive: the power below would give NaN for e above 1.
    const double e = std::clamp(eccentricity, 0.0, 0.99);
    const double periodSec = 86400 / meanMotionRevPerDay;
    // The angular rate at perigee is the mean rate times sqrt(1 + e) / (1 - e)^1.5.
    const double step = periodSec / 25 * std::pow(1 - e, 1.5) / std::sqrt(1 + e);
    // With 2 revolutions a day and e = 0.74, 43200 / 25 = 1728 s shrinks to about 174 s.
    return std::clamp(step, 10.0, 600.0);
}

SatellitePasses searchPasses(const std::string& name, const Sgp4Elements& elements, const PassRequest& request,
                             std::optional<double> standardMagnitude) {
    SatellitePasses out;
    // For an all-blank name npos + 1 wraps to 0, giving an empty name.
    out.name = name.substr(0, name.find_last_not_of(' ') + 1);
    out.standardMagnitude = standardMagnitude;
    const Sgp4Init init = Sgp4::create(elements);
    if (!init.propagator) {
        out.failure = init.error;
        return out;
    }
    const Sgp4& sgp4 = *init.propagator;
    // The lambda refers to the propagator inside `init`, so `sky` must not outlive this call.
    const PassSky sky{[&sgp4](double jd) { return earthFixedSatellite(sgp4, jd); }, earthFixedSun};
    PassSearch search;
    search.startJd = request.startJd;
    search.days = request.days;
    search.minElevation = request.minElevation;
    search.stepSec = searchStepSec(elements.meanMotion, elements.eccentricity);
    const LandmarkHorizon landmark(request.landmarkLat, request.landmarkLon);
    out.result = findPasses(sky, landmark, search);
    for (Pass& pass : out.result.passes) pass.magnitude = passMagnitude(sky, landmark, pass, standardMagnitude);
    // The search reports only the moment of failure; propagating to it again recovers the reason.
    if (out.result.failedJd) out.failure = sgp4.atJulianDate(*out.result.failedJd).error;
    return out;
}

std::vector<SatellitePasses> trackedPasses(const OrbitState& state, double days) {
    PassRequest request;
    request.landmarkLat = state.LandmarkLat;
    request.landmarkLon = state.LandmarkLon;
    request.startJd = state.NowJD;
    request.days = days;
    std::vector<SatellitePasses> out;
    // Slots count from 1, so index 0 is passed over.
    for (int k = 1; k <= state.TrackedCount; ++k) {
        const TrackedBody& slot = state.TrackSlot[static_cast<std::size_t>(k)];
        out.push_back(searchPasses(slot.name, sgp4ElementsOf(slot), request, slot.standardMagnitude));
    }
    return out;
}

}  // namespace velmora
