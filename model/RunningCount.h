#pragma once

#include "Zeros.h"

#include <span>

class modKomplex;

// How often the image of z(t) = Zentrum + Radius * e^(2*pi*i*t) has turned
// round 0 so far, as t walks the circle from 0 to 1, as far as it can be
// told. At t = 1 it is the number that the winding number and the zeros
// prove together, as the status bar shows it; where a zero lies on the
// circle and the curve proves nothing else, it is undefined from the point
// where the walk reaches that zero's inclusion disc on.
struct RunningCount {
    enum State {
        Turns,
        // A zero on the circle, or f the zero polynomial: there is no
        // argument to follow.
        OnCircle,
        // Too near 0 for the arithmetic to tell.
        Undecided,
    };
    State state;
    double turns;
};

// From the redraw's samples, as windingNumber takes them, all of them
// finite, and the zeros of f. For a quotient p/q the zeros are those of p,
// the values are not needed (p and q are taken at the same circle points),
// and a zero or a pole on the circle leaves it undefined from there on.
RunningCount runningCount(const modKomplex& model, std::span<const double> cosT,
                          std::span<const double> sinT, std::span<const double> re,
                          std::span<const double> im, const ZeroSet& zeros, double t);
