#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

// Where the zeros of a polynomial lie against a circle, decided in exact
// arithmetic from its coefficients, the centre and the radius as the
// doubles they are: how many lie strictly inside and how many on the
// circle, each counted with its multiplicity.
struct ExactZeros {
    enum State {
        Counted,
        // Every coefficient is 0.
        ZeroPolynomial,
        // The work passed its limit before the count was done.
        TooMuchWork,
        // Stopped from outside.
        Cancelled,
    };
    State state;
    int inside;
    int onCircle;
};

// Enough for every polynomial of degree up to 66 with coefficients, centre
// and radius of the sizes a lesson meets: a circle around 0.7 of radius 0.3
// with coefficients of 53 bits each costs a quarter of it, a circle of
// radius 1e-6 around 1e6 + 1e6i half of it.
inline constexpr std::uint64_t exactZerosWork = std::uint64_t{1} << 41;

// Coefficients lowest first, re and im of the same length. A radius that is
// not positive or a number that is not finite decides nothing (TooMuchWork).
// Setting cancelled stops the count soon.
ExactZeros exactZeros(std::vector<double> re, std::vector<double> im, double centreRe,
                      double centreIm, double radius, std::uint64_t work = exactZerosWork,
                      const std::atomic<bool>* cancelled = nullptr);
