#include "ExactZeros.h"

#include "IntegerPolynomial.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

// On the circle z(s) = c + R (1 + is) / (1 - is) the polynomial S = P + iQ
// of partsAlongCircle has the zeros of f inside the circle in the upper
// half-plane of s, those outside in the lower one, those on the circle on
// the real line but the one point c - R, whose zeros lower the degree of S
// instead. The real zeros of S are the common ones of P and Q, so of G =
// gcd(P, Q), a real polynomial: its other zeros come in conjugate pairs,
// one of each inside the circle. Off them, S / G = P1 + iQ1 has no real
// zero, and along the real line its argument turns by -pi times the Cauchy
// index of Q1 / P1 (when P1 has the higher degree), which is pi times the
// zeros above the line less those below: the Routh-Hurwitz count for the
// half-plane, from a Sturm chain of P and Q.

namespace {

ExactZeros stopped(const WorkLimit& work) {
    return {work.cancelled() ? ExactZeros::Cancelled : ExactZeros::TooMuchWork, 0, 0};
}

} // namespace

ExactZeros exactZeros(std::vector<double> re, std::vector<double> im, double centreRe,
                      double centreIm, double radius, std::uint64_t limit,
                      const std::atomic<bool>* cancelled) {
    const auto finite = [](const std::vector<double>& v) {
        return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
    };
    if (re.size() != im.size() || !finite(re) || !finite(im) || !std::isfinite(centreRe) ||
        !std::isfinite(centreIm) || !(radius > 0) || !std::isfinite(radius)) {
        return {ExactZeros::TooMuchWork, 0, 0};
    }
    while (!re.empty() && re.back() == 0 && im.back() == 0) {
        re.pop_back();
        im.pop_back();
    }
    if (re.empty()) {
        return {ExactZeros::ZeroPolynomial, 0, 0};
    }
    const int n = static_cast<int>(re.size()) - 1;
    WorkLimit work(limit, cancelled);
    std::optional<std::pair<IntegerPolynomial, IntegerPolynomial>> parts =
        partsAlongCircle(re, im, centreRe, centreIm, radius, work);
    if (!parts) {
        return stopped(work);
    }
    auto& [p, q] = *parts;
    trim(p);
    trim(q);
    makePrimitive(p);
    makePrimitive(q);
    const int degreeS = static_cast<int>(std::max(p.size(), q.size())) - 1;
    // A zero at c - R of multiplicity m takes m from the degree of S.
    const int atEnd = n - degreeS;
    // -iS = Q - iP has the same zeros.
    if (q.size() > p.size()) {
        for (mpz_class& c : p) {
            c = -c;
        }
        std::swap(p, q);
    }
    const std::optional<SturmChain> chain = sturmChain(std::move(p), std::move(q), work);
    if (!chain) {
        return stopped(work);
    }
    const int degreeG = static_cast<int>(degree(chain->gcd));
    const std::optional<int> real = realZeros(chain->gcd, work);
    if (!real) {
        return stopped(work);
    }
    const int inside = (degreeS - degreeG - chain->cauchyIndex) / 2 + (degreeG - *real) / 2;
    return {ExactZeros::Counted, inside, *real + atEnd};
}
