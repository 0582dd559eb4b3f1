#include "ZeroOnCircle.h"

#include "IntegerPolynomial.h"
#include "modKomplex.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

// f has a zero on the circle exactly where the real and imaginary parts P
// and Q of partsAlongCircle have a common real zero, or where the degree of
// their S drops (f(c - R) = 0). The common zeros are those of gcd(P, Q), a
// real polynomial; one of odd degree has a real zero, and Sturm's chain
// counts them for the others.

namespace {

// What the exact test may cost while a picture waits for it.
constexpr std::uint64_t maxWork = std::uint64_t{1} << 30;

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

// The degree of gcd(p, q) modulo a prime that divides neither leading
// coefficient: never below the degree of the gcd over the integers.
std::size_t gcdDegreeModulo(const IntegerPolynomial& p, const IntegerPolynomial& q,
                            std::uint64_t prime) {
    auto reduce = [prime](const IntegerPolynomial& a) {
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

// gcd(p, q) up to a constant, p and q not 0, p of the higher degree; none
// when it costs too much.
std::optional<IntegerPolynomial> commonFactor(IntegerPolynomial p, IntegerPolynomial q,
                                              WorkLimit& work) {
    // Almost always the two are coprime, which one prime shows at once.
    for (const std::uint64_t prime : {4294967291u, 4294967279u, 4294967231u}) {
        if (mpz_fdiv_ui(p.back().get_mpz_t(), prime) != 0 &&
            mpz_fdiv_ui(q.back().get_mpz_t(), prime) != 0) {
            if (gcdDegreeModulo(p, q, prime) == 0) {
                return IntegerPolynomial{1};
            }
            break;
        }
    }
    makePrimitive(p);
    makePrimitive(q);
    std::optional<SturmChain> chain = sturmChain(std::move(p), std::move(q), work);
    if (!chain) {
        return std::nullopt;
    }
    return std::move(chain->gcd);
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
    const std::vector<double> re(model.KoeffRe.begin(), model.KoeffRe.begin() + model.termCount());
    const std::vector<double> im(model.KoeffIm.begin(), model.KoeffIm.begin() + model.termCount());
    WorkLimit work(maxWork);
    std::optional<std::pair<IntegerPolynomial, IntegerPolynomial>> parts =
        partsAlongCircle(re, im, model.ZentrumRe, model.ZentrumIm, model.Radius, work);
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
    if (p.size() < q.size()) {
        std::swap(p, q);
    }
    const std::optional<IntegerPolynomial> g =
        q.empty() ? std::optional(p) : commonFactor(std::move(p), std::move(q), work);
    if (!g || g->size() < 2) {
        return false;
    }
    return degree(*g) % 2 == 1 || distinctRealZeros(*g, work).value_or(0) > 0;
}
