/*
 * Exact polynomial arithmetic on coefficient vectors, lowest power first, with a quick modular
 * test beside it. product and divideMonic trim their results, because the last entry is read as
 * the leading coefficient by makeMonic, the division and gcd. gcd alternates division, scaling and
 * swapping until the shorter polynomial is constant or divides the other. coprime instead maps
 * both polynomials to residues modulo P and runs Euclid there in machine integers.
 */
#include "GaussianPolynomial.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace gauss {

void trim(Poly& p) {
    while (!p.empty() && p.back().isZero()) {
        p.pop_back();
    }
}

bool isOne(const Poly& p) {
    return p.size() == 1 && p[0].re == 1 && sgn(p[0].im) == 0;
}

bool same(const Poly& a, const Poly& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const Gauss& x, const Gauss& y) { return x.re == y.re && x.im == y.im; });
}

// 0 for the constants, 0 included.
int degree(const Poly& p) {
    return p.empty() ? 0 : static_cast<int>(p.size()) - 1;
}

// 3/4 counts 2 + 3 = 5 bits; 0 is stored as 0/1 and counts 2.
std::size_t bits(const mpq_class& q) {
    return mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2);
}

std::size_t largestBits(const Poly& p) {
    std::size_t largest = 0;
    for (const Gauss& c : p) {
        largest = std::max({largest, bits(c.re), bits(c.im)});
    }
    return largest;
}

Gauss times(const Gauss& a, const Gauss& b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// The conjugate over the squared modulus: 1 + 2i has norm 5 and gives 1/5 - 2/5 i. a must not be
// 0.
Gauss inverse(const Gauss& a) {
    const mpq_class norm = a.re * a.re + a.im * a.im;
    return {a.re / norm, -a.im / norm};
}

// c must not refer into p, or it would change halfway through the loop.
void scale(Poly& p, const Gauss& c) {
    for (Gauss& x : p) {
        x = times(x, c);
    }
}

Poly product(const Poly& a, const Poly& b) {
    // Two empty vectors would make the unsigned size below wrap around.
    if (a.empty() || b.empty()) {
        return {};
    }
    Poly p(a.size() + b.size() - 1);
    // Powers of z and real or imaginary numbers are mostly zeros.
    mpq_class product;
    const auto addProduct = [&product](mpq_class& sum, const mpq_class& x, const mpq_class& y,
                                       bool subtract) {
        if (sgn(x) != 0 && sgn(y) != 0) {
            mpq_mul(product.get_mpq_t(), x.get_mpq_t(), y.get_mpq_t());
            if (subtract) {
                sum -= product;
            } else {
                sum += product;
            }
        }
    };
    for (std::size_t j = 0; j < a.size(); ++j) {
        if (a[j].isZero()) {
            continue;
        }
        for (std::size_t k = 0; k < b.size(); ++k) {
            Gauss& c = p[j + k];
            addProduct(c.re, a[j].re, b[k].re, false);
            addProduct(c.re, a[j].im, b[k].im, true);
            addProduct(c.im, a[j].re, b[k].im, false);
            addProduct(c.im, a[j].im, b[k].re, false);
        }
    }
    trim(p);
    return p;
}

// As b leads with 1, the top coefficient of a is itself the next quotient coefficient. For z^2 - 1
// by z - 1, shift 1 takes 1 and leaves z - 1, shift 0 takes 1 and leaves nothing: quotient z + 1,
// a empty.
Poly divideMonic(Poly& a, const Poly& b) {
    if (a.size() < b.size()) {
        return {};
    }
    Poly quotient(a.size() - b.size() + 1);
    for (std::size_t shift = quotient.size(); shift-- > 0;) {
        const Gauss c = a[shift + b.size() - 1];
        quotient[shift] = c;
        if (!c.isZero()) {
            for (std::size_t k = 0; k < b.size(); ++k) {
                const Gauss t = times(c, b[k]);
                a[shift + k].re -= t.re;
                a[shift + k].im -= t.im;
            }
        }
    }
    trim(a);
    return quotient;
}

// p must be trimmed and not empty, since its last entry is inverted.
void makeMonic(Poly& p) {
    scale(p, inverse(p.back()));
}

Poly gcd(Poly a, Poly b, const Spend& spend) {
    makeMonic(a);
    makeMonic(b);
    if (a.size() < b.size()) {
        std::swap(a, b);
    }
    while (b.size() > 1) {
        // Charged before the division, so a throw comes ahead of the work. Sizes 4 and 3 with 100
        // and 60 bits cost 12 * (224 / 32) = 84.
        spend(a.size() * b.size() * ((largestBits(a) + largestBits(b) + 64) / 32));
        divideMonic(a, b);
        if (a.empty()) {
            return b;
        }
        // The remainder is the next divisor, so it must be monic; being shorter than b, it belongs
        // in b after the swap.
        makeMonic(a);
        std::swap(a, b);
    }
    // b is 1 (a constant not 0) or 0 (then a divides the other).
    return b.empty() ? a : Poly{{1, 0}};
}

namespace {

// Arithmetic modulo a prime P = 1 (mod 4), where i is a square root of -1:
// a ring map of the Gaussian rationals whose denominators P does not divide.
namespace modular {

constexpr std::uint64_t P = 4611686018427387817u;
constexpr std::uint64_t I = 4490822397581186023u;

std::uint64_t mul(std::uint64_t a, std::uint64_t b) {
    // Residues stay below 2^62, so a product needs up to 124 bits.
    return std::uint64_t((unsigned __int128)a * b % P);
}

// Fermat: a^(P - 2) is the inverse of a nonzero a, found by repeated squaring.
std::uint64_t inverse(std::uint64_t a) {
    std::uint64_t result = 1;
    for (std::uint64_t e = P - 2; e > 0; e >>= 1, a = mul(a, a)) {
        if (e & 1) {
            result = mul(result, a);
        }
    }
    return result;
}

std::optional<std::uint64_t> image(const mpq_class& q) {
    const std::uint64_t den = mpz_fdiv_ui(q.get_den_mpz_t(), P);
    if (den == 0) {
        return std::nullopt;
    }
    // Floor division keeps the residue of a negative numerator in 0 to P - 1.
    return mul(mpz_fdiv_ui(q.get_num_mpz_t(), P), inverse(den));
}

// The images of the coefficients; none where a denominator or the leading
// coefficient vanishes, since the degrees then tell nothing.
std::optional<std::vector<std::uint64_t>> image(const Poly& p) {
    std::vector<std::uint64_t> out;
    for (const Gauss& c : p) {
        const auto re = image(c.re);
        const auto im = image(c.im);
        if (!re || !im) {
            return std::nullopt;
        }
        out.push_back((*re + mul(*im, I)) % P);
    }
    if (out.back() == 0) {
        return std::nullopt;
    }
    return out;
}

std::size_t gcdDegree(std::vector<std::uint64_t> a, std::vector<std::uint64_t> b) {
    const auto trim = [](std::vector<std::uint64_t>& p) {
        while (!p.empty() && p.back() == 0) {
            p.pop_back();
        }
    };
    if (a.size() < b.size()) {
        std::swap(a, b);
    }
    while (!b.empty()) {
        const std::uint64_t lead = inverse(b.back());
        while (a.size() >= b.size()) {
            const std::uint64_t c = mul(a.back(), lead);
            const std::size_t shift = a.size() - b.size();
            for (std::size_t k = 0; k < b.size(); ++k) {
                // P is added first so that the unsigned difference cannot fall below 0.
                a[shift + k] = (a[shift + k] + P - mul(c, b[k])) % P;
            }
            trim(a);
        }
        std::swap(a, b);
    }
    return a.size() - 1;
}

} // namespace modular

} // namespace

// False only means undecided: z and z + P share no factor, yet their images are equal.
bool coprime(const Poly& a, const Poly& b) {
    const auto x = modular::image(a);
    const auto y = modular::image(b);
    return x && y && modular::gcdDegree(*x, *y) == 0;
}

} // namespace gauss
