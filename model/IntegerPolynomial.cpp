#include "IntegerPolynomial.h"

#include <algorithm>
#include <cmath>

// Every double is an integer times a power of two, so all of it runs in
// integers.

namespace {

std::uint64_t words(const mpz_class& a) {
    return mpz_size(a.get_mpz_t()) + 1;
}

// x = mantissa * 2^exponent with a whole mantissa.
std::pair<mpz_class, long> dyadic(double x) {
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent);
    return {mpz_class(static_cast<long>(std::ldexp(fraction, 53))), exponent - 53L};
}

// x * 2^shift, for a shift that leaves no fraction.
mpz_class scaled(double x, long shift) {
    auto [mantissa, exponent] = dyadic(x);
    const long total = exponent + shift;
    if (total >= 0) {
        mpz_mul_2exp(mantissa.get_mpz_t(), mantissa.get_mpz_t(), static_cast<mp_bitcnt_t>(total));
    } else {
        mpz_divexact(mantissa.get_mpz_t(), mantissa.get_mpz_t(),
                     mpz_class(mpz_class(1) << static_cast<mp_bitcnt_t>(-total)).get_mpz_t());
    }
    return mantissa;
}

// The exponent of the lowest bit of x that is set: scaling by less would
// only carry zeros through every power.
long lowestExponent(double x, long lowest) {
    if (x == 0) {
        return lowest;
    }
    const auto [mantissa, exponent] = dyadic(x);
    return std::min(lowest, exponent + static_cast<long>(mpz_scan1(mantissa.get_mpz_t(), 0)));
}

int signChanges(const std::vector<int>& signs) {
    int changes = 0;
    int last = 0;
    for (const int s : signs) {
        changes += last != 0 && s != 0 && s != last;
        last = s != 0 ? s : last;
    }
    return changes;
}

// lead(b)^(deg a - deg b + 1) a modulo b, trimmed; deg a >= deg b >= 0.
std::optional<IntegerPolynomial> pseudoRemainder(IntegerPolynomial a, const IntegerPolynomial& b,
                                                 WorkLimit& work) {
    const mpz_class& lead = b.back();
    const std::size_t m = degree(b);
    for (std::size_t k = degree(a) + 1; k-- > m;) {
        const mpz_class factor = a[k];
        for (std::size_t i = 0; i < k; ++i) {
            if (!work.spendProduct(a[i], lead)) {
                return std::nullopt;
            }
            a[i] *= lead;
        }
        for (std::size_t i = 0; i < m; ++i) {
            if (!work.spendProduct(factor, b[i])) {
                return std::nullopt;
            }
            a[k - m + i] -= factor * b[i];
        }
        a.pop_back();
    }
    trim(a);
    return a;
}

IntegerPolynomial derivative(const IntegerPolynomial& g) {
    IntegerPolynomial d;
    for (std::size_t j = 1; j < g.size(); ++j) {
        d.push_back(g[j] * static_cast<unsigned long>(j));
    }
    return d;
}

} // namespace

bool WorkLimit::spend(std::uint64_t words) {
    if (words > m_left || cancelled()) {
        m_left = 0;
        return false;
    }
    m_left -= words;
    return true;
}

bool WorkLimit::spendProduct(const mpz_class& a, const mpz_class& b) {
    return spend(words(a) * words(b));
}

void trim(IntegerPolynomial& p) {
    while (!p.empty() && p.back() == 0) {
        p.pop_back();
    }
}

void makePrimitive(IntegerPolynomial& p) {
    mpz_class content = 0;
    for (const mpz_class& a : p) {
        mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), a.get_mpz_t());
    }
    if (content > 1) {
        for (mpz_class& a : p) {
            mpz_divexact(a.get_mpz_t(), a.get_mpz_t(), content.get_mpz_t());
        }
    }
}

std::size_t degree(const IntegerPolynomial& p) {
    return p.empty() ? 0 : p.size() - 1;
}

std::optional<std::pair<IntegerPolynomial, IntegerPolynomial>>
partsAlongCircle(const std::vector<double>& re, const std::vector<double>& im, double centreRe,
                 double centreIm, double radius, WorkLimit& work) {
    const long n = static_cast<long>(re.size()) - 1;
    // 2^d x and 2^d y have whole coefficients, and so has 2^-e a_k.
    long d = 0;
    for (const double v : {centreRe, centreIm, radius}) {
        d = std::max(d, -lowestExponent(v, 0));
    }
    long e = 0;
    for (long k = 0; k <= n; ++k) {
        e = lowestExponent(re[k], lowestExponent(im[k], e));
    }
    // 2^d x = (c + R) + i (R - c) s, 2^d y = 2^d - i 2^d s.
    const mpz_class cRe = scaled(centreRe, d);
    const mpz_class cIm = scaled(centreIm, d);
    const mpz_class r = scaled(radius, d);
    const mpz_class x0Re = cRe + r;
    const mpz_class x0Im = cIm;
    const mpz_class x1Re = cIm;
    const mpz_class x1Im = r - cRe;
    mpz_class unit = 1;
    mpz_mul_2exp(unit.get_mpz_t(), unit.get_mpz_t(), static_cast<mp_bitcnt_t>(d));
    const std::uint64_t largest =
        std::max({words(x0Re), words(x0Im), words(x1Re), words(x1Im), words(unit)});

    // Homogeneous Horner: S = a_n; S = S x + a_k y^(n-k), with yPower = y^(n-k).
    IntegerPolynomial sRe{scaled(re[n], -e)};
    IntegerPolynomial sIm{scaled(im[n], -e)};
    IntegerPolynomial yRe{1};
    IntegerPolynomial yIm{0};
    for (long k = n - 1; k >= 0; --k) {
        // Eight products for each coefficient of S and of the power of y.
        for (const mpz_class& c : sRe) {
            if (!work.spend(8 * words(c) * largest)) {
                return std::nullopt;
            }
        }
        // yPower *= unit * (1 - is)
        const std::size_t m = yRe.size();
        IntegerPolynomial nextRe(m + 1), nextIm(m + 1);
        for (std::size_t j = 0; j < m; ++j) {
            nextRe[j] += yRe[j] * unit;
            nextIm[j] += yIm[j] * unit;
            nextRe[j + 1] += yIm[j] * unit;
            nextIm[j + 1] -= yRe[j] * unit;
        }
        yRe = std::move(nextRe);
        yIm = std::move(nextIm);
        // S *= (x0 + x1 s)
        const std::size_t q = sRe.size();
        IntegerPolynomial timesRe(q + 1), timesIm(q + 1);
        for (std::size_t j = 0; j < q; ++j) {
            timesRe[j] += sRe[j] * x0Re - sIm[j] * x0Im;
            timesIm[j] += sRe[j] * x0Im + sIm[j] * x0Re;
            timesRe[j + 1] += sRe[j] * x1Re - sIm[j] * x1Im;
            timesIm[j + 1] += sRe[j] * x1Im + sIm[j] * x1Re;
        }
        const mpz_class aRe = scaled(re[k], -e);
        const mpz_class aIm = scaled(im[k], -e);
        for (std::size_t j = 0; j < yRe.size(); ++j) {
            timesRe[j] += aRe * yRe[j] - aIm * yIm[j];
            timesIm[j] += aRe * yIm[j] + aIm * yRe[j];
        }
        sRe = std::move(timesRe);
        sIm = std::move(timesIm);
    }
    return std::pair(std::move(sRe), std::move(sIm));
}

std::optional<SturmChain> sturmChain(IntegerPolynomial a, IntegerPolynomial b, WorkLimit& work) {
    std::vector<int> atPlus, atMinus;
    auto note = [&](const IntegerPolynomial& p) {
        const int s = sgn(p.back());
        atPlus.push_back(s);
        atMinus.push_back(degree(p) % 2 == 0 ? s : -s);
    };
    note(a);
    // Brown's subresultant chain: each pseudo-remainder divided by g h^delta
    // is whole. Only their sizes matter here, the signs are the chain's own.
    mpz_class g = 1;
    mpz_class h = 1;
    while (!b.empty()) {
        note(b);
        const std::size_t delta = degree(a) - degree(b);
        std::optional<IntegerPolynomial> r = pseudoRemainder(a, b, work);
        if (!r) {
            return std::nullopt;
        }
        mpz_class divisor;
        mpz_pow_ui(divisor.get_mpz_t(), h.get_mpz_t(), delta);
        divisor *= g;
        // -remainder = -r / lead(b)^(delta + 1).
        if (!(b.back() < 0 && delta % 2 == 0)) {
            divisor = -divisor;
        }
        for (mpz_class& c : *r) {
            if (!work.spendProduct(c, divisor)) {
                return std::nullopt;
            }
            mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), divisor.get_mpz_t());
        }
        a = std::move(b);
        b = std::move(*r);
        g = abs(a.back());
        // h = g^delta / h^(delta - 1)
        if (delta == 1) {
            h = g;
        } else if (delta > 1) {
            mpz_class gPower, hPower;
            mpz_pow_ui(gPower.get_mpz_t(), g.get_mpz_t(), delta);
            mpz_pow_ui(hPower.get_mpz_t(), h.get_mpz_t(), delta - 1);
            mpz_divexact(h.get_mpz_t(), gPower.get_mpz_t(), hPower.get_mpz_t());
        }
    }
    return SturmChain{signChanges(atMinus) - signChanges(atPlus), std::move(a)};
}

std::optional<int> distinctRealZeros(const IntegerPolynomial& g, WorkLimit& work) {
    if (degree(g) == 0) {
        return 0;
    }
    const std::optional<SturmChain> chain = sturmChain(g, derivative(g), work);
    if (!chain) {
        return std::nullopt;
    }
    return chain->cauchyIndex;
}

std::optional<int> realZeros(IntegerPolynomial g, WorkLimit& work) {
    // Each gcd with the derivative takes one from every multiplicity.
    int count = 0;
    while (degree(g) > 0) {
        std::optional<SturmChain> chain = sturmChain(g, derivative(g), work);
        if (!chain) {
            return std::nullopt;
        }
        count += chain->cauchyIndex;
        g = std::move(chain->gcd);
    }
    return count;
}
