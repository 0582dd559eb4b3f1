#pragma once

// Reference answers for the counts of the argument principle, in exact
// arithmetic: every double is a dyadic rational, so the polynomial around
// the circle, f(centre + radius * v), has Gaussian rational coefficients,
// and the Schur-Cohn test counts its zeros inside |v| < 1 without rounding.

#include <gmpxx.h>

#include <complex>
#include <cstddef>
#include <optional>
#include <vector>

namespace exact {

struct Complex {
    mpq_class re;
    mpq_class im;
};

inline Complex of(std::complex<double> z) {
    return {mpq_class(z.real()), mpq_class(z.imag())};
}

inline Complex operator+(const Complex& a, const Complex& b) {
    return {a.re + b.re, a.im + b.im};
}

inline Complex operator-(const Complex& a, const Complex& b) {
    return {a.re - b.re, a.im - b.im};
}

inline Complex operator*(const Complex& a, const Complex& b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

inline mpq_class norm(const Complex& a) {
    return a.re * a.re + a.im * a.im;
}

// The coefficients of p(centre + u), lowest first, by synthetic division.
inline std::vector<Complex> shifted(const std::vector<std::complex<double>>& coefficients,
                                    std::complex<double> centre) {
    std::vector<Complex> b;
    for (const auto& a : coefficients) {
        b.push_back(of(a));
    }
    const Complex c = of(centre);
    const std::size_t n = b.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = n; k-- > i;) {
            b[k] = b[k] + c * b[k + 1];
        }
    }
    return b;
}

struct GaussInt {
    mpz_class re;
    mpz_class im;
};

// The zeros of p strictly inside the unit circle, or nothing when the test
// meets a zero step (a zero on the circle, or a pair mirrored in it). With
// T p = conj(p_0) p - p_m p*, p*(z) = z^m conj(p(1/conj z)), and d_k =
// (T^k p)(0), all d_k non-zero: the count is the number of negative
// products d_1 * ... * d_k (Marden, Geometry of Polynomials, 42-43).
inline std::optional<int> insideUnitCircle(const std::vector<Complex>& q) {
    mpz_class denominators = 1;
    for (const Complex& a : q) {
        mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), a.re.get_den_mpz_t());
        mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), a.im.get_den_mpz_t());
    }
    std::vector<GaussInt> p;
    for (const Complex& a : q) {
        const mpq_class re = a.re * denominators;
        const mpq_class im = a.im * denominators;
        p.push_back({re.get_num(), im.get_num()});
    }
    int negative = 0;
    int sign = 1;
    while (p.size() > 1) {
        const std::size_t m = p.size() - 1;
        const GaussInt first = p[0];
        const GaussInt last = p[m];
        std::vector<GaussInt> t(m);
        mpz_class content = 0;
        for (std::size_t i = 0; i < m; ++i) {
            // conj(p_0) p_i - p_m conj(p_(m-i))
            const GaussInt& a = p[i];
            const GaussInt& b = p[m - i];
            t[i].re = first.re * a.re + first.im * a.im - (last.re * b.re + last.im * b.im);
            t[i].im = first.re * a.im - first.im * a.re - (last.im * b.re - last.re * b.im);
            mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), t[i].re.get_mpz_t());
            mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), t[i].im.get_mpz_t());
        }
        // t[0] is real: |p_0|^2 - |p_m|^2.
        const int d = sgn(t[0].re);
        if (d == 0) {
            return std::nullopt;
        }
        sign *= d;
        negative += sign < 0;
        // A positive factor changes no sign of any later d_k.
        for (GaussInt& a : t) {
            a.re /= content;
            a.im /= content;
        }
        p = std::move(t);
    }
    return negative;
}

// The zeros of f inside the circle, exactly; nothing when one may lie on it.
inline std::optional<int> zerosInside(const std::vector<std::complex<double>>& coefficients,
                                      std::complex<double> centre, double radius) {
    std::vector<Complex> q = shifted(coefficients, centre);
    const mpq_class r(radius);
    mpq_class power = 1;
    for (Complex& a : q) {
        a.re *= power;
        a.im *= power;
        power *= r;
    }
    return insideUnitCircle(q);
}

} // namespace exact
