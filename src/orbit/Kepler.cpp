/*
 * Supplies the scalar orbit mathematics: anomaly conversion, axis from mean motion, and an arc
 * cosine built on the arctangent.
 */
#include "orbit/Kepler.h"

#include <cmath>

#include "orbit/Constants.h"

namespace velmora {

double frac(double v) { return v - std::trunc(v); }

double M2E_set(double& M, double e) {
    if (M < 0) M += 360;
    double E = (M >= 0 && M <= 180) ? 90 : 270;
    double Mr = M * kDegToRad;
    for (int step = 0; step < 30; ++step) {
        double Er = E * kDegToRad;
        // A Newton step on E - e sin E - M, with numerator and denominator both negated.
        Er = Er - (Mr - Er + e * std::sin(Er)) / (e * std::cos(Er) - 1);
        E = Er * kRadToDeg;
    }
    return E;
}

double semiMajorAxisFromMeanMotion(double meanMotion) {
    // The factor 4 pi^2 turns revolutions into radians; one revolution per day gives about 42,241
    // km.
    return std::cbrt(kGravParam / (4 * kPi * kPi * meanMotion * meanMotion));
}

double Acos(double x) {
    if (x == 0) return kPi / 2;
    if (x >= 1) return 0;
    if (x <= -1) return kPi;
    // For negative x the arctangent is negative, so adding pi restores the range: -0.5 gives -60,
    // then 120 degrees.
    double a = std::atan(std::sqrt(1 - x * x) / x);
    return x > 0 ? a : a + kPi;
}

}  // namespace velmora
