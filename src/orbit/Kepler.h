// Kepler's equation, his third law and the arc cosine that the whole orbit
// code shares.
//
// Stored angles are degrees; every sine and cosine converts with kDegToRad.
#pragma once

#include <numbers>

namespace velmora {

// The program's PI is 4 atan(1), which is this double exactly.
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDegToRad = kPi / 180;
inline constexpr double kRadToDeg = 180 / kPi;

// frac(v) = v minus v truncated toward zero (keeps the sign of v).
double frac(double v);

// Eccentric anomaly (deg) for the mean anomaly M (deg, -360 < M < 360) and
// eccentricity e (0 <= e < 1). A negative M gets 360 added in the caller's
// variable first. Newton's method from 90 (M in 0..180) or 270, always
// 30 steps: enough for every e below 1 and the same cost every cycle.
double M2E_set(double& M, double e);

// Semi-major axis (km) of a two-body orbit of the given mean motion
// (revolutions per day), by Kepler's third law with kGravParam.
double semiMajorAxisFromMeanMotion(double meanMotion);

// Arc cosine in radians, 0..PI; arguments at or beyond +-1 count as +-1, so
// a ratio that rounding pushed past 1 never reaches the square root.
double Acos(double x);

}  // namespace velmora
