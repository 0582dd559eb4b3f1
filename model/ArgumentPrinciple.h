#pragma once

#include "ExactZeros.h"
#include "Zeros.h"

#include <optional>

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
