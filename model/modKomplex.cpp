#include "modKomplex.h"

#include "CheckedArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// z^k from z^(k-1), with z as the first factor of the product: the powers
// and the image of the circle follow this one recurrence.
inline void nextPower(double x, double y, double& r, double& s) {
    const double re = modKomplex::ProduktRe(x, r, y, s);
    const double im = modKomplex::ProduktIm(x, r, y, s);
    r = re;
    s = im;
}

void power(double x, double y, double n, double& r, double& s) {
    // The recurrence only ends on a whole exponent >= 0, and no exponent is
    // ever larger than a degree can be: an infinite or huge one would count
    // down for ever.
    if (!(n >= 0.0) || n != std::floor(n) || n > std::numeric_limits<std::int16_t>::max()) {
        throw ArithmeticError(ArithmeticError::InvalidOperation);
    }
    r = 1.0;
    s = 0.0;
    for (double k = n; k != 0.0; k -= 1.0) {
        nextPower(x, y, r, s);
        checked::finite(r);
        checked::finite(s);
    }
}

} // namespace

void modKomplex::setStartValues() {
    Radius = 1;
    Grad = 0;
    ZentrumRe = 0;
    ZentrumIm = 0;
    FarbeHintergrund = 0xFFFFFF;
    FarbeKoordinaten = 0;
    FarbeUrbild = 0xFF0000;
    FarbeBild = 0x0000FF;
}

void modKomplex::setView(double left, double right, double bottom, double top, double rasterRe,
                         double rasterIm) {
    RandLinks = left;
    RandRechts = right;
    RandUnten = bottom;
    RandOben = top;
    RasterRe = rasterRe;
    RasterIm = rasterIm;
}

void modKomplex::setDegree(std::int16_t degree) {
    Grad = degree;
    clearDenominator();
    KoeffIm.assign(static_cast<std::size_t>(degree) + 1, 0.0);
    KoeffRe.assign(static_cast<std::size_t>(degree) + 1, 0.0);
}

std::size_t modKomplex::termCount() const {
    // An index outside the arrays cannot occur while they span 0 .. Grad; if
    // they ever did not, the missing terms count as no terms at all.
    return std::min(
        {static_cast<std::size_t>(std::max<int>(Grad, 0)) + 1, KoeffRe.size(), KoeffIm.size()});
}

double modKomplex::Pi() {
    return std::atan(1.0) * 4.0;
}

double modKomplex::PotenzRe(double x, double y, double n) {
    double r, s;
    power(x, y, n, r, s);
    return r;
}

double modKomplex::PotenzIm(double x, double y, double n) {
    double r, s;
    power(x, y, n, r, s);
    return s;
}

// Both parts of f at the circle point of angle t.
void modKomplex::bild(double t, double& re, double& im) const {
    const double c = std::cos(t);
    const double s = std::sin(t);
    if (Bilder(&c, &s, 1, &re, &im) == 0) {
        throw ArithmeticError(ArithmeticError::Overflow);
    }
}

double modKomplex::BildRe(double t) const {
    double re, im;
    bild(t, re, im);
    return re;
}

double modKomplex::BildIm(double t) const {
    double re, im;
    bild(t, re, im);
    return im;
}

void modKomplex::clearDenominator() {
    NennerRe.clear();
    NennerIm.clear();
}

namespace {

// modKomplex::block, which is private.
constexpr std::size_t blockSize = 256;

// Power by power over a block of points: every point follows the scalar
// recurrence and summation order exactly, and the inner loops have no
// dependence between points, so the compiler can vectorise them.
void polynomialBlock(const double* x, const double* y, std::size_t n, const double* coeffRe,
                     const double* coeffIm, std::size_t terms, double* sumRe, double* sumIm) {
    double p[blockSize], q[blockSize];
    for (std::size_t i = 0; i < n; ++i) {
        p[i] = 1.0;
        q[i] = 0.0;
        sumRe[i] = 0.0;
        sumIm[i] = 0.0;
    }
    for (std::size_t k = 0; k < terms; ++k) {
        const double a = coeffRe[k];
        const double b = coeffIm[k];
        if (k > 0) {
            for (std::size_t i = 0; i < n; ++i) {
                nextPower(x[i], y[i], p[i], q[i]);
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            sumRe[i] = modKomplex::ProduktRe(a, p[i], b, q[i]) + sumRe[i];
            sumIm[i] = modKomplex::ProduktIm(a, p[i], b, q[i]) + sumIm[i];
        }
    }
}

// (a + bi) / (c + di) by Smith's scaling, so that a large denominator does
// not overflow on the way; a zero one gives NaN.
void divideBy(double& a, double& b, double c, double d) {
    double re, im;
    if (std::fabs(c) >= std::fabs(d)) {
        const double r = d / c;
        const double den = c + d * r;
        re = (a + b * r) / den;
        im = (b - a * r) / den;
    } else {
        const double r = c / d;
        const double den = c * r + d;
        re = (a * r + b) / den;
        im = (b * r - a) / den;
    }
    a = re;
    b = im;
}

} // namespace

void modKomplex::circleBlock(const double* cosT, const double* sinT, std::size_t n,
                             double (&x)[block], double (&y)[block]) const {
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = Radius * cosT[i] + ZentrumRe;
        y[i] = Radius * sinT[i] + ZentrumIm;
    }
}

std::size_t modKomplex::Bilder(const double* cosT, const double* sinT, std::size_t count,
                               double* re, double* im) const {
    double x[block], y[block];
    for (std::size_t start = 0; start < count; start += block) {
        const std::size_t n = std::min(block, count - start);
        circleBlock(cosT + start, sinT + start, n, x, y);
        const std::size_t finite = werteBlock(x, y, n, re + start, im + start);
        if (finite < n) {
            return start + finite;
        }
    }
    return count;
}

std::size_t modKomplex::BilderMitLuecken(const double* cosT, const double* sinT, std::size_t count,
                                         double* re, double* im) const {
    double x[block], y[block];
    std::size_t finite = 0;
    for (std::size_t start = 0; start < count; start += block) {
        const std::size_t n = std::min(block, count - start);
        circleBlock(cosT + start, sinT + start, n, x, y);
        // werteBlock stops at the first point that is not finite; the points
        // after it are evaluated all the same.
        werteBlock(x, y, n, re + start, im + start);
        for (std::size_t i = start; i < start + n; ++i) {
            if (std::isfinite(re[i]) && std::isfinite(im[i]) && std::isfinite(x[i - start]) &&
                std::isfinite(y[i - start])) {
                ++finite;
            } else {
                re[i] = std::numeric_limits<double>::quiet_NaN();
                im[i] = std::numeric_limits<double>::quiet_NaN();
            }
        }
    }
    return finite;
}

std::size_t modKomplex::Werte(const double* x, const double* y, std::size_t count, double* re,
                              double* im) const {
    // Copied into arrays of its own, which the compiler knows to alias none
    // of the results.
    double bx[block], by[block];
    for (std::size_t start = 0; start < count; start += block) {
        const std::size_t n = std::min(block, count - start);
        std::copy_n(x + start, n, bx);
        std::copy_n(y + start, n, by);
        const std::size_t finite = werteBlock(bx, by, n, re + start, im + start);
        if (finite < n) {
            return start + finite;
        }
    }
    return count;
}

inline std::size_t modKomplex::werteBlock(const double (&x)[block], const double (&y)[block],
                                          std::size_t n, double* sumRe, double* sumIm) const {
    static_assert(block == blockSize);
    polynomialBlock(x, y, n, KoeffRe.data(), KoeffIm.data(), termCount(), sumRe, sumIm);
    if (isQuotient()) {
        double qRe[block], qIm[block];
        polynomialBlock(x, y, n, NennerRe.data(), NennerIm.data(),
                        std::min(NennerRe.size(), NennerIm.size()), qRe, qIm);
        for (std::size_t i = 0; i < n; ++i) {
            divideBy(sumRe[i], sumIm[i], qRe[i], qIm[i]);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        // A power that overflowed leaves an infinity or NaN in both sums.
        if (!std::isfinite(sumRe[i]) || !std::isfinite(sumIm[i]) || !std::isfinite(x[i]) ||
            !std::isfinite(y[i])) {
            return i;
        }
    }
    return n;
}

double modKomplex::Raster(double from, double to) {
    const double d = checked::finite(to - from);
    const double e = checked::divide(checked::ln(d), checked::ln(10.0));
    const double p = std::floor(e);
    const double power = checked::finite(std::pow(10.0, p));
    const double m = checked::divide(checked::divide(d, 10.0), power);
    double factor;
    if (m < 0.2) {
        factor = 0.1;
    } else if (m < 0.5) {
        factor = 0.2;
    } else {
        factor = 0.5;
    }
    return checked::finite(power * factor);
}
