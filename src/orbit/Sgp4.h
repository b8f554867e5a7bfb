// SGP4/SDP4: the propagator that two-line element sets are made for.
//
// Written from Hoots and Roehrich, Spacetrack Report No. 3 (1980), with the
// corrections of Vallado, Crawford, Hujsak and Kelso, "Revisiting Spacetrack
// Report #3" (AIAA 2006-6753), in its "improved" operation mode: the Greenwich
// sidereal time of the epoch is the IAU 1982 formula, and the Lyddane choice
// of the deep-space periodics keeps the node unwrapped. Orbits with a period
// of 225 minutes or more take the deep-space branch (lunar-solar periodics and
// the 12 h / 24 h resonances). WGS-72 constants, which the element sets assume.
//
// Unlike the rest of orbit/, vectors here use the classical axes of the TEME
// frame (x to the mean equinox, z to the true pole of date, y completing the
// right-handed set); angles given to this header are degrees.
#pragma once

#include <optional>

#include "orbit/Sgp4DeepSpace.h"

namespace velmora {

// A vector of the TEME frame, classical axes.
struct TemeVector {
    double x = 0;
    double y = 0;
    double z = 0;
};

// WGS-72: gravitational parameter (km^3/s^2) and equatorial radius (km).
inline constexpr double kWgs72Mu = sgp4detail::kMu;
inline constexpr double kWgs72RadiusKm = sgp4detail::kRadiusKm;

// The mean elements SGP4 reads from an element set.
struct Sgp4Elements {
    int epochYear = 2000;       // four digits, UT
    double epochDayOfYear = 1;  // 1.0 is 1 January 0:00 UT
    double bstar = 0;           // drag term, 1/Earth radii
    double inclination = 0;     // deg
    double raan = 0;            // deg
    double eccentricity = 0;
    double argPerigee = 0;      // deg
    double meanAnomaly = 0;     // deg
    double meanMotion = 0;      // revolutions per day (the element set's, Kozai)
};

// Why SGP4 gives no state (1..6 are the algorithm's own error codes).
enum class Sgp4Error {
    None = 0,
    MeanEccentricity = 1,       // mean eccentricity outside -0.001..<1
    MeanMotion = 2,             // mean motion at or below zero
    PerturbedEccentricity = 3,  // eccentricity with the periodics outside 0..1
    SemiLatusRectum = 4,        // semi-latus rectum below zero
    Decayed = 6,                // the orbit has come down inside the Earth
    EpochNotADate = 10,         // the epoch is no day of a year 1957..2056
    FarFromEpoch = 11,          // the time asked is over kMaxYearsFromEpoch away
};

// Element sets are fitted to days or weeks of tracking; half a century from
// the epoch no answer means anything, and the resonance integration of a
// 12 h or 24 h orbit would take that long to walk there.
inline constexpr double kMaxYearsFromEpoch = 50;

// Position (km) and velocity (km/s) in TEME, or the reason there is none.
struct Sgp4State {
    Sgp4Error error = Sgp4Error::None;
    TemeVector position;
    TemeVector velocity;
    bool ok() const { return error == Sgp4Error::None; }
};

struct Sgp4Init;

// One satellite's propagator. A deep-space one keeps the resonance
// integrator's last step between calls (see Sgp4DeepSpace.h), so calls in
// time order cost only the steps between them; one object is therefore not
// for two threads at once.
class Sgp4 {
public:
    // Initialises from mean elements; fails when the epoch is not a real date
    // or the state at the epoch is already one of the error cases.
    static Sgp4Init create(const Sgp4Elements& elements);

    // State at `minutes` after the epoch (negative: before it); FarFromEpoch
    // beyond kMaxYearsFromEpoch either way.
    Sgp4State at(double minutes) const;

    // State at a Julian date (UT).
    Sgp4State atJulianDate(double jdUt) const { return at(minutesSinceEpoch(jdUt)); }

    // Minutes from the epoch to a Julian date (UT); the epoch is kept as the
    // start of its year plus the day count, so its fraction is not rounded.
    double minutesSinceEpoch(double jdUt) const;

    // Julian date (UT) of the epoch.
    double epochJulianDate() const { return yearStartJd_ + epochDays_; }

    // True when the orbit takes the deep-space branch.
    bool deepSpace() const { return deep_.has_value(); }

private:
    Sgp4() = default;

    double yearStartJd_ = 0;  // 1 January 0:00 UT of the epoch year
    double epochDays_ = 0;    // days from yearStartJd_ to the epoch

    // Mean elements at the epoch: rad, and rad/min for the Brouwer mean motion.
    sgp4detail::MeanElements epoch_;

    // Secular rates (rad/min) and the drag series.
    bool shortDrag_ = false;  // perigee below 220 km or deep space: no t^3..t^5 terms
    double mdot_ = 0, argpdot_ = 0, nodedot_ = 0, nodecf_ = 0, bstar_ = 0;
    double cc1_ = 0, cc4_ = 0, cc5_ = 0, t2cof_ = 0, t3cof_ = 0, t4cof_ = 0, t5cof_ = 0;
    double d2_ = 0, d3_ = 0, d4_ = 0, delmo_ = 0, eta_ = 0, omgcof_ = 0, xmcof_ = 0, sinmao_ = 0;
    // Long- and short-period coefficients (recomputed for deep space).
    double aycof_ = 0, xlcof_ = 0, con41_ = 0, x1mth2_ = 0, x7thm1_ = 0;

    std::optional<sgp4detail::DeepSpace> deep_;
};

// A propagator, or the error the state at the epoch already shows.
struct Sgp4Init {
    std::optional<Sgp4> propagator;
    Sgp4Error error = Sgp4Error::None;
};

}  // namespace velmora
