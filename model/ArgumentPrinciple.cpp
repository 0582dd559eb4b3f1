#include "ArgumentPrinciple.h"

ArgumentCounts argumentCounts(std::optional<int> winding, const ZeroCount& zeros) {
    switch (zeros.state) {
    case ZeroCount::ZeroPolynomial:
        return {ArgumentCounts::ZeroPolynomial, 0};
    case ZeroCount::Counted:
        if (!winding) {
            return {ArgumentCounts::FromZeros, zeros.inside};
        }
        // Two proofs of different numbers mean one of them is not one:
        // nothing is claimed then.
        if (*winding != zeros.inside) {
            return {ArgumentCounts::Undecided, 0};
        }
        return {ArgumentCounts::Proved, zeros.inside};
    case ZeroCount::OnCircle:
        // A curve that keeps off 0 contradicts the zero: nothing is claimed.
        if (winding) {
            return {ArgumentCounts::Undecided, 0};
        }
        return {ArgumentCounts::OnCircle, 0};
    case ZeroCount::MeetsCircle:
    case ZeroCount::Uncertain:
        break;
    }
    if (winding) {
        return {ArgumentCounts::FromWinding, *winding};
    }
    return {ArgumentCounts::Undecided, 0};
}

ArgumentCounts argumentCounts(const ExactZeros& exact) {
    switch (exact.state) {
    case ExactZeros::Counted:
        return exact.onCircle > 0 ? ArgumentCounts{ArgumentCounts::OnCircle, 0}
                                  : ArgumentCounts{ArgumentCounts::Exact, exact.inside};
    case ExactZeros::ZeroPolynomial:
        return {ArgumentCounts::ZeroPolynomial, 0};
    case ExactZeros::TooMuchWork:
    case ExactZeros::Cancelled:
        break;
    }
    return {ArgumentCounts::TooMuchWork, 0};
}
