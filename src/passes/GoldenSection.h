// The lowest point of a function that falls to one minimum and rises after
// it within [a, b], by golden-section search: used for a pass's highest
// moment (as the lowest of the negated height) and its brightest one.
#pragma once

#include <cmath>

namespace velmora {

struct GoldenMinimum {
    double x = 0;      // where the minimum lies
    double value = 0;  // the function's value there
};

// Narrows [a, b] until it is no wider than `tolerance` (in the units of x).
template <class Function>
GoldenMinimum goldenSectionMinimum(const Function& f, double a, double b, double tolerance) {
    const double inv = (std::sqrt(5.0) - 1) / 2;
    double c = b - inv * (b - a), d = a + inv * (b - a);
    double fc = f(c), fd = f(d);
    while (b - a > tolerance) {
        if (fc <= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - inv * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + inv * (b - a);
            fd = f(d);
        }
    }
    return fc <= fd ? GoldenMinimum{c, fc} : GoldenMinimum{d, fd};
}

}  // namespace velmora
