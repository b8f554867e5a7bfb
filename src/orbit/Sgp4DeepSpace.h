// The deep-space part of SGP4 (SDP4): lunar-solar secular and periodic terms
// and the resonance of 12 h and 24 h orbits, integrated in 720-minute steps.
// A part of Sgp4 (Sgp4.h holds one); angles are radians, times minutes.
//
// The resonance integration keeps its last step between calls, as the
// published algorithm does: a later time on the same side of the epoch goes
// on from there, any other time starts again at the epoch. The steps lie on
// the same grid either way, so the result never depends on the calls before.
#pragma once

namespace velmora::sgp4detail {

// WGS-72 (the constants the element sets are fitted with).
inline constexpr double kRadiusKm = 6378.135;
inline constexpr double kMu = 398600.8;                  // km^3/s^2
inline constexpr double kXke = 0.07436691613317342;     // sqrt(mu / R^3) in 1/min, R as unit
inline constexpr double kJ2 = 0.001082616;
inline constexpr double kJ3 = -0.00000253881;
inline constexpr double kJ4 = -0.00000165597;
inline constexpr double kJ3OverJ2 = kJ3 / kJ2;

// Mean elements: eccentricity, inclination, node, argument of perigee, mean
// anomaly (rad) and mean motion (rad/min).
struct MeanElements {
    double e = 0;
    double incl = 0;
    double node = 0;
    double argp = 0;
    double m = 0;
    double n = 0;
};

// What the deep-space set-up needs from the near-Earth set-up.
struct DeepSpaceStart {
    double epoch1950 = 0;  // days since 1950 January 0.0 UT
    double gsto = 0;       // Greenwich sidereal angle at the epoch, rad
    MeanElements elements;  // at the epoch, n the Brouwer mean motion
    double mdot = 0, argpdot = 0, nodedot = 0;
};

struct DeepSpace {
    static DeepSpace create(const DeepSpaceStart& start);

    // Lunar-solar secular drift and the resonance integration up to t:
    // changes m (e, incl, node, argp, m, n) in place. Moves the integrator
    // (a cache of the steps taken, hence const).
    void secular(double t, MeanElements& m) const;

    // Lunar-solar periodics at t (with the Lyddane form at low inclination).
    void periodics(double t, MeanElements& m) const;

private:
    // Periodic coefficients: solar (s...) and lunar (x..., e...).
    double e3 = 0, ee2 = 0, se2 = 0, se3 = 0, sgh2 = 0, sgh3 = 0, sgh4 = 0, sh2 = 0, sh3 = 0;
    double si2 = 0, si3 = 0, sl2 = 0, sl3 = 0, sl4 = 0;
    double xgh2 = 0, xgh3 = 0, xgh4 = 0, xh2 = 0, xh3 = 0, xi2 = 0, xi3 = 0;
    double xl2 = 0, xl3 = 0, xl4 = 0, zmol = 0, zmos = 0;
    // Secular rates.
    double dedt = 0, didt = 0, dmdt = 0, dnodt = 0, domdt = 0;
    // Resonance: 0 none, 1 one-day, 2 half-day.
    int irez = 0;
    double d2201 = 0, d2211 = 0, d3210 = 0, d3222 = 0, d4410 = 0, d4422 = 0;
    double d5220 = 0, d5232 = 0, d5421 = 0, d5433 = 0;
    double del1 = 0, del2 = 0, del3 = 0, xfact = 0, xlamo = 0;
    // The integrator's last step: its time from the epoch, mean longitude
    // and mean motion (atime 0: at the epoch).
    mutable double atime = 0, xli = 0, xni = 0;
    // From the near-Earth set-up.
    double gsto = 0, argpo = 0, argpdot = 0, no = 0;
};

}  // namespace velmora::sgp4detail
