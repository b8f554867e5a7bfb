#include "orbit/Sidereal.h"

#include <erfa.h>

#include <cmath>

namespace velmora {

double greenwichMeanSidereal(double jd1, double jd2) { return eraGmst82(jd1, jd2); }

double greenwichApparentSidereal(double jd1, double jd2) {
    // Terrestrial time differs from UT by about a minute; the equation of
    // the equinoxes moves by far less than a microradian in that time.
    return eraGst94(jd1, jd2);
}

EarthFixedState temeToEarthFixed(const TemeVector& r, const TemeVector& v, double jdUt) {
    const double theta = greenwichMeanSidereal(jdUt);
    const double c = std::cos(theta), s = std::sin(theta);
    EarthFixedState out;
    out.position = {c * r.x + s * r.y, -s * r.x + c * r.y, r.z};
    const TemeVector turned{c * v.x + s * v.y, -s * v.x + c * v.y, v.z};
    // v_fixed = R v - omega x r_fixed, omega along z.
    out.velocity = {turned.x + kEarthRotationRadPerSec * out.position.y,
                    turned.y - kEarthRotationRadPerSec * out.position.x, turned.z};
    return out;
}

}  // namespace velmora
