#include "CentredPolynomial.h"

#include "modKomplex.h"

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

// Every double is an integer times a power of two, so the shift needs no
// rounding at all: with c = C * 2^e for a Gaussian integer C, f(2^e y) has
// coefficients A_k * 2^E with Gaussian integers A_k, and its shift by C,
// f(2^e (C + w)) = sum G_j w^j * 2^E, runs in integers. With u = 2^e w,
// g_j = G_j * 2^(E - j e); the powers of the radius R = Q * 2^q are
// integers and exponents too. The one rounding left is that of each exact
// h_j to doubles, towards zero: less than 2^-52 of each part.

namespace {

// A GMP integer that frees itself.
class Integer {
public:
    Integer() { mpz_init(m_value); }
    ~Integer() { mpz_clear(m_value); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
    Integer(Integer&& other) noexcept {
        mpz_init(m_value);
        mpz_swap(m_value, other.m_value);
    }
    Integer& operator=(Integer&& other) noexcept {
        mpz_swap(m_value, other.m_value);
        return *this;
    }

    mpz_ptr get() { return m_value; }
    mpz_srcptr get() const { return m_value; }

private:
    mpz_t m_value;
};

struct GaussInteger {
    Integer re;
    Integer im;
};

// x = mantissa * 2^exponent with a whole mantissa (0 for x = 0).
struct Dyadic {
    std::int64_t mantissa;
    int exponent;
};

Dyadic dyadic(double x) {
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent);
    return {static_cast<std::int64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

// value = x * 2^-common, exactly; common is at most the exponent of x.
void setScaled(mpz_ptr value, const Dyadic& x, long common) {
    mpz_set_si(value, static_cast<long>(x.mantissa));
    if (x.mantissa != 0) {
        mpz_mul_2exp(value, value, static_cast<mp_bitcnt_t>(x.exponent - common));
    }
}

// z += c * w for Gaussian integers.
void addProduct(GaussInteger& z, const GaussInteger& c, const GaussInteger& w, Integer& scratch) {
    mpz_mul(scratch.get(), c.re.get(), w.re.get());
    mpz_add(z.re.get(), z.re.get(), scratch.get());
    mpz_mul(scratch.get(), c.im.get(), w.im.get());
    mpz_sub(z.re.get(), z.re.get(), scratch.get());
    mpz_mul(scratch.get(), c.re.get(), w.im.get());
    mpz_add(z.im.get(), z.im.get(), scratch.get());
    mpz_mul(scratch.get(), c.im.get(), w.re.get());
    mpz_add(z.im.get(), z.im.get(), scratch.get());
}

// The exponent of the leading bit, as ilogb would give it for the value
// times 2^scale; the lowest long for 0.
long topBit(mpz_srcptr value, long scale) {
    if (mpz_sgn(value) == 0) {
        return std::numeric_limits<long>::min();
    }
    return static_cast<long>(mpz_sizeinbase(value, 2)) - 1 + scale;
}

// The value times 2^scale, towards zero: within 2^-52 of itself, plus
// 2^-1074 where the result falls below the normal range.
double toDouble(mpz_srcptr value, long scale) {
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, value);
    const long total = std::clamp(exponent + scale, -100000L, 100000L);
    return std::ldexp(mantissa, static_cast<int>(total));
}

} // namespace

std::optional<CentredPolynomial> centredPolynomial(const modKomplex& model) {
    const std::size_t terms = model.termCount();
    if (terms < 2 || !(model.Radius > 0) || !std::isfinite(model.Radius) ||
        !std::isfinite(model.ZentrumRe) || !std::isfinite(model.ZentrumIm)) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < terms; ++k) {
        if (!std::isfinite(model.KoeffRe[k]) || !std::isfinite(model.KoeffIm[k])) {
            return std::nullopt;
        }
    }
    const long n = static_cast<long>(terms) - 1;

    // c = C * 2^e.
    const Dyadic centreRe = dyadic(model.ZentrumRe);
    const Dyadic centreIm = dyadic(model.ZentrumIm);
    long e = std::numeric_limits<long>::max();
    for (const Dyadic& part : {centreRe, centreIm}) {
        if (part.mantissa != 0) {
            e = std::min<long>(e, part.exponent);
        }
    }
    if (e == std::numeric_limits<long>::max()) {
        e = 0;
    }
    GaussInteger c;
    setScaled(c.re.get(), centreRe, e);
    setScaled(c.im.get(), centreIm, e);

    // The coefficients of f(2^e y): a_k * 2^(k e) = A_k * 2^E.
    std::vector<Dyadic> parts;
    long common = std::numeric_limits<long>::max();
    for (std::size_t k = 0; k < terms; ++k) {
        for (const double a : {model.KoeffRe[k], model.KoeffIm[k]}) {
            Dyadic part = dyadic(a);
            part.exponent += static_cast<int>(static_cast<long>(k) * e);
            if (part.mantissa != 0) {
                common = std::min<long>(common, part.exponent);
            }
            parts.push_back(part);
        }
    }
    if (common == std::numeric_limits<long>::max()) {
        return std::nullopt;
    }
    std::vector<GaussInteger> b(terms);
    for (std::size_t k = 0; k < terms; ++k) {
        setScaled(b[k].re.get(), parts[2 * k], common);
        setScaled(b[k].im.get(), parts[2 * k + 1], common);
    }

    Integer scratch;
    for (long i = 0; i < n; ++i) {
        for (long k = n; k-- > i;) {
            addProduct(b[k], c, b[k + 1], scratch);
        }
    }

    // h_j = G_j * Q^j * 2^(E - j e + j q + s), with s bringing the largest to [1, 2).
    const Dyadic radius = dyadic(model.Radius);
    Integer power;
    mpz_set_ui(power.get(), 1);
    std::vector<long> scales(terms);
    long top = std::numeric_limits<long>::min();
    for (std::size_t j = 0; j < terms; ++j) {
        const long jl = static_cast<long>(j);
        mpz_mul(b[j].re.get(), b[j].re.get(), power.get());
        mpz_mul(b[j].im.get(), b[j].im.get(), power.get());
        scales[j] = common - jl * e + jl * radius.exponent;
        top = std::max({top, topBit(b[j].re.get(), scales[j]), topBit(b[j].im.get(), scales[j])});
        mpz_mul_si(power.get(), power.get(), static_cast<long>(radius.mantissa));
    }
    if (top == std::numeric_limits<long>::min() || top > 100000 || top < -100000) {
        return std::nullopt;
    }

    CentredPolynomial result{std::vector<double>(terms), std::vector<double>(terms),
                             std::vector<double>(terms), static_cast<int>(-top)};
    for (std::size_t j = 0; j < terms; ++j) {
        result.re[j] = toDouble(b[j].re.get(), scales[j] - top);
        result.im[j] = toDouble(b[j].im.get(), scales[j] - top);
        result.error[j] = 0x1p-52 * (std::abs(result.re[j]) + std::abs(result.im[j])) + 0x1p-1073;
    }
    return result;
}
