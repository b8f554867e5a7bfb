/*
 * Implements SGP4 in two stages. create checks the elements, works out the coefficients that do
 * not depend on time and tries the result at the epoch; at then evaluates position and velocity
 * for a number of minutes from the epoch, which minutesSinceEpoch supplies. Slow orbits also carry
 * a deep-space part that adjusts the mean elements during both the secular and the periodic step.
 * Inside, lengths are in Earth radii, angles in radians and time in minutes; kilometres and
 * seconds appear at the end.
 */
#include "orbit/Sgp4.h"

#include <cmath>
#include <numbers>

#include "orbit/Sidereal.h"

namespace velmora {

using sgp4detail::kJ2;
using sgp4detail::kJ3OverJ2;
using sgp4detail::kJ4;
using sgp4detail::kRadiusKm;
using sgp4detail::kXke;
using sgp4detail::MeanElements;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDeg = std::numbers::pi / 180;
constexpr double kTwoThirds = 2.0 / 3.0;
// The 2006 paper's guard for cos i = -1 in the long-period term.
constexpr double kRetrogradeGuard = 1.5e-12;
// Julian date of 1950 January 0.0 UT, the origin of the lunar-solar terms.
constexpr double kJd1950 = 2433281.5;

constexpr double kMaxMinutesFromEpoch = kMaxYearsFromEpoch * 365.25 * 1440;

// Julian date of 1 January 0:00 UT of a Gregorian year.
double yearStartJulianDate(int year) {
    const int y = year - 1;
    // The integer divisions count the leap days of the years before this one. For 2000, y is 1999
    // and the sum is 1721425.5 + 729635 + 499 - 19 + 4 = 2451544.5.
    return 1721425.5 + 365.0 * y + y / 4 - y / 100 + y / 400;
}

// The years an element set's two-digit year can name.
constexpr int kFirstEpochYear = 1957;
constexpr int kLastEpochYear = 2056;

// True when the year is one an element set can name and day 1.0 .. <366
// (<367 in a leap year) names a moment of it. A stray character in the year
// columns reads as a year like 205 or 32767, which is no epoch.
bool isEpochDate(int year, double day) {
    if (year < kFirstEpochYear || year > kLastEpochYear) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day >= 1 && day < (leap ? 367 : 366);
}

// The long-period coefficient in x, divided by 1 + cos i.
double longPeriodCoefficient(double sinI, double cosI) {
    // Near i = 180 deg the divisor 1 + cos i would reach zero; the guard keeps the quotient
    // finite.
    const double denominator = std::fabs(cosI + 1) > kRetrogradeGuard ? 1 + cosI : kRetrogradeGuard;
    return -0.25 * kJ3OverJ2 * sinI * (3 + 5 * cosI) / denominator;
}

}  // namespace

Sgp4Init Sgp4::create(const Sgp4Elements& el) {
    // Elements no orbit can have are refused before any arithmetic on them.
    if (!isEpochDate(el.epochYear, el.epochDayOfYear)) return {std::nullopt, Sgp4Error::EpochNotADate};
    // The negated form also refuses NaN, for which every comparison is false; the mean motion test
    // below does the same.
    if (!(el.eccentricity >= 0 && el.eccentricity < 1)) {
        return {std::nullopt, Sgp4Error::MeanEccentricity};
    }
    if (!(el.meanMotion > 0)) return {std::nullopt, Sgp4Error::MeanMotion};

    Sgp4 p;
    p.yearStartJd_ = yearStartJulianDate(el.epochYear);
    // Day 1.0 is 1 January 0:00, so the offset from the year's start is one less.
    p.epochDays_ = el.epochDayOfYear - 1;
    p.bstar_ = el.bstar;

    MeanElements& e = p.epoch_;
    e.e = el.eccentricity;
    e.incl = el.inclination * kDeg;
    e.node = el.raan * kDeg;
    e.argp = el.argPerigee * kDeg;
    e.m = el.meanAnomaly * kDeg;
    const double noKozai = el.meanMotion * kTwoPi / 1440;  // rad/min

    // Recover the Brouwer mean motion and semi-major axis from Kozai's.
    const double eccsq = e.e * e.e;
    const double omeosq = 1 - eccsq;
    const double rteosq = std::sqrt(omeosq);
    const double cosio = std::cos(e.incl);
    const double cosio2 = cosio * cosio;
    // Kepler's third law in Earth radii and minutes gives a first axis. The J2 correction del is
    // computed from it, then again from the improved axis adel, and that second value corrects the
    // mean motion.
    const double ak = std::pow(kXke / noKozai, kTwoThirds);
    const double d1 = 0.75 * kJ2 * (3 * cosio2 - 1) / (rteosq * omeosq);
    double del = d1 / (ak * ak);
    const double adel = ak * (1 - del * del - del * (1.0 / 3.0 + 134 * del * del / 81));
    del = d1 / (adel * adel);
    e.n = noKozai / (1 + del);

    const double ao = std::pow(kXke / e.n, kTwoThirds);
    const double sinio = std::sin(e.incl);
    const double po = ao * omeosq;
    const double con42 = 1 - 5 * cosio2;
    // This equals 3 cos^2 i - 1, the form used when it is recomputed for deep-space orbits.
    p.con41_ = -con42 - cosio2 - cosio2;
    const double posq = po * po;
    const double rp = ao * (1 - e.e);

    // Atmosphere: the density parameter s and (q0 - s)^4, lowered for
    // perigees below 156 km (Earth radii as unit).
    p.shortDrag_ = rp < 220 / kRadiusKm + 1;
    double sfour = 78 / kRadiusKm + 1;
    double qzms24 = std::pow((120 - 78) / kRadiusKm, 4);
    const double perigeeKm = (rp - 1) * kRadiusKm;
    if (perigeeKm < 156) {
        // A perigee at 130 km gives s = 52 km and a q0 - s of 68 km. The branches meet without a
        // jump: 156 gives the standard 78, and 98 gives 20.
        sfour = perigeeKm < 98 ? 20 : perigeeKm - 78;
        qzms24 = std::pow((120 - sfour) / kRadiusKm, 4);
        sfour = sfour / kRadiusKm + 1;
    }
    const double pinvsq = 1 / posq;
    const double tsi = 1 / (ao - sfour);
    p.eta_ = ao * e.e * tsi;
    const double etasq = p.eta_ * p.eta_;
    const double eeta = e.e * p.eta_;
    // The absolute value keeps the fractional power below defined if eta exceeds 1.
    const double psisq = std::fabs(1 - etasq);
    const double coef = qzms24 * std::pow(tsi, 4);
    const double coef1 = coef / std::pow(psisq, 3.5);
    const double cc2 = coef1 * e.n *
                       (ao * (1 + 1.5 * etasq + eeta * (4 + etasq)) +
                        0.375 * kJ2 * tsi / psisq * p.con41_ * (8 + 3 * etasq * (8 + etasq)));
    // Drag scales with B*: at zero, this coefficient and the ones built on it vanish.
    p.cc1_ = p.bstar_ * cc2;
    // The term divides by the eccentricity, so it is dropped for nearly circular orbits; xmcof_
    // below has the same limit because eeta also shrinks with e.
    const double cc3 = e.e > 1e-4 ? -2 * coef * tsi * kJ3OverJ2 * e.n * sinio / e.e : 0;
    p.x1mth2_ = 1 - cosio2;
    p.cc4_ = 2 * e.n * coef1 * ao * omeosq *
             (p.eta_ * (2 + 0.5 * etasq) + e.e * (0.5 + 2 * etasq) -
              kJ2 * tsi / (ao * psisq) *
                  (-3 * p.con41_ * (1 - 2 * eeta + etasq * (1.5 - 0.5 * eeta)) +
                   0.75 * p.x1mth2_ * (2 * etasq - eeta * (1 + etasq)) * std::cos(2 * e.argp)));
    p.cc5_ = 2 * coef1 * ao * omeosq * (1 + 2.75 * (etasq + eeta) + eeta * etasq);

    // Secular rates of the mean anomaly, perigee and node from J2 and J4.
    const double cosio4 = cosio2 * cosio2;
    const double temp1 = 1.5 * kJ2 * pinvsq * e.n;
    const double temp2 = 0.5 * temp1 * kJ2 * pinvsq;
    const double temp3 = -0.46875 * kJ4 * pinvsq * pinvsq * e.n;
    // The full secular rate of the mean anomaly includes the mean motion itself, while the perigee
    // and node rates hold just the perturbations.
    p.mdot_ = e.n + 0.5 * temp1 * rteosq * p.con41_ +
              0.0625 * temp2 * rteosq * (13 - 78 * cosio2 + 137 * cosio4);
    p.argpdot_ = -0.5 * temp1 * con42 + 0.0625 * temp2 * (7 - 114 * cosio2 + 395 * cosio4) +
                 temp3 * (3 - 36 * cosio2 + 49 * cosio4);
    const double xhdot1 = -temp1 * cosio;
    p.nodedot_ = xhdot1 + (0.5 * temp2 * (4 - 19 * cosio2) + 2 * temp3 * (3 - 7 * cosio2)) * cosio;
    p.omgcof_ = p.bstar_ * cc3 * std::cos(e.argp);
    p.xmcof_ = e.e > 1e-4 ? -kTwoThirds * coef * p.bstar_ / eeta : 0;
    p.nodecf_ = 3.5 * omeosq * xhdot1 * p.cc1_;
    p.t2cof_ = 1.5 * p.cc1_;
    p.xlcof_ = longPeriodCoefficient(sinio, cosio);
    p.aycof_ = -0.5 * kJ3OverJ2 * sinio;
    // The values at the epoch are kept so that at can subtract them, which makes the periodic drag
    // terms start from zero at t = 0.
    const double delmotemp = 1 + p.eta_ * std::cos(e.m);
    p.delmo_ = delmotemp * delmotemp * delmotemp;
    p.sinmao_ = std::sin(e.m);
    p.x7thm1_ = 7 * cosio2 - 1;

    // The quotient is the period in minutes; 225 corresponds to 6.4 revolutions per day. The block
    // stands after the secular rates because the deep-space part takes them as input, and it sets
    // shortDrag_ so that the higher drag terms are skipped.
    if (kTwoPi / e.n >= 225) {
        p.shortDrag_ = true;
        sgp4detail::DeepSpaceStart start;
        start.epoch1950 = (p.yearStartJd_ - kJd1950) + p.epochDays_;
        start.gsto = greenwichMeanSidereal(kJd1950, start.epoch1950);
        start.elements = e;
        start.mdot = p.mdot_;
        start.argpdot = p.argpdot_;
        start.nodedot = p.nodedot_;
        p.deep_ = sgp4detail::DeepSpace::create(start);
    }

    // These coefficients multiply t^2 to t^5 and are read in at under the same flag.
    if (!p.shortDrag_) {
        const double cc1sq = p.cc1_ * p.cc1_;
        p.d2_ = 4 * ao * tsi * cc1sq;
        const double temp = p.d2_ * tsi * p.cc1_ / 3;
        p.d3_ = (17 * ao + sfour) * temp;
        p.d4_ = 0.5 * temp * ao * tsi * (221 * ao + 31 * sfour) * p.cc1_;
        p.t3cof_ = p.d2_ + 2 * cc1sq;
        p.t4cof_ = 0.25 * (3 * p.d3_ + p.cc1_ * (12 * p.d2_ + 10 * cc1sq));
        p.t5cof_ = 0.2 * (3 * p.d4_ + 12 * p.cc1_ * p.d3_ + 6 * p.d2_ * p.d2_ +
                          15 * cc1sq * (2 * p.d2_ + cc1sq));
    }

    // A trial run at the epoch refuses elements that pass the range checks yet give no valid
    // state, such as a position below the surface. It must follow the last coefficient.
    const Sgp4Error atEpoch = p.at(0).error;
    if (atEpoch != Sgp4Error::None) return {std::nullopt, atEpoch};
    return {p, Sgp4Error::None};
}

double Sgp4::minutesSinceEpoch(double jdUt) const {
    // Taking off the year's start first leaves a small number, so less is lost to rounding than
    // with one summed epoch date. For epoch day 1.5 of 2000 and date 2451545.5 this is (1 - 0.5) *
    // 1440 = 720.
    return ((jdUt - yearStartJd_) - epochDays_) * 1440;
}

Sgp4State Sgp4::at(double t) const {
    Sgp4State out;
    // Times before the epoch are accepted within the same limit, and NaN is refused.
    if (!(std::fabs(t) <= kMaxMinutesFromEpoch)) {
        out.error = Sgp4Error::FarFromEpoch;
        return out;
    }
    const MeanElements& e0 = epoch_;

    // Secular gravity and drag.
    const double xmdf = e0.m + mdot_ * t;
    const double argpdf = e0.argp + argpdot_ * t;
    const double nodedf = e0.node + nodedot_ * t;
    const double t2 = t * t;
    MeanElements m;
    m.argp = argpdf;
    m.m = xmdf;
    m.node = nodedf + nodecf_ * t2;
    // Three drag effects build up here: tempa scales the axis, tempe lowers the eccentricity and
    // templ advances the mean longitude.
    double tempa = 1 - cc1_ * t;
    double tempe = bstar_ * cc4_ * t;
    double templ = t2cof_ * t2;
    if (!shortDrag_) {
        const double delomg = omgcof_ * t;
        const double delmtemp = 1 + eta_ * std::cos(xmdf);
        const double delm = xmcof_ * (delmtemp * delmtemp * delmtemp - delmo_);
        const double temp = delomg + delm;
        // What the anomaly gains the perigee loses, so their sum is unchanged. The sine below
        // needs the corrected anomaly.
        m.m = xmdf + temp;
        m.argp = argpdf - temp;
        const double t3 = t2 * t;
        const double t4 = t3 * t;
        tempa = tempa - d2_ * t2 - d3_ * t3 - d4_ * t4;
        tempe = tempe + bstar_ * cc5_ * (std::sin(m.m) - sinmao_);
        templ = templ + t3cof_ * t3 + t4 * (t4cof_ + t * t5cof_);
    }
    m.n = e0.n;
    m.e = e0.e;
    m.incl = e0.incl;
    // The deep-space step changes m in place, so the mean motion is tested after it and before the
    // fractional power.
    if (deep_) deep_->secular(t, m);

    if (m.n <= 0) {
        out.error = Sgp4Error::MeanMotion;
        return out;
    }
    const double am = std::pow(kXke / m.n, kTwoThirds) * tempa * tempa;
    // Drag has altered the axis, so the mean motion is derived again to match it.
    const double nm = kXke / std::pow(am, 1.5);
    m.e -= tempe;
    if (m.e >= 1 || m.e < -0.001) {
        out.error = Sgp4Error::MeanEccentricity;
        return out;
    }
    // A slightly negative eccentricity is tolerated and raised: 0.0005 less a drag term of 0.001
    // gives -0.0005, which becomes 1e-6.
    if (m.e < 1e-6) m.e = 1e-6;
    m.m += e0.n * templ;
    // The mean longitude is summed before the angles are reduced, and the anomaly is then
    // recovered from it, so the three still add up to the same direction.
    double xlm = m.m + m.argp + m.node;
    m.node = std::fmod(m.node, kTwoPi);
    m.argp = std::fmod(m.argp, kTwoPi);
    xlm = std::fmod(xlm, kTwoPi);
    m.m = std::fmod(xlm - m.argp - m.node, kTwoPi);

    // Lunar-solar periodics.
    double aycof = aycof_, xlcof = xlcof_, con41 = con41_, x1mth2 = x1mth2_, x7thm1 = x7thm1_;
    if (deep_) {
        deep_->periodics(t, m);
        if (m.incl < 0) {
            // A negative inclination describes the same plane as the positive one with the node
            // half a turn away; taking that half turn off the perigee keeps the sum unchanged.
            m.incl = -m.incl;
            m.node += std::numbers::pi;
            m.argp -= std::numbers::pi;
        }
        if (m.e < 0 || m.e > 1) {
            out.error = Sgp4Error::PerturbedEccentricity;
            return out;
        }
    }
    const double sinip = std::sin(m.incl), cosip = std::cos(m.incl);
    if (deep_) {
        // The epoch coefficients no longer fit once the periodics have changed the inclination, so
        // deep-space orbits recompute them.
        aycof = -0.5 * kJ3OverJ2 * sinip;
        xlcof = longPeriodCoefficient(sinip, cosip);
    }

    // Long-period periodics.
    const double axnl = m.e * std::cos(m.argp);
    double temp = 1 / (am * (1 - m.e * m.e));
    const double aynl = m.e * std::sin(m.argp) + temp * aycof;
    const double xl = m.m + m.argp + m.node + temp * xlcof * axnl;

    // Kepler's equation in the equinoctial form, steps capped at 0.95 rad.
    const double u = std::fmod(xl - m.node, kTwoPi);
    double eo1 = u, sineo1 = 0, coseo1 = 0;
    // The large start value forces the first pass. At most ten passes follow, and a step of 2.3,
    // for example, is cut to 0.95 to prevent overshoot. The sine and cosine kept for later belong
    // to eo1 before its last step.
    double step = 9999.9;
    for (int k = 1; std::fabs(step) >= 1e-12 && k <= 10; ++k) {
        sineo1 = std::sin(eo1);
        coseo1 = std::cos(eo1);
        step = (u - aynl * coseo1 + axnl * sineo1 - eo1) / (1 - coseo1 * axnl - sineo1 * aynl);
        if (std::fabs(step) >= 0.95) step = step > 0 ? 0.95 : -0.95;
        eo1 += step;
    }

    // Short-period periodics.
    const double ecose = axnl * coseo1 + aynl * sineo1;
    const double esine = axnl * sineo1 - aynl * coseo1;
    const double el2 = axnl * axnl + aynl * aynl;
    const double pl = am * (1 - el2);
    // With a positive axis, a negative value means el2 is above 1, so this exit also protects the
    // root of 1 - el2 below.
    if (pl < 0) {
        out.error = Sgp4Error::SemiLatusRectum;
        return out;
    }
    const double rl = am * (1 - ecose);
    const double rdotl = std::sqrt(am) * esine / rl;
    const double rvdotl = std::sqrt(pl) / rl;
    const double betal = std::sqrt(1 - el2);
    // Dividing by 1 + betal avoids a division by the eccentricity, so circular orbits need no
    // special case.
    temp = esine / (1 + betal);
    const double sinu = am / rl * (sineo1 - aynl - axnl * temp);
    const double cosu = am / rl * (coseo1 - axnl + aynl * temp);
    double su = std::atan2(sinu, cosu);
    const double sin2u = (cosu + cosu) * sinu;
    const double cos2u = 1 - 2 * sinu * sinu;
    temp = 1 / pl;
    const double temp1 = 0.5 * kJ2 * temp;
    const double temp2 = temp1 * temp;
    if (deep_) {
        const double cosisq = cosip * cosip;
        con41 = 3 * cosisq - 1;
        x1mth2 = 1 - cosisq;
        x7thm1 = 7 * cosisq - 1;
    }
    // J2 corrections that vary with twice the argument of latitude are applied to radius,
    // argument, node, inclination and the two velocity components.
    const double mrt = rl * (1 - 1.5 * temp2 * betal * con41) + 0.5 * temp1 * x1mth2 * cos2u;
    su = su - 0.25 * temp2 * x7thm1 * sin2u;
    const double xnode = m.node + 1.5 * temp2 * cosip * sin2u;
    const double xinc = m.incl + 1.5 * temp2 * cosip * sinip * cos2u;
    const double mvt = rdotl - nm * temp1 * x1mth2 * sin2u / kXke;
    const double rvdot = rvdotl + nm * temp1 * (x1mth2 * cos2u + 1.5 * con41) / kXke;

    // Orientation vectors and the state.
    const double sinsu = std::sin(su), cossu = std::cos(su);
    const double snod = std::sin(xnode), cnod = std::cos(xnode);
    const double sini = std::sin(xinc), cosi = std::cos(xinc);
    const double xmx = -snod * cosi;
    const double xmy = cnod * cosi;
    // uv is the unit vector to the satellite; vv is perpendicular to it in the orbital plane,
    // pointing ahead. Velocity is the radial rate along uv plus the transverse rate along vv.
    const TemeVector uv{xmx * sinsu + cnod * cossu, xmy * sinsu + snod * cossu, sini * sinsu};
    const TemeVector vv{xmx * cossu - cnod * sinsu, xmy * cossu - snod * sinsu, sini * cossu};
    const double kmPerSec = kRadiusKm * kXke / 60;
    out.position = {mrt * uv.x * kRadiusKm, mrt * uv.y * kRadiusKm, mrt * uv.z * kRadiusKm};
    out.velocity = {(mvt * uv.x + rvdot * vv.x) * kmPerSec, (mvt * uv.y + rvdot * vv.y) * kmPerSec,
                    (mvt * uv.z + rvdot * vv.z) * kmPerSec};
    // The state is filled in before this test, so a decayed result still carries its position and
    // velocity.
    if (mrt < 1) out.error = Sgp4Error::Decayed;
    return out;
}

}  // namespace velmora
