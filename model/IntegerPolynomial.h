#pragma once

#include <gmpxx.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Polynomials with whole coefficients, lowest power first; trimmed, the last
// coefficient is not 0 (the zero polynomial is empty).
using IntegerPolynomial = std::vector<mpz_class>;

// How much exact arithmetic a question may cost. The work is counted in
// products of machine words, not in time, so the same question gets the
// same answer on a busy machine and under a sanitizer. A flag set from
// another thread ends the work early too.
class WorkLimit {
public:
    explicit WorkLimit(std::uint64_t words, const std::atomic<bool>* cancelled = nullptr)
        : m_left(words), m_cancelled(cancelled) {}

    // False, from then on, once the work passes the limit or is cancelled.
    bool spend(std::uint64_t words);
    // A product of numbers of these sizes.
    bool spendProduct(const mpz_class& a, const mpz_class& b);
    bool cancelled() const { return m_cancelled && m_cancelled->load(std::memory_order_relaxed); }

private:
    std::uint64_t m_left;
    const std::atomic<bool>* m_cancelled;
};

void trim(IntegerPolynomial& p);
// p divided by the positive gcd of its coefficients.
void makePrimitive(IntegerPolynomial& p);
std::size_t degree(const IntegerPolynomial& p);

// The circle's points as z(s) = c + R (1 + is) / (1 - is), s real: they are
// all of it but c - R (s = infinity). With y = 1 - is, S(s) = y^n f(z(s))
// for f of degree n is a polynomial with Gaussian coefficients, and y never
// vanishes for real s; P = Re S and Q = Im S, coefficient by coefficient,
// times a positive power of two, untrimmed (the coefficient of s^n is f(c - R)
// up to a factor that is not 0). The upper half-plane of s is the inside of
// the circle. Coefficients lowest first, re and im of the same length n + 1;
// none when the work passes the limit.
std::optional<std::pair<IntegerPolynomial, IntegerPolynomial>>
partsAlongCircle(const std::vector<double>& re, const std::vector<double>& im, double centreRe,
                 double centreIm, double radius, WorkLimit& work);

// The Sturm chain of a and b (a not 0, degree of a at least that of b): a,
// b, and each next one a positive multiple of minus the remainder of the two
// before it, up to the last that is not 0, a multiple of gcd(a, b).
struct SturmChain {
    // The Cauchy index of b / a over the whole real line: the jumps from
    // -infinity to +infinity less those from +infinity to -infinity.
    int cauchyIndex;
    IntegerPolynomial gcd;
};

// Subresultants keep the coefficients as small as a chain of integers can
// have them without dividing by their gcds; none when the work passes the
// limit.
std::optional<SturmChain> sturmChain(IntegerPolynomial a, IntegerPolynomial b, WorkLimit& work);

// How many real zeros g has (g not 0), each counted once, or with its
// multiplicity; none when the work passes the limit.
std::optional<int> distinctRealZeros(const IntegerPolynomial& g, WorkLimit& work);
std::optional<int> realZeros(IntegerPolynomial g, WorkLimit& work);
