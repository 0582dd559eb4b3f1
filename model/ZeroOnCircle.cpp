#include "ZeroOnCircle.h"

#include "modKomplex.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

// The point z(s) = c + R (1 + is) / (1 - is), s real, reaches every point of
// the circle but c - R (s = infinity). With z = x / y for x = c (1 - is) + R (1 + is)
// and y = 1 - is, y^n f(z) = sum a_k x^k y^(n-k) is a polynomial S(s) with
// Gaussian coefficients, and y never vanishes for real s: f has a zero on
// the circle exactly where P = Re S and Q = Im S, taken coefficient by
// coefficient, have a common real zero, or where the degree of S drops
// (f(c - R) = 0). The common zeros are those of gcd(P, Q), a real
// polynomial; one of odd degree has a real zero, and Sturm's sequence
// counts them for the others. Every double is an integer times a power of
// two, so all of it runs in integers.

namespace {

using Polynomial = std::vector<mpz_class>;

// Beyond this many bits in a coefficient the exact answer costs more than a
// redraw may; nothing is proved then.
constexpr std::size_t maxBits = 1 << 15;

// Whether f vanishes at the double point x + iy and the point lies on the
// circle, both exactly.
bool vanishesOnCircleAt(const modKomplex& model, double x, double y) {
    const mpq_class dx = mpq_class(x) - mpq_class(model.ZentrumRe);
    const mpq_class dy = mpq_class(y) - mpq_class(model.ZentrumIm);
    const mpq_class r = mpq_class(model.Radius);
    if (dx * dx + dy * dy != r * r) {
        return false;
    }
    const mpq_class zr = mpq_class(x);
    const mpq_class zi = mpq_class(y);
    mpq_class re = 0;
    mpq_class im = 0;
    for (std::size_t k = model.termCount(); k-- > 0;) {
        const mpq_class next = re * zr - im * zi + mpq_class(model.KoeffRe[k]);
        im = re * zi + im * zr + mpq_class(model.KoeffIm[k]);
        re = next;
    }
    return re == 0 && im == 0;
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
    if (x != 0) {
        mpz_mul_2exp(mantissa.get_mpz_t(), mantissa.get_mpz_t(),
                     static_cast<mp_bitcnt_t>(exponent + shift));
    }
    return mantissa;
}

long lowestExponent(double x, long lowest) {
    return x == 0 ? lowest : std::min(lowest, dyadic(x).second);
}

void trim(Polynomial& p) {
    while (!p.empty() && p.back() == 0) {
        p.pop_back();
    }
}

// P and Q, times a positive power of two; none when the numbers would grow
// too large.
std::optional<std::pair<Polynomial, Polynomial>> partsAlongCircle(const modKomplex& model) {
    const std::size_t terms = model.termCount();
    const long n = static_cast<long>(terms) - 1;
    // 2^d x and 2^d y have whole coefficients, and so has 2^-e a_k.
    long d = 0;
    for (const double v : {model.ZentrumRe, model.ZentrumIm, model.Radius}) {
        d = std::max(d, -lowestExponent(v, 0));
    }
    long e = 0;
    for (std::size_t k = 0; k < terms; ++k) {
        e = lowestExponent(model.KoeffRe[k], lowestExponent(model.KoeffIm[k], e));
    }
    if (static_cast<std::size_t>(d * n) > maxBits) {
        return std::nullopt;
    }
    // 2^d x = (c + R) + i (R - c) s, 2^d y = 2^d - i 2^d s.
    const mpz_class cRe = scaled(model.ZentrumRe, d);
    const mpz_class cIm = scaled(model.ZentrumIm, d);
    const mpz_class r = scaled(model.Radius, d);
    const mpz_class x0Re = cRe + r;
    const mpz_class x0Im = cIm;
    const mpz_class x1Re = cIm;
    const mpz_class x1Im = r - cRe;
    mpz_class unit = 1;
    mpz_mul_2exp(unit.get_mpz_t(), unit.get_mpz_t(), static_cast<mp_bitcnt_t>(d));

    // Homogeneous Horner: S = a_n; S = S x + a_k y^(n-k), with yPower = y^(n-k).
    Polynomial sRe{scaled(model.KoeffRe[n], -e)};
    Polynomial sIm{scaled(model.KoeffIm[n], -e)};
    Polynomial yRe{1};
    Polynomial yIm{0};
    for (long k = n - 1; k >= 0; --k) {
        // yPower *= unit * (1 - is)
        const std::size_t m = yRe.size();
        Polynomial nextRe(m + 1), nextIm(m + 1);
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
        Polynomial timesRe(q + 1), timesIm(q + 1);
        for (std::size_t j = 0; j < q; ++j) {
            timesRe[j] += sRe[j] * x0Re - sIm[j] * x0Im;
            timesIm[j] += sRe[j] * x0Im + sIm[j] * x0Re;
            timesRe[j + 1] += sRe[j] * x1Re - sIm[j] * x1Im;
            timesIm[j + 1] += sRe[j] * x1Im + sIm[j] * x1Re;
        }
        const mpz_class aRe = scaled(model.KoeffRe[k], -e);
        const mpz_class aIm = scaled(model.KoeffIm[k], -e);
        for (std::size_t j = 0; j < yRe.size(); ++j) {
            timesRe[j] += aRe * yRe[j] - aIm * yIm[j];
            timesIm[j] += aRe * yIm[j] + aIm * yRe[j];
        }
        sRe = std::move(timesRe);
        sIm = std::move(timesIm);
    }
    return std::pair(std::move(sRe), std::move(sIm));
}

std::size_t bits(const Polynomial& p) {
    std::size_t most = 0;
    for (const mpz_class& a : p) {
        most = std::max(most, mpz_sizeinbase(a.get_mpz_t(), 2));
    }
    return most;
}

// p divided by the positive gcd of its coefficients.
void makePrimitive(Polynomial& p) {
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

// A positive multiple of the remainder of a divided by b (b not 0), made
// primitive.
Polynomial remainder(Polynomial a, const Polynomial& b) {
    const mpz_class& lead = b.back();
    bool negated = false;
    while (a.size() >= b.size()) {
        const mpz_class factor = a.back();
        const std::size_t shift = a.size() - b.size();
        for (mpz_class& c : a) {
            c *= lead;
        }
        for (std::size_t j = 0; j < b.size(); ++j) {
            a[shift + j] -= factor * b[j];
        }
        negated ^= lead < 0;
        trim(a);
    }
    if (negated) {
        for (mpz_class& c : a) {
            c = -c;
        }
    }
    makePrimitive(a);
    return a;
}

// The degree of gcd(p, q) modulo a prime that divides neither leading
// coefficient: never below the degree of the gcd over the integers.
std::size_t gcdDegreeModulo(const Polynomial& p, const Polynomial& q, std::uint64_t prime) {
    auto reduce = [prime](const Polynomial& a) {
        std::vector<std::uint64_t> r;
        for (const mpz_class& c : a) {
            r.push_back(mpz_fdiv_ui(c.get_mpz_t(), prime));
        }
        while (!r.empty() && r.back() == 0) {
            r.pop_back();
        }
        return r;
    };
    auto inverse = [prime](std::uint64_t a) {
        std::uint64_t result = 1;
        for (std::uint64_t e = prime - 2; e > 0; e >>= 1, a = a * a % prime) {
            if (e & 1) {
                result = result * a % prime;
            }
        }
        return result;
    };
    std::vector<std::uint64_t> a = reduce(p);
    std::vector<std::uint64_t> b = reduce(q);
    while (!b.empty()) {
        const std::uint64_t scale = inverse(b.back());
        while (a.size() >= b.size()) {
            const std::uint64_t factor = a.back() * scale % prime;
            const std::size_t shift = a.size() - b.size();
            for (std::size_t j = 0; j < b.size(); ++j) {
                a[shift + j] = (a[shift + j] + (prime - factor) * b[j]) % prime;
            }
            while (!a.empty() && a.back() == 0) {
                a.pop_back();
            }
        }
        std::swap(a, b);
    }
    return a.size() - 1;
}

// gcd(p, q) up to a constant, p and q not 0; none when it grows too large.
std::optional<Polynomial> commonFactor(Polynomial p, Polynomial q) {
    // Almost always the two are coprime, which one prime shows at once.
    for (const std::uint64_t prime : {4294967291u, 4294967279u, 4294967231u}) {
        if (mpz_fdiv_ui(p.back().get_mpz_t(), prime) != 0 &&
            mpz_fdiv_ui(q.back().get_mpz_t(), prime) != 0) {
            if (gcdDegreeModulo(p, q, prime) == 0) {
                return Polynomial{1};
            }
            break;
        }
    }
    makePrimitive(p);
    makePrimitive(q);
    while (!q.empty()) {
        if (bits(q) > maxBits) {
            return std::nullopt;
        }
        Polynomial r = remainder(p, q);
        p = std::move(q);
        q = std::move(r);
    }
    return p;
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

// Whether g (of degree 1 or more) has a real zero; none when the numbers
// grow too large to tell.
std::optional<bool> hasRealZero(const Polynomial& g) {
    if ((g.size() - 1) % 2 == 1) {
        return true;
    }
    Polynomial derivative;
    for (std::size_t j = 1; j < g.size(); ++j) {
        derivative.push_back(g[j] * static_cast<unsigned long>(j));
    }
    std::vector<Polynomial> sturm{g, derivative};
    makePrimitive(sturm[0]);
    makePrimitive(sturm[1]);
    while (sturm.back().size() > 1) {
        if (bits(sturm.back()) > maxBits) {
            return std::nullopt;
        }
        Polynomial r = remainder(sturm[sturm.size() - 2], sturm.back());
        if (r.empty()) {
            break;
        }
        for (mpz_class& c : r) {
            c = -c;
        }
        sturm.push_back(std::move(r));
    }
    std::vector<int> atPlus, atMinus;
    for (const Polynomial& p : sturm) {
        const int s = sgn(p.back());
        atPlus.push_back(s);
        atMinus.push_back((p.size() - 1) % 2 == 0 ? s : -s);
    }
    return signChanges(atMinus) > signChanges(atPlus);
}

} // namespace

bool zeroOnCircle(const modKomplex& model, const std::vector<Zero>& near) {
    if (model.termCount() < 2) {
        return false;
    }
    for (const Zero& zero : near) {
        if (vanishesOnCircleAt(model, zero.re, zero.im)) {
            return true;
        }
    }
    std::optional<std::pair<Polynomial, Polynomial>> parts = partsAlongCircle(model);
    if (!parts) {
        return false;
    }
    auto& [p, q] = *parts;
    // The coefficient of s^n is f(c - R), up to a factor that is not 0.
    if (p.back() == 0 && q.back() == 0) {
        return true;
    }
    trim(p);
    trim(q);
    const std::optional<Polynomial> g = p.empty()   ? std::optional(q)
                                        : q.empty() ? std::optional(p)
                                                    : commonFactor(p, q);
    if (!g || g->size() < 2) {
        return false;
    }
    return hasRealZero(*g).value_or(false);
}
