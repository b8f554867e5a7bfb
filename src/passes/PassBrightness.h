// How bright a satellite looks from the landmark, estimated from its
// standard magnitude (at 1,000 km, full phase):
//
//   m = M + 5 log10(range / 1000 km) - 2.5 log10(F(phase)) + 0.2 (X - 1)
//
// where the phase angle is the angle at the satellite between the directions
// to the Sun and to the landmark (0: full phase), F is the phase law of a
// diffusely reflecting sphere, F = (sin p + (pi - p) cos p) / pi, and X the
// air mass at the satellite's elevation (Kasten & Young 1989), with an
// extinction of 0.2 magnitude per air mass.
#pragma once

#include <optional>

#include "orbit/Vec3.h"
#include "passes/LandmarkHorizon.h"
#include "passes/PassFinder.h"

namespace velmora {

// Kasten & Young (1989): X = 1 / (sin h + 0.50572 (h + 6.07995 deg)^-1.6364),
// h in degrees in the second term; an elevation below the horizon counts as
// the horizon.
double airMass(double elevationDeg);

// F at a phase angle in radians, 1 at full phase, 0 at new phase.
double diffuseSpherePhase(double phaseRad);

// m - M at one moment: what the range, the phase and the air mass add to the
// standard magnitude. Earth-fixed km (LandmarkHorizon's axes). Infinite when
// the lit side faces wholly away.
double magnitudeOffset(const Vec3& satellite, const Vec3& sun, const LandmarkHorizon& landmark);

// The smallest offset (the brightest moment) between fromJd and toJd; nothing
// when the satellite cannot be placed anywhere in that span.
std::optional<double> brightestOffset(const PassSky& sky, const LandmarkHorizon& landmark, double fromJd,
                                      double toJd);

// A magnitude as the lists give it, to 0.1 magnitude.
double tenthOfMagnitude(double magnitude);

// The brightness of a pass: the standard magnitude plus the brightest offset
// of its visible part, to 0.1 magnitude. Nothing when the pass has no visible
// part or the standard magnitude is unknown.
std::optional<double> passMagnitude(const PassSky& sky, const LandmarkHorizon& landmark, const Pass& pass,
                                    std::optional<double> standardMagnitude);

// No moment of a pass can be brighter than this offset: the nearest the
// satellite can come to the landmark, at full phase in the zenith. It needs
// only the satellite's distance from the Earth's centre, so a search can rule
// out the far orbits without sampling them.
double offsetBound(double satelliteRadiusKm, const LandmarkHorizon& landmark);

}  // namespace velmora
