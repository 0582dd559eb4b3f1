#pragma once

#include "ExactZeros.h"
#include "Zeros.h"

#include <optional>
#include <span>

class modKomplex;

// What the winding number of the image curve and the zeros inside the circle
// say together. Off the circle the argument principle makes them one number,
// so a number either of them proves is the other's too; a number is given
// only when one of them proves it.
struct ArgumentCounts {
    enum State {
        // Both computations proved the number.
        Proved,
        // The curve settled nothing; the inclusion discs did.
        FromZeros,
        // The inclusion discs settled nothing (one meets the circle, or the
        // solver failed); the curve did, and so proved that no zero lies on
        // the circle.
        FromWinding,
        // A zero on the circle is proved, and the curve, rightly, settled
        // nothing.
        OnCircle,
        // Neither proved a number, and nothing proved a zero on the circle:
        // the limits of floating point stand in the way, also where a disc
        // merely meets the circle. The exact count decides then.
        Undecided,
        ZeroPolynomial,
        // The exact count proved the number, and that no zero lies on the
        // circle.
        Exact,
        // The exact count passed its limit of work.
        TooMuchWork,
    };
    State state;
    int number;
};

ArgumentCounts argumentCounts(std::optional<int> winding, const ZeroCount& zeros);

// What the exact count says, for both: the zeros inside are the winding
// number where none lies on the circle. A count cancelled decides nothing
// either.
ArgumentCounts argumentCounts(const ExactZeros& exact);

// f = p/q: the zeros of p and those of q (the poles) inside the circle, each
// counted as a polynomial's zeros are (by its own curve round 0 and its
// discs, checked against each other, else exactly). The winding number is
// N - P where both are numbers: the argument of p/q is arg p - arg q, so the
// curve of f winds as often as that of p less that of q, and each of those
// is the count of its zeros by the argument principle.
struct QuotientCounts {
    ArgumentCounts zeros;
    ArgumentCounts poles;
};

// Both counts of the model's quotient on its circle, the curves of p and of
// q taken at the circle points cosT + i sinT as windingNumber takes them
// (the redraw's angles); zeros are those of p. Undecided where the exact
// count must decide.
QuotientCounts quotientCounts(const modKomplex& model, const ZeroSet& zeros,
                              std::span<const double> cosT, std::span<const double> sinT);
