#pragma once

#include "modKomplex.h"

#include <QMetaType>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <vector>

// What the tests of pictures and counts check against: polynomials as
// lists of complex coefficients and f evaluated directly in extended
// precision.

using Complex = std::complex<double>;
// Coefficients a_0 .. a_n, or points of the plane.
using Coefficients = std::vector<Complex>;
Q_DECLARE_METATYPE(Coefficients)
Q_DECLARE_METATYPE(Complex)

namespace polynomialOracle {

inline modKomplex mapping(const Coefficients& coefficients, Complex centre = 0, double radius = 1) {
    modKomplex model;
    model.setStartValues();
    model.setDegree(static_cast<std::int16_t>(coefficients.size() - 1));
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        model.KoeffRe[k] = coefficients[k].real();
        model.KoeffIm[k] = coefficients[k].imag();
    }
    model.ZentrumRe = centre.real();
    model.ZentrumIm = centre.imag();
    model.Radius = radius;
    return model;
}

// factor * (z - roots[0]) * (z - roots[1]) * ..., rounded to doubles as a
// user would type them.
inline Coefficients fromRoots(const std::vector<Complex>& roots, Complex factor = 1) {
    Coefficients c{factor};
    for (const Complex& root : roots) {
        Coefficients next(c.size() + 1);
        for (std::size_t k = 0; k < c.size(); ++k) {
            next[k + 1] += c[k];
            next[k] -= root * c[k];
        }
        c = next;
    }
    return c;
}

inline Coefficients randomCoefficients(int degree, unsigned seed, double size = 1) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> part(-size, size);
    Coefficients c;
    for (int k = 0; k <= degree; ++k) {
        c.emplace_back(part(random), part(random));
    }
    return c;
}

// f at z power by power in extended precision, whose range no value here
// leaves; and the sum of the sizes of its terms.
struct Direct {
    std::complex<long double> value;
    long double terms;
};
inline Direct direct(const Coefficients& c, Complex z) {
    const std::complex<long double> x(z.real(), z.imag());
    std::complex<long double> power = 1;
    Direct d{0, 0};
    for (const Complex& a : c) {
        const auto term = std::complex<long double>(a.real(), a.imag()) * power;
        d.value += term;
        d.terms += std::abs(term);
        power *= x;
    }
    return d;
}

// How far apart two hues are round the circle, in turns.
inline double hueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 1 - d);
}

// The phase portrait's brightness where log2 |f| is `size`, as the help
// puts it: brightest (1) where |f| is a power of two, then evenly darker by
// a quarter up to the next power, where it is bright again. How far up its
// band a value lies is the fractional part of its logarithm.
inline double brightness(long double size) {
    return static_cast<double>(1 - (size - std::floor(size)) / 4);
}

} // namespace polynomialOracle
