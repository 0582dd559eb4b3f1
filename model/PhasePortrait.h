#pragma once

#include <cstddef>
#include <vector>

class modKomplex;

// The phase portrait of f: every point z of the plane is coloured by the
// argument of f(z), so each zero of f is a point where all colours meet, and
// the brightness falls in bands of log2 |f(z)|, one band for each doubling.
namespace phase {

// f's coefficients a_0 .. a_n as the portrait reads them: a copy, so that the
// threads colouring the rows share nothing that a command may change. For a
// quotient f = p/q, re and im are p's and the denominator's are q's; empty
// means q = 1.
struct Polynomial {
    std::vector<double> re;
    std::vector<double> im;
    std::vector<double> denominatorRe;
    std::vector<double> denominatorIm;
    bool operator==(const Polynomial&) const = default;
};
Polynomial polynomialOf(const modKomplex& model);

// How much darker a point is at the upper end of its band than at its lower
// end: gentle, so that curves, axes and labels stay readable on top.
constexpr double bandDepth = 0.25;

// The colour of a value w as numbers. The hue is arg w / 2pi in [0, 1):
// 0 red, 1/6 yellow, 1/3 green, 1/2 cyan, 2/3 blue, 5/6 magenta, going round
// counter-clockwise. The brightness is 1 where |w| is a power of two and
// falls to 1 - bandDepth towards the next one. A value without an argument
// (0) or without a size (not finite: f overflowed) is neutral: brightness 0.
void shade(const double* re, const double* im, std::size_t n, double* hue, double* value);

// f at the n points x[k] + i*y by Horner's rule, into re and im; for a
// quotient p and q each so, then divided. Values that overflow, and poles,
// come out as infinities or NaNs; nothing is thrown.
void evaluate(const Polynomial& f, const double* x, double y, std::size_t n, double* re,
              double* im);

} // namespace phase
