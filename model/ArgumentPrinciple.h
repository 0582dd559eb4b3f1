#pragma once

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
        // An inclusion disc meets the circle, and the curve did not settle
        // on which side of 0 it goes.
        OnCircle,
        // Neither proved a number, and no disc meets the circle: the limits
        // of the arithmetic, not a zero, stand in the way.
        Undecided,
        ZeroPolynomial,
    };
    State state;
    int number;
};

ArgumentCounts argumentCounts(std::optional<int> winding, const ZeroCount& zeros);
