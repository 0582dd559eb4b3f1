#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Polynomials over the Gaussian rationals, exact, for what must not round:
// the formula's expansion and cancelling, and the critical points of a
// quotient.
namespace gauss {

struct Gauss {
    mpq_class re;
    mpq_class im;

    bool isZero() const { return sgn(re) == 0 && sgn(im) == 0; }
};

// The coefficient of z^k at k; no zero at the top, so 0 is the empty one.
using Poly = std::vector<Gauss>;

void trim(Poly& p);
bool isOne(const Poly& p);
bool same(const Poly& a, const Poly& b);
// 0 for the constants, 0 included.
int degree(const Poly& p);
std::size_t bits(const mpq_class& q);
std::size_t largestBits(const Poly& p);

Gauss times(const Gauss& a, const Gauss& b);
Gauss inverse(const Gauss& a);
void scale(Poly& p, const Gauss& c);
Poly product(const Poly& a, const Poly& b);
// a = quotient * b + remainder, b monic and not constant 0; a is left as
// the remainder.
Poly divideMonic(Poly& a, const Poly& b);
void makeMonic(Poly& p);

// Charged with the words of the numbers one step of a long computation
// multiplies or adds; it may throw to end the computation.
using Spend = std::function<void(std::uint64_t words)>;

// The monic greatest common divisor, by Euclid's algorithm on monic
// remainders; `spend` is charged for the work of each step.
Poly gcd(Poly a, Poly b, const Spend& spend);

// True only where a and b surely share no factor: a common factor over the
// Gaussian rationals divides both images modulo a large prime too. Cheap,
// so that the exact gcd runs only where it may find something.
bool coprime(const Poly& a, const Poly& b);

} // namespace gauss
