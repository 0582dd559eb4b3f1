/*
 * Settles how many zeros of a polynomial lie inside the circle by comparing two independent
 * counts, the winding number of its curve and the count from its discs. quotientCounts splits the
 * model into numerator and denominator, and polynomialCounts samples each curve and passes both
 * counts to the first argumentCounts. The second argumentCounts puts the result of an exact count
 * into the same states.
 */
#include "ArgumentPrinciple.h"

#include "Poles.h"
#include "Winding.h"
#include "modKomplex.h"

#include <vector>

// States without a proved number carry 0, so the state has to be read before the number. Winding 3
// with three zeros inside gives Proved and 3; winding 2 with the same zeros gives Undecided and 0.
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
        // A zero on the circle discards the inside count: two inside and one on it give OnCircle
        // and 0, since the winding number is undefined there.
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

namespace {

// The count of a polynomial's zeros from its curve at the given circle
// points and from its discs.
ArgumentCounts polynomialCounts(const modKomplex& polynomial, const ZeroSet& zeros,
                                std::span<const double> cosT, std::span<const double> sinT) {
    const std::size_t count = cosT.size();
    std::vector<double> values(2 * count);
    const std::span<double> re = std::span(values).first(count);
    const std::span<double> im = std::span(values).last(count);
    // The sizes are compared first because Bilder gets bare pointers and one count for both
    // arrays. If it returns less than count, the winding number is left out and the discs decide
    // alone.
    const bool finite = sinT.size() == count && polynomial.Bilder(cosT.data(), sinT.data(), count,
                                                                  re.data(), im.data()) == count;
    return argumentCounts(finite ? windingNumber(polynomial, cosT, sinT, re, im) : std::nullopt,
                          countZeros(zeros, polynomial));
}

} // namespace

QuotientCounts quotientCounts(const modKomplex& model, const ZeroSet& zeros,
                              std::span<const double> cosT, std::span<const double> sinT) {
    // The discs of p come from the caller, those of q from polesOf here; each set has to stay
    // paired with its own polynomial.
    const modKomplex q = denominatorOf(model);
    return {polynomialCounts(numeratorOf(model), zeros, cosT, sinT),
            polynomialCounts(q, polesOf(model), cosT, sinT)};
}
