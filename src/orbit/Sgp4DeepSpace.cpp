/*
 * Computes how the Sun, the Moon and Earth's uneven gravity field change the orbit of a satellite
 * with a long period. DeepSpace::create does the work that depends only on the epoch: it turns
 * each body's geometry into periodic amplitudes and secular rates, and for resonant orbits
 * prepares the terms of a numerical integration. After that, secular moves mean elements to a time
 * t and periodics adds the oscillating part, both editing the caller's MeanElements in place. The
 * integrator's position (atime, xli, xni) is shared state that secular changes although it is
 * const; periodics only reads what create stored.
 */
#include "orbit/Sgp4DeepSpace.h"

#include <cmath>
#include <numbers>

namespace velmora::sgp4detail {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Solar and lunar mean motions (rad/min) and eccentricities of the
// perturbing orbits.
constexpr double kZns = 1.19459e-5;
constexpr double kZes = 0.01675;
constexpr double kZnl = 1.5835218e-4;
constexpr double kZel = 0.05490;
// Earth's rotation rate, rad/min.
constexpr double kRptim = 4.37526908801129966e-3;

// Inclinations this close to 0 or 180 deg drop the node terms (3 deg).
constexpr double kLowInclination = 5.2359877e-2;

// Geometry terms of one perturbing body (the Sun or the Moon) acting on the
// orbit: the s and z coefficients of the lunar-solar theory.
struct BodyTerms {
    // s1 to s4 carry the body's strength divided by the satellite's mean motion, while s5 to s7
    // are pure geometry and feed only the eccentricity terms.
    double s1, s2, s3, s4, s5, s6, s7;
    // Each group of z serves one element in create: z1..z3 the mean anomaly, z11..z13 the
    // inclination, z21..z23 the node, z31..z33 the perigee.
    double z1, z2, z3, z11, z12, z13, z21, z22, z23, z31, z32, z33;
};

// Orientation of the perturbing body's orbit: cos/sin of its argument of
// perigee g, inclination i and node h, and its strength c.
struct BodyOrbit {
    // The node pair is relative: bodyTerms expects the cosine and sine of the satellite's node
    // minus the body's node, not of the body's node alone.
    double cosg, sing, cosi, sini, cosh, sinh, c;
};

// Projects the body's orbit onto the satellite's: the a terms rotate by relative node and
// inclination, the x terms then by the argument of perigee, and the z and s terms combine them
// with the eccentricity. Needs an eccentricity below 1 and a mean motion other than zero, since it
// divides by sqrt(1 - emsq) and by nm.
BodyTerms bodyTerms(const BodyOrbit& b, double cosim, double sinim, double cosomm, double sinomm,
                    double em, double emsq, double nm) {
    const double a1 = b.cosg * b.cosh + b.sing * b.cosi * b.sinh;
    const double a3 = -b.sing * b.cosh + b.cosg * b.cosi * b.sinh;
    const double a7 = -b.cosg * b.sinh + b.sing * b.cosi * b.cosh;
    const double a8 = b.sing * b.sini;
    const double a9 = b.sing * b.sinh + b.cosg * b.cosi * b.cosh;
    const double a10 = b.cosg * b.sini;
    const double a2 = cosim * a7 + sinim * a8;
    const double a4 = cosim * a9 + sinim * a10;
    const double a5 = -sinim * a7 + cosim * a8;
    const double a6 = -sinim * a9 + cosim * a10;

    const double x1 = a1 * cosomm + a2 * sinomm;
    const double x2 = a3 * cosomm + a4 * sinomm;
    const double x3 = -a1 * sinomm + a2 * cosomm;
    const double x4 = -a3 * sinomm + a4 * cosomm;
    const double x5 = a5 * sinomm;
    const double x6 = a6 * sinomm;
    const double x7 = a5 * cosomm;
    const double x8 = a6 * cosomm;

    const double betasq = 1 - emsq;
    BodyTerms t{};
    // z31 to z33 come first because z1 to z3 are built from them.
    t.z31 = 12 * x1 * x1 - 3 * x3 * x3;
    t.z32 = 24 * x1 * x2 - 6 * x3 * x4;
    t.z33 = 12 * x2 * x2 - 3 * x4 * x4;
    t.z1 = 3 * (a1 * a1 + a2 * a2) + t.z31 * emsq;
    t.z2 = 6 * (a1 * a3 + a2 * a4) + t.z32 * emsq;
    t.z3 = 3 * (a3 * a3 + a4 * a4) + t.z33 * emsq;
    t.z11 = -6 * a1 * a5 + emsq * (-24 * x1 * x7 - 6 * x3 * x5);
    t.z12 = -6 * (a1 * a6 + a3 * a5) + emsq * (-24 * (x2 * x7 + x1 * x8) - 6 * (x3 * x6 + x4 * x5));
    t.z13 = -6 * a3 * a6 + emsq * (-24 * x2 * x8 - 6 * x4 * x6);
    t.z21 = 6 * a2 * a5 + emsq * (24 * x1 * x5 - 6 * x3 * x7);
    t.z22 = 6 * (a4 * a5 + a2 * a6) + emsq * (24 * (x2 * x5 + x1 * x6) - 6 * (x4 * x7 + x3 * x8));
    t.z23 = 6 * a4 * a6 + emsq * (24 * x2 * x6 - 6 * x4 * x8);
    // Doubles the first values of z1 to z3 before adding the betasq part, so the order matters.
    // The weight of z31 in z1 ends as 2 * emsq + (1 - emsq) = 1 + emsq.
    t.z1 = t.z1 + t.z1 + betasq * t.z31;
    t.z2 = t.z2 + t.z2 + betasq * t.z32;
    t.z3 = t.z3 + t.z3 + betasq * t.z33;

    const double rtemsq = std::sqrt(betasq);
    t.s3 = b.c * (1 / nm);
    t.s2 = -0.5 * t.s3 / rtemsq;
    t.s4 = t.s3 * rtemsq;
    // Proportional to the eccentricity, so a circular orbit gets no lunar-solar change of
    // eccentricity: the terms for it all have s1 as a factor.
    t.s1 = -15 * em * t.s4;
    t.s5 = x1 * x3 + x2 * x4;
    t.s6 = x2 * x3 + x1 * x4;
    t.s7 = x2 * x4 - x1 * x3;
    return t;
}

// Periodic amplitudes of one body at time t: (e, i, l, gh, h).
struct Periodic {
    // h is still multiplied by the sine of the inclination, and gh still contains the node's share
    // of the perigee motion; periodics separates the two before using them.
    double e, i, l, gh, h;
};

// Gets the true anomaly from the mean anomaly zm with the first-order equation of the centre,
// which is enough for eccentricities as small as these two. f2 and f3 are outputs equal to -cos(2
// zf) / 4 and -sin(2 zf) / 4, so both stay within -0.25..0.25.
double sinOfBodyAnomaly(double zm, double ecc, double& f2, double& f3) {
    const double zf = zm + 2 * ecc * std::sin(zm);
    const double sinzf = std::sin(zf);
    f2 = 0.5 * sinzf * sinzf - 0.25;
    f3 = -0.5 * sinzf * std::cos(zf);
    return sinzf;
}

}  // namespace

// Expects angles in radians and the mean motion in rad/min. The order is body geometry,
// amplitudes, secular rates, then resonance, because the resonance drift xfact includes the
// secular rates found just before it.
DeepSpace DeepSpace::create(const DeepSpaceStart& start) {
    DeepSpace d;
    const MeanElements& el = start.elements;
    const double nm = el.n;
    const double em = el.e;
    const double snodm = std::sin(el.node), cnodm = std::cos(el.node);
    const double sinomm = std::sin(el.argp), cosomm = std::cos(el.argp);
    const double sinim = std::sin(el.incl), cosim = std::cos(el.incl);
    const double emsq = em * em;

    // The Moon's orbit at the epoch (days since 1900 January 0.5).
    const double day = start.epoch1950 + 18261.5;
    const double xnodce = std::fmod(4.5236020 - 9.2422029e-4 * day, kTwoPi);
    const double stem = std::sin(xnodce), ctem = std::cos(xnodce);
    const double zcosil = 0.91375164 - 0.03568096 * ctem;
    // zcosil lies between about 0.878 and 0.949, so zsinil does not fall below 0.31 and can be
    // divided by.
    const double zsinil = std::sqrt(1 - zcosil * zcosil);
    const double zsinhl = 0.089683511 * stem / zsinil;
    // The positive root is the right one because zsinhl stays below 0.29 in size: the Moon's node
    // on the equator never strays far from the equinox.
    const double zcoshl = std::sqrt(1 - zsinhl * zsinhl);
    const double gam = 5.8351514 + 0.0019443680 * day;
    double zx = 0.39785416 * stem / zsinil;
    const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
    zx = gam + std::atan2(zx, zy) - xnodce;

    // The Sun's orbit: fixed ecliptic orientation.
    const BodyOrbit sun{0.1945905, -0.98088458, 0.91744867, 0.39785416, cnodm, snodm, 2.9864797e-6};
    // The node pair uses the angle-difference identities to get the satellite's node minus the
    // Moon's. The Sun's node is zero, so it takes the satellite's node unchanged.
    const BodyOrbit moon{std::cos(zx), std::sin(zx), zcosil, zsinil,
                         zcoshl * cnodm + zsinhl * snodm, snodm * zcoshl - cnodm * zsinhl,
                         4.7968065e-7};
    const BodyTerms s = bodyTerms(sun, cosim, sinim, cosomm, sinomm, em, emsq, nm);
    const BodyTerms l = bodyTerms(moon, cosim, sinim, cosomm, sinomm, em, emsq, nm);

    // Mean anomalies of the Moon and the Sun at the epoch; periodics advances them by kZnl * t and
    // kZns * t.
    d.zmol = std::fmod(4.7199672 + 0.22997150 * day - gam, kTwoPi);
    d.zmos = std::fmod(6.2565837 + 0.017201977 * day, kTwoPi);

    // The final digit tells what periodics multiplies each amplitude by: 2 goes with f2, 3 with
    // f3, 4 with the sine of the body's true anomaly. The solar set comes first, the lunar set
    // follows in the same order.
    d.se2 = 2 * s.s1 * s.s6;
    d.se3 = 2 * s.s1 * s.s7;
    d.si2 = 2 * s.s2 * s.z12;
    d.si3 = 2 * s.s2 * (s.z13 - s.z11);
    d.sl2 = -2 * s.s3 * s.z2;
    d.sl3 = -2 * s.s3 * (s.z3 - s.z1);
    d.sl4 = -2 * s.s3 * (-21 - 9 * emsq) * kZes;
    d.sgh2 = 2 * s.s4 * s.z32;
    d.sgh3 = 2 * s.s4 * (s.z33 - s.z31);
    d.sgh4 = -18 * s.s4 * kZes;
    d.sh2 = -2 * s.s2 * s.z22;
    d.sh3 = -2 * s.s2 * (s.z23 - s.z21);

    d.ee2 = 2 * l.s1 * l.s6;
    d.e3 = 2 * l.s1 * l.s7;
    d.xi2 = 2 * l.s2 * l.z12;
    d.xi3 = 2 * l.s2 * (l.z13 - l.z11);
    d.xl2 = -2 * l.s3 * l.z2;
    d.xl3 = -2 * l.s3 * (l.z3 - l.z1);
    d.xl4 = -2 * l.s3 * (-21 - 9 * emsq) * kZel;
    d.xgh2 = 2 * l.s4 * l.z32;
    d.xgh3 = 2 * l.s4 * (l.z33 - l.z31);
    d.xgh4 = -18 * l.s4 * kZel;
    d.xh2 = -2 * l.s2 * l.z22;
    d.xh3 = -2 * l.s2 * (l.z23 - l.z21);

    // Secular rates from the Sun, then the Moon added.
    const bool nearEquatorial =
        el.incl < kLowInclination || el.incl > std::numbers::pi - kLowInclination;
    const double ses = s.s1 * kZns * s.s5;
    const double sis = s.s2 * kZns * (s.z11 + s.z13);
    const double sls = -kZns * s.s3 * (s.z1 + s.z3 - 14 - 6 * emsq);
    const double sghs = s.s4 * kZns * (s.z31 + s.z33 - 6);
    // Dividing by the sine of the inclination would make the node rate explode near the equator,
    // so it is zero there. Outside that band the divisor is at least about 0.052.
    double shs = nearEquatorial ? 0 : -kZns * s.s2 * (s.z21 + s.z23);
    if (sinim != 0) shs = shs / sinim;
    // The perigee is measured from the node, so the node's motion times cos(i) is taken out of its
    // rate. The Moon's share gets the same treatment further down.
    const double sgs = sghs - cosim * shs;

    d.dedt = ses + l.s1 * kZnl * l.s5;
    d.didt = sis + l.s2 * kZnl * (l.z11 + l.z13);
    d.dmdt = sls - kZnl * l.s3 * (l.z1 + l.z3 - 14 - 6 * emsq);
    const double sghl = l.s4 * kZnl * (l.z31 + l.z33 - 6);
    const double shll = nearEquatorial ? 0 : -kZnl * l.s2 * (l.z21 + l.z23);
    d.domdt = sgs + sghl;
    d.dnodt = shs;
    if (sinim != 0) {
        d.domdt = d.domdt - cosim / sinim * shll;
        d.dnodt = d.dnodt + shll / sinim;
    }

    // Kept for secular, which needs the epoch's sidereal angle, perigee and mean motion again on
    // each resonant call.
    d.gsto = start.gsto;
    d.argpo = el.argp;
    d.argpdot = start.argpdot;
    d.no = nm;

    // Resonance: one-day orbits (period 1200..1800 min) and eccentric
    // half-day orbits.
    if (nm > 0.0034906585 && nm < 0.0052359877) d.irez = 1;
    // These limits are periods of about 680 to 761 minutes. They do not overlap the one-day range,
    // so this cannot overwrite irez 1.
    if (nm >= 8.26e-3 && nm <= 9.24e-3 && em >= 0.5) d.irez = 2;
    // Without resonance the remaining coefficients are not needed, as secular returns before
    // reading them.
    if (d.irez == 0) return d;

    const double theta = std::fmod(start.gsto, kTwoPi);
    // Kepler's third law gives the inverse of the semi-major axis, in Earth radii.
    const double aonv = std::pow(nm / kXke, 2.0 / 3.0);

    if (d.irez == 2) {
        const double cosisq = cosim * cosim;
        const double eoc = em * emsq;
        const double g201 = -0.306 - (em - 0.64) * 0.440;
        double g211, g310, g322, g410, g422, g520, g521, g532, g533;
        // The eccentricity functions are piecewise fits with different break points: 0.65, 0.7 and
        // 0.715. An eccentricity of 0.68 takes the upper cubic for g211, the quadratic for g520
        // and the lower cubic for g533. Coefficients belong to their own interval and cannot be
        // moved between branches.
        if (em <= 0.65) {
            g211 = 3.616 - 13.2470 * em + 16.2900 * emsq;
            g310 = -19.302 + 117.3900 * em - 228.4190 * emsq + 156.5910 * eoc;
            g322 = -18.9068 + 109.7927 * em - 214.6334 * emsq + 146.5816 * eoc;
            g410 = -41.122 + 242.6940 * em - 471.0940 * emsq + 313.9530 * eoc;
            g422 = -146.407 + 841.8800 * em - 1629.014 * emsq + 1083.4350 * eoc;
            g520 = -532.114 + 3017.977 * em - 5740.032 * emsq + 3708.2760 * eoc;
        } else {
            g211 = -72.099 + 331.819 * em - 508.738 * emsq + 266.724 * eoc;
            g310 = -346.844 + 1582.851 * em - 2415.925 * emsq + 1246.113 * eoc;
            g322 = -342.585 + 1554.908 * em - 2366.899 * emsq + 1215.972 * eoc;
            g410 = -1052.797 + 4758.686 * em - 7193.992 * emsq + 3651.957 * eoc;
            g422 = -3581.690 + 16178.110 * em - 24462.770 * emsq + 12422.520 * eoc;
            if (em > 0.715) {
                g520 = -5149.66 + 29936.92 * em - 54087.36 * emsq + 31324.56 * eoc;
            } else {
                g520 = 1464.74 - 4664.75 * em + 3763.64 * emsq;
            }
        }
        if (em < 0.7) {
            g533 = -919.22770 + 4988.6100 * em - 9064.7700 * emsq + 5542.21 * eoc;
            g521 = -822.71072 + 4568.6173 * em - 8491.4146 * emsq + 5337.524 * eoc;
            g532 = -853.66600 + 4690.2500 * em - 8624.7700 * emsq + 5341.4 * eoc;
        } else {
            g533 = -37995.780 + 161616.52 * em - 229838.20 * emsq + 109377.94 * eoc;
            g521 = -51752.104 + 218913.95 * em - 309468.16 * emsq + 146349.42 * eoc;
            g532 = -40023.880 + 170470.89 * em - 242699.48 * emsq + 115605.82 * eoc;
        }
        const double sini2 = sinim * sinim;
        const double f220 = 0.75 * (1 + 2 * cosim + cosisq);
        const double f221 = 1.5 * sini2;
        const double f321 = 1.875 * sinim * (1 - 2 * cosim - 3 * cosisq);
        const double f322 = -1.875 * sinim * (1 + 2 * cosim - 3 * cosisq);
        const double f441 = 35 * sini2 * f220;
        const double f442 = 39.3750 * sini2 * sini2;
        const double f522 = 9.84375 * sinim *
                            (sini2 * (1 - 2 * cosim - 5 * cosisq) +
                             0.33333333 * (-2 + 4 * cosim + 6 * cosisq));
        const double f523 = sinim * (4.92187512 * sini2 * (-2 - 4 * cosim + 10 * cosisq) +
                                     6.56250012 * (1 + 2 * cosim - 3 * cosisq));
        const double f542 = 29.53125 * sinim *
                            (2 - 8 * cosim + cosisq * (-12 + 8 * cosim + 10 * cosisq));
        const double f543 = 29.53125 * sinim *
                            (-2 - 8 * cosim + cosisq * (12 + 8 * cosim - 10 * cosisq));

        // Strengths of the tesseral harmonics (2,2), (3,2), (4,4), (5,2), (5,4).
        constexpr double root22 = 1.7891679e-6, root32 = 3.7393792e-7, root44 = 7.3636953e-9;
        constexpr double root52 = 1.1428639e-7, root54 = 2.1765803e-9;
        // temp1 gains one factor of aonv for each degree of the harmonic, from the square for
        // (2,2) to the fifth power for (5,2) and (5,4), so the blocks must stay in this order.
        double temp1 = 3 * nm * nm * aonv * aonv;
        double temp = temp1 * root22;
        d.d2201 = temp * f220 * g201;
        d.d2211 = temp * f221 * g211;
        temp1 = temp1 * aonv;
        temp = temp1 * root32;
        d.d3210 = temp * f321 * g310;
        d.d3222 = temp * f322 * g322;
        temp1 = temp1 * aonv;
        // The doubled strengths belong to the terms whose argument in secular contains twice xli.
        temp = 2 * temp1 * root44;
        d.d4410 = temp * f441 * g410;
        d.d4422 = temp * f442 * g422;
        temp1 = temp1 * aonv;
        temp = temp1 * root52;
        d.d5220 = temp * f522 * g520;
        d.d5232 = temp * f523 * g532;
        temp = 2 * temp1 * root54;
        d.d5421 = temp * f542 * g521;
        d.d5433 = temp * f543 * g533;
        // The resonance angle is M + 2 * node - 2 * theta; secular solves the same relation for M,
        // so the two must change together.
        d.xlamo = std::fmod(el.m + el.node + el.node - theta - theta, kTwoPi);
        // The drift of the resonance angle without the mean motion. secular adds the current xni
        // back, so at the epoch xldot is the full rate of the angle.
        d.xfact = start.mdot + d.dmdt + 2 * (start.nodedot + d.dnodt - kRptim) - nm;
    } else {
        // Strengths of the (2,2), (3,1), (3,3) terms of the synchronous case.
        constexpr double q22 = 1.7891679e-6, q31 = 2.1460748e-6, q33 = 2.2123015e-7;
        const double g200 = 1 + emsq * (-2.5 + 0.8125 * emsq);
        const double g310 = 1 + 2 * emsq;
        const double g300 = 1 + emsq * (-6 + 6.60937 * emsq);
        const double f220 = 0.75 * (1 + cosim) * (1 + cosim);
        const double f311 = 0.9375 * sinim * sinim * (1 + 3 * cosim) - 0.75 * (1 + cosim);
        const double f330 = 1.875 * (1 + cosim) * (1 + cosim) * (1 + cosim);
        const double base = 3 * nm * nm * aonv * aonv;
        // del2 comes from a degree-2 harmonic; del3 and del1 come from degree 3 and so carry one
        // more factor of aonv.
        d.del2 = 2 * base * f220 * g200 * q22;
        d.del3 = 3 * base * f330 * g300 * q33 * aonv;
        d.del1 = base * f311 * g310 * q31 * aonv;
        // Here the angle is M + node + argp - theta, the satellite's mean longitude relative to
        // the rotating Earth.
        d.xlamo = std::fmod(el.m + el.node + el.argp - theta, kTwoPi);
        d.xfact = start.mdot + (start.argpdot + start.nodedot) - kRptim + d.dmdt + d.domdt +
                  d.dnodt - nm;
    }
    return d;
}

// Adds the linear lunar-solar rates first; for resonant orbits it then replaces the mean anomaly
// and mean motion with integrated values. The node and perigee must already be advanced by then,
// because the mean anomaly is recovered from them.
void DeepSpace::secular(double t, MeanElements& m) const {
    m.e += dedt * t;
    m.incl += didt * t;
    m.argp += domdt * t;
    m.node += dnodt * t;
    m.m += dmdt * t;
    if (irez == 0) return;

    // Euler-Maclaurin steps of 720 minutes toward t: from the last step when
    // t lies beyond it on the same side of the epoch, else from the epoch.
    constexpr double fasx2 = 0.13130908, fasx4 = 2.8843198, fasx6 = 0.37448087;
    constexpr double g22 = 5.7686396, g32 = 0.95240898, g44 = 1.8014998;
    constexpr double g52 = 1.0508330, g54 = 4.4108898;
    constexpr double stepp = 720, step2 = 259200;
    const double delt = t > 0 ? stepp : -stepp;

    // A restart costs time but not accuracy: steps always fall on multiples of 720 minutes from
    // the epoch, so the result does not depend on the order of calls. With atime at 1440, a
    // request for 2000 continues from there, while 1000 or -500 starts again at the epoch.
    if (atime == 0 || t * atime <= 0 || std::fabs(t) < std::fabs(atime)) {
        atime = 0;
        xli = xlamo;
        xni = no;
    }
    double xndt = 0, xldot = 0, xnddt = 0;
    for (;;) {
        if (irez != 2) {
            xndt = del1 * std::sin(xli - fasx2) + del2 * std::sin(2 * (xli - fasx4)) +
                   del3 * std::sin(3 * (xli - fasx6));
            xldot = xni + xfact;
            xnddt = del1 * std::cos(xli - fasx2) + 2 * del2 * std::cos(2 * (xli - fasx4)) +
                    3 * del3 * std::cos(3 * (xli - fasx6));
        } else {
            // The perigee at the time of the step, not at t, since the rates are evaluated where
            // the integrator stands.
            const double xomi = argpo + argpdot * atime;
            const double x2omi = xomi + xomi;
            const double x2li = xli + xli;
            xndt = d2201 * std::sin(x2omi + xli - g22) + d2211 * std::sin(xli - g22) +
                   d3210 * std::sin(xomi + xli - g32) + d3222 * std::sin(-xomi + xli - g32) +
                   d4410 * std::sin(x2omi + x2li - g44) + d4422 * std::sin(x2li - g44) +
                   d5220 * std::sin(xomi + xli - g52) + d5232 * std::sin(-xomi + xli - g52) +
                   d5421 * std::sin(xomi + x2li - g54) + d5433 * std::sin(-xomi + x2li - g54);
            xldot = xni + xfact;
            xnddt = d2201 * std::cos(x2omi + xli - g22) + d2211 * std::cos(xli - g22) +
                    d3210 * std::cos(xomi + xli - g32) + d3222 * std::cos(-xomi + xli - g32) +
                    d5220 * std::cos(xomi + xli - g52) + d5232 * std::cos(-xomi + xli - g52) +
                    2 * (d4410 * std::cos(x2omi + x2li - g44) + d4422 * std::cos(x2li - g44) +
                         d5421 * std::cos(xomi + x2li - g54) +
                         d5433 * std::cos(-xomi + x2li - g54));
        }
        // The chain rule: the sums above are derivatives with respect to xli, and xldot turns them
        // into a derivative with respect to time.
        xnddt = xnddt * xldot;
        // Stops within one step of t. For t = 1500 it steps to 720 and 1440 and leaves 60 minutes;
        // for t = 720 it takes one step and leaves none.
        if (std::fabs(t - atime) < stepp) break;
        // step2 is half of 720 squared, the second-order Taylor factor, and is positive in both
        // directions of time.
        xli = xli + xldot * delt + xndt * step2;
        xni = xni + xndt * delt + xnddt * step2;
        atime += delt;
    }
    // The remainder is covered by a Taylor expansion kept in local variables, so the stored state
    // stays on the 720-minute grid.
    const double ft = t - atime;
    const double nm = xni + xndt * ft + xnddt * ft * ft * 0.5;
    const double xl = xli + xldot * ft + xndt * ft * ft * 0.5;
    const double theta = std::fmod(gsto + t * kRptim, kTwoPi);
    if (irez != 1) {
        // Inverts the resonance angle set up in create, with the sidereal angle now taken at t.
        m.m = xl - 2 * m.node + 2 * theta;
    } else {
        m.m = xl - m.node - m.argp + theta;
    }
    m.n = no + (nm - no);
}

// Works from the absolute time t and stores nothing, so calls need no time order. The solar and
// lunar parts are summed before they are applied.
void DeepSpace::periodics(double t, MeanElements& m) const {
    double f2, f3;
    double sinzf = sinOfBodyAnomaly(zmos + kZns * t, kZes, f2, f3);
    const Periodic sol{se2 * f2 + se3 * f3, si2 * f2 + si3 * f3,
                       sl2 * f2 + sl3 * f3 + sl4 * sinzf, sgh2 * f2 + sgh3 * f3 + sgh4 * sinzf,
                       sh2 * f2 + sh3 * f3};
    sinzf = sinOfBodyAnomaly(zmol + kZnl * t, kZel, f2, f3);
    const Periodic lun{ee2 * f2 + e3 * f3, xi2 * f2 + xi3 * f3,
                       xl2 * f2 + xl3 * f3 + xl4 * sinzf, xgh2 * f2 + xgh3 * f3 + xgh4 * sinzf,
                       xh2 * f2 + xh3 * f3};
    const double pe = sol.e + lun.e;
    const double pinc = sol.i + lun.i;
    const double pl = sol.l + lun.l;
    double pgh = sol.gh + lun.gh;
    double ph = sol.h + lun.h;

    // The inclination is updated first because the branch and the sines below use the perturbed
    // value; an orbit near 0.2 rad can therefore change branch from one time to another.
    m.incl += pinc;
    m.e += pe;
    const double sinip = std::sin(m.incl), cosip = std::cos(m.incl);
    if (m.incl >= 0.2) {
        // Turns the node term into a real angle. At the 0.2 rad limit this enlarges it about five
        // times, and below that the growth is what the other branch avoids.
        ph = ph / sinip;
        pgh = pgh - cosip * ph;
        m.argp += pgh;
        m.node += ph;
        m.m += pl;
        return;
    }
    // Lyddane's form: near the equator the node and the perigee are not
    // separable, so the periodics act on the pole vector and the longitude.
    const double sinop = std::sin(m.node), cosop = std::cos(m.node);
    // The horizontal components of the orbit's pole, which stay well defined as the inclination
    // goes to zero. The perturbations are added to them to first order.
    double alfdp = sinip * sinop;
    double betdp = sinip * cosop;
    alfdp += ph * cosop + pinc * cosip * sinop;
    betdp += -ph * sinop + pinc * cosip * cosop;
    m.node = std::fmod(m.node, kTwoPi);
    // The longitude is formed with the reduced node, and xnoh keeps that same value for the
    // comparison below.
    double xls = m.m + m.argp + cosip * m.node;
    xls += pl + pgh - pinc * m.node * sinip;
    const double xnoh = m.node;
    m.node = std::atan2(alfdp, betdp);
    // atan2 returns -pi..pi, so the new node may be a full turn away from the old one. An old node
    // of 6.20 and a result of -0.05 differ by 6.25, so a turn is added and the node becomes about
    // 6.23.
    if (std::fabs(xnoh - m.node) > std::numbers::pi) {
        m.node += m.node < xnoh ? kTwoPi : -kTwoPi;
    }
    m.m += pl;
    // The perigee takes whatever the longitude leaves after the new mean anomaly and node, so a
    // large shift of the node near the equator does not move the satellite along its orbit.
    m.argp = xls - m.m - cosip * m.node;
}

}  // namespace velmora::sgp4detail
