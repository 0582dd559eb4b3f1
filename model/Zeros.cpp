#include "Zeros.h"

#include "DoubleDouble.h"
#include "GaussianPolynomial.h"
#include "MpSolve.h"
#include "ZeroOnCircle.h"
#include "modKomplex.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>

namespace {

using Exact = std::vector<mpq_class>;

// MPSolve approximates each zero to at least this many bits of its size.
// Only isolating them leaves discs of a part in 10^11 of the zero, or of 2 for
// the zero of z - 10^15, which no small circle far from 0 can be told from;
// 80 bits tell circles down to 10^-21 of their centre's size, for a few
// milliseconds more at degree 66.
constexpr long closeBits = 80;

// An MPSolve value in double-double, within 2^-100 of its size: each double
// takes what the one before left, towards zero.
dd::Real nearest(const mpf_t value) {
    const double hi = mpf_get_d(value);
    if (!std::isfinite(hi)) {
        return {hi, 0};
    }
    mpf_t rest;
    mpf_init2(rest, mpf_get_prec(value));
    mpf_set_d(rest, hi);
    mpf_sub(rest, value, rest);
    const double lo = mpf_get_d(rest);
    mpf_clear(rest);
    return dd::twoSum(hi, lo);
}

// The disc MPSolve gives, held by discs around the double-double point and
// around the doubles: each grows by the rounding of its centre and of its
// radius (an rdpe, whose mantissa and exponent give it exactly unless it
// leaves the double range).
Zero zeroOf(const MpSolve& mps, const mpc_t value, const rdpe_t radius) {
    const dd::Real re = nearest(mpc_Re(value));
    const dd::Real im = nearest(mpc_Im(value));
    double mantissa = 0;
    long exponent = 0;
    mps.radiusParts(&mantissa, &exponent, radius);
    const double solverRadius =
        std::ldexp(mantissa, static_cast<int>(std::clamp<long>(exponent, -100000, 100000)));
    const double size = std::abs(re.hi) + std::abs(im.hi);
    const double nearRadius = (solverRadius + 0x1p-99 * size) * (1 + 0x1p-50) + 0x1p-1070;
    const double radiusAroundDoubles =
        (nearRadius + std::abs(re.lo) + std::abs(im.lo)) * (1 + 0x1p-50) + 0x1p-1070;
    return {re.hi, im.hi, radiusAroundDoubles, re.lo, im.lo, nearRadius};
}

// The zeros of the polynomial with the given coefficients, lowest first;
// the first and the last coefficient are not 0.
//
// The coefficients go in as the rationals they are. Given as doubles,
// MPSolve takes them for values known to 53 bits and its discs hold the
// zeros of some polynomial that near, not always of this one: for z^2 -
// (2e6 - 2.5e-6i) z + 1e12 - 2.5i it gave a zero 1.9e-8 from the true one,
// in a disc of radius 1e-9.
bool solve(Exact& re, Exact& im, std::vector<Zero>& zeros) {
    const MpSolve* mps = MpSolve::functions();
    if (!mps) {
        return false;
    }
    const long degree = static_cast<long>(re.size()) - 1;
    mps_context* context = mps->contextNew();
    mps_monomial_poly* poly = mps->monomialPolyNew(context, degree);
    for (long k = 0; k <= degree; ++k) {
        mps->setCoefficient(context, poly, k, re[k].get_mpq_t(), im[k].get_mpq_t());
    }
    // What the library's MPS_POLYNOMIAL macro does.
    mps_polynomial* input =
        mps->polynomialCast("mps_polynomial", reinterpret_cast<mps_polynomial*>(poly));
    mps->setInputPoly(context, input);
    mps->selectAlgorithm(context, MPS_ALGORITHM_SECULAR_GA);
    mps->setOutputGoal(context, MPS_OUTPUT_GOAL_APPROXIMATE);
    mps->setOutputPrec(context, closeBits);
    mps->solve(context);
    bool solved = !mps->hasErrors(context) && mps->degree(context) == degree;
    if (solved) {
        mpc_t* roots = nullptr;
        rdpe_t* radii = nullptr;
        mps->roots(context, &roots, &radii);
        for (long i = 0; i < degree; ++i) {
            zeros.push_back(zeroOf(*mps, roots[i], radii[i]));
        }
        mps->clearRoots(roots, degree);
        std::free(roots);
        std::free(radii);
    }
    mps->monomialPolyFree(context, input);
    mps->contextFree(context);
    return solved;
}

// floor(log2 |q|) of a q that is not 0: exact where the denominator is a
// power of two, as for every double and every sum of their multiples, so a
// double gets the exponent std::ilogb gives it.
int binaryExponent(const mpq_class& q) {
    return static_cast<int>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
           static_cast<int>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

// Multiplies every coefficient by one power of two, which leaves the zeros
// exactly as they are, so that the magnitudes lie evenly around 1. MPSolve
// dies of a floating-point trap inside GMP on coefficients spread towards
// far (seen with 1e308 beside 0.001, and 1e270 beside 1e-270). Within a
// spread of 2^1000 over twenty thousand random polynomials solved cleanly;
// a polynomial spread wider is not handed to the solver, and nothing about
// its zeros is certified.
bool centreMagnitudes(Exact& re, Exact& im) {
    constexpr int spread = 1000;
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (const Exact* part : {&re, &im}) {
        for (const mpq_class& c : *part) {
            if (sgn(c) != 0) {
                const int e = binaryExponent(c);
                lowest = std::min(lowest, e);
                highest = std::max(highest, e);
            }
        }
    }
    if (highest - lowest > spread) {
        return false;
    }
    const int shift = -(lowest / 2 + highest / 2);
    for (Exact* part : {&re, &im}) {
        for (mpq_class& c : *part) {
            if (shift >= 0) {
                mpq_mul_2exp(c.get_mpq_t(), c.get_mpq_t(), static_cast<mp_bitcnt_t>(shift));
            } else {
                mpq_div_2exp(c.get_mpq_t(), c.get_mpq_t(), static_cast<mp_bitcnt_t>(-shift));
            }
        }
    }
    return true;
}

bool allFinite(const std::vector<double>& re, const std::vector<double>& im) {
    const auto finite = [](double c) { return std::isfinite(c); };
    return std::all_of(re.begin(), re.end(), finite) && std::all_of(im.begin(), im.end(), finite);
}

// The zeros of the polynomial with these exact coefficients, lowest first,
// re and im of the same length.
ZeroSet zerosOf(Exact re, Exact im) {
    auto isZero = [&](std::size_t k) { return sgn(re[k]) == 0 && sgn(im[k]) == 0; };
    std::size_t end = re.size();
    while (end > 0 && isZero(end - 1)) {
        --end;
    }
    if (end == 0) {
        return {ZeroSet::ZeroPolynomial, {}};
    }
    // Low coefficients 0 make 0 an exact zero of that multiplicity.
    std::size_t begin = 0;
    while (isZero(begin)) {
        ++begin;
    }
    ZeroSet result{ZeroSet::Found, std::vector<Zero>(begin, Zero{0, 0, 0})};
    if (end - begin < 2) {
        return result;
    }
    Exact lowRe(re.begin() + begin, re.begin() + end);
    Exact lowIm(im.begin() + begin, im.begin() + end);
    if (!centreMagnitudes(lowRe, lowIm) || !solve(lowRe, lowIm, result.zeros)) {
        return {ZeroSet::Failed, {}};
    }
    return result;
}

// The coefficients of f times `factor(k)` at the power k, from `first` on,
// as the rationals they are.
template <typename Factor>
Exact exactly(const std::vector<double>& coefficients, std::size_t first, Factor factor) {
    Exact exact;
    for (std::size_t k = first; k < coefficients.size(); ++k) {
        exact.push_back(mpq_class(coefficients[k]) * factor(k));
    }
    return exact;
}

} // namespace

ZeroSet findZeros(const modKomplex& model) {
    const auto terms = static_cast<std::ptrdiff_t>(model.termCount());
    const std::vector<double> re(model.KoeffRe.begin(), model.KoeffRe.begin() + terms);
    const std::vector<double> im(model.KoeffIm.begin(), model.KoeffIm.begin() + terms);
    if (!allFinite(re, im)) {
        return {ZeroSet::Failed, {}};
    }
    const auto one = [](std::size_t) { return 1; };
    return zerosOf(exactly(re, 0, one), exactly(im, 0, one));
}

ZeroSet findCriticalPoints(const std::vector<double>& re, const std::vector<double>& im) {
    if (!allFinite(re, im)) {
        return {ZeroSet::Failed, {}};
    }
    // k a_k leaves the doubles once it overflows or needs more bits; as a
    // rational it is exact.
    const auto power = [](std::size_t k) { return mpz_class(static_cast<unsigned long>(k)); };
    return zerosOf(exactly(re, 1, power), exactly(im, 1, power));
}

ZeroSet findCriticalPoints(const std::vector<double>& pRe, const std::vector<double>& pIm,
                           const std::vector<double>& qRe, const std::vector<double>& qIm) {
    if (!allFinite(pRe, pIm) || !allFinite(qRe, qIm)) {
        return {ZeroSet::Failed, {}};
    }
    const auto exact = [](const std::vector<double>& re, const std::vector<double>& im) {
        gauss::Poly p;
        for (std::size_t k = 0; k < re.size(); ++k) {
            p.push_back({mpq_class(re[k]), mpq_class(im[k])});
        }
        gauss::trim(p);
        return p;
    };
    const auto derivative = [](const gauss::Poly& p) {
        gauss::Poly d;
        for (std::size_t k = 1; k < p.size(); ++k) {
            const mpq_class factor(static_cast<unsigned long>(k));
            d.push_back({p[k].re * factor, p[k].im * factor});
        }
        return d;
    };
    // Euclid on 53-bit coefficients at degree 66 needs far less than this.
    struct TooMuch {};
    std::uint64_t work = 0;
    constexpr std::uint64_t limit = std::uint64_t(1) << 34;
    const auto common = [&](const gauss::Poly& a, const gauss::Poly& b) {
        return gauss::gcd(a, b, [&](std::uint64_t words) {
            if ((work += words) > limit) {
                throw TooMuch{};
            }
        });
    };
    gauss::Poly p = exact(pRe, pIm);
    gauss::Poly q = exact(qRe, qIm);
    try {
        // A factor p and q share is no pole: f is p/q cancelled.
        if (gauss::degree(p) >= 1 && gauss::degree(q) >= 1 && !gauss::coprime(p, q)) {
            const gauss::Poly shared = common(p, q);
            if (shared.size() > 1) {
                p = gauss::divideMonic(p, shared);
                q = gauss::divideMonic(q, shared);
            }
        }
        const gauss::Poly dq = derivative(q);
        gauss::Poly w = gauss::product(derivative(p), q);
        const gauss::Poly right = gauss::product(p, dq);
        w.resize(std::max(w.size(), right.size()));
        for (std::size_t k = 0; k < right.size(); ++k) {
            w[k].re -= right[k].re;
            w[k].im -= right[k].im;
        }
        gauss::trim(w);
        if (gauss::degree(q) >= 2 && !w.empty() && !gauss::coprime(q, dq)) {
            const gauss::Poly multiple = common(q, dq);
            if (multiple.size() > 1) {
                w = gauss::divideMonic(w, multiple);
            }
        }
        Exact re;
        Exact im;
        for (const gauss::Gauss& c : w) {
            re.push_back(c.re);
            im.push_back(c.im);
        }
        return zerosOf(std::move(re), std::move(im));
    } catch (const TooMuch&) {
        return {ZeroSet::Failed, {}};
    }
}

ZeroCount countZeros(const ZeroSet& zeros, double centreRe, double centreIm, double radius) {
    switch (zeros.state) {
    case ZeroSet::ZeroPolynomial:
        return {ZeroCount::ZeroPolynomial, 0};
    case ZeroSet::Failed:
        return {ZeroCount::Uncertain, 0};
    case ZeroSet::Found:
        break;
    }
    int inside = 0;
    bool meets = false;
    for (const Zero& zero : zeros.zeros) {
        // The disc's centre seen from the circle's, in double-double, so that
        // the rounding is a few units of the distance itself, however large
        // the two points are.
        const dd::Real dx = dd::add(dd::Real{zero.re, zero.reRest}, dd::Real{-centreRe, 0});
        const dd::Real dy = dd::add(dd::Real{zero.im, zero.imRest}, dd::Real{-centreIm, 0});
        const double distance = std::hypot(dx.hi, dy.hi);
        const double r = zero.nearRadius;
        if (!std::isfinite(distance) || !std::isfinite(r) || !std::isfinite(radius)) {
            return {ZeroCount::Uncertain, 0};
        }
        // The slack is far larger than the rounding of the distance (a few
        // units in its last place) and of the sums.
        if ((distance + r) * (1 + 0x1p-50) + 0x1p-1070 < radius) {
            ++inside;
        } else if (!(distance * (1 - 0x1p-50) - 0x1p-1070 > (radius + r) * (1 + 0x1p-50))) {
            meets = true;
        }
    }
    if (meets) {
        return {ZeroCount::MeetsCircle, 0};
    }
    return {ZeroCount::Counted, inside};
}

ZeroCount countZeros(const ZeroSet& zeros, const modKomplex& model) {
    const ZeroCount count = countZeros(zeros, model.ZentrumRe, model.ZentrumIm, model.Radius);
    if (count.state != ZeroCount::MeetsCircle) {
        return count;
    }
    std::vector<Zero> near;
    for (const Zero& zero : zeros.zeros) {
        if (countZeros({ZeroSet::Found, {zero}}, model.ZentrumRe, model.ZentrumIm, model.Radius)
                .state == ZeroCount::MeetsCircle) {
            near.push_back(zero);
        }
    }
    return zeroOnCircle(model, near) ? ZeroCount{ZeroCount::OnCircle, 0} : count;
}
