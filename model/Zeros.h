#pragma once

#include <vector>

class modKomplex;

// An approximation of a zero of f and the radius of its inclusion disc.
struct Zero {
    double re;
    double im;
    double radius;
    // The approximation more exactly, (re + reRest) + i (im + imRest), and
    // the radius of a disc around that point that holds the zero too; it
    // may be far smaller than the disc around the doubles.
    double reRest = 0;
    double imRest = 0;
    double nearRadius = radius;
};

// The zeros of f, one entry per zero counted with multiplicity. The union
// of the inclusion discs holds every zero, and each connected part of it
// made of k discs holds exactly k of them (a multiple zero gives overlapping
// discs). A radius that is not finite certifies nothing.
struct ZeroSet {
    enum State {
        Found,
        // Every coefficient is 0 (also when there are none at all).
        ZeroPolynomial,
        // The solver gave up; there are no zeros to show.
        Failed,
    };
    State state;
    std::vector<Zero> zeros;
};

// Solves f as the model holds it; leading coefficients 0 + 0i lower the
// degree. Slow enough (milliseconds at degree 66) to be called once per
// accepted polynomial, not per redraw.
ZeroSet findZeros(const modKomplex& model);

// The zeros of f', where f stops keeping angles and the image curve of a
// circle through one of them turns back on itself, for f with these
// coefficients, lowest first, re and im of the same length. f' goes to the
// solver exactly as k a_k, and its zeros come as findZeros gives them: a
// constant f' has none (state Found), f constant makes f' the zero polynomial.
ZeroSet findCriticalPoints(const std::vector<double>& re, const std::vector<double>& im);

// The same for f = p/q, p and q sharing no factor: the zeros of p'q - pq'
// that are not poles of f, computed exactly. A pole of order m is a zero of
// p'q - pq' of order m - 1, which dividing by gcd(q, q') takes out; Failed
// where that gcd would take more than its limit of work.
ZeroSet findCriticalPoints(const std::vector<double>& pRe, const std::vector<double>& pIm,
                           const std::vector<double>& qRe, const std::vector<double>& qIm);

// How many zeros lie inside the circle, as far as the inclusion discs can
// tell: a disc inside counts, a disc outside does not, and a disc that meets
// the circle leaves the count open. The discs are compared with the circle
// from its centre, so that a small circle far from 0 is told apart from
// discs just beside it.
struct ZeroCount {
    enum State {
        Counted,
        // A disc meets the circle, and nothing proves a zero on it: the
        // zero may lie a rounding away on either side.
        MeetsCircle,
        // A zero lies on the circle, proved in exact arithmetic.
        OnCircle,
        // A disc was not finite, or the solver failed.
        Uncertain,
        ZeroPolynomial,
    };
    State state;
    int inside;
};

// The discs alone: never OnCircle.
ZeroCount countZeros(const ZeroSet& zeros, double centreRe, double centreIm, double radius);

// On the model's circle, where a disc meets it, with the exact test of f
// for a zero on it (zeroOnCircle). That costs milliseconds at degree 66 and
// runs only then.
ZeroCount countZeros(const ZeroSet& zeros, const modKomplex& model);
