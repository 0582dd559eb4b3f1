/*
 * Tells how far the image curve has turned round 0 at walk position t. A polynomial first gets its
 * whole-circle verdict from the winding number and the zeros together; that verdict either answers
 * at once or leaves the part up to t to turnsUpTo. A quotient is split instead: numerator and
 * denominator each go back through runningCount with values of their own, and their turns are
 * subtracted.
 */
#include "RunningCount.h"

#include "ArgumentPrinciple.h"
#include "Poles.h"
#include "RadiusMarks.h"
#include "Winding.h"
#include "modKomplex.h"

#include <vector>

namespace {

// p/q turns as p does less as q does, each followed as a polynomial, with
// the poles as the zeros of q: where either has nothing to follow, neither
// has the quotient.
RunningCount quotientCount(const modKomplex& model, std::span<const double> cosT,
                           std::span<const double> sinT, const ZeroSet& zeros, double t) {
    const std::size_t count = cosT.size();
    const auto follow = [&](const modKomplex& polynomial, const ZeroSet& itsZeros) {
        // A constant does not turn, and the walk of polynomials knows none.
        if (polynomial.termCount() == 1) {
            return polynomial.KoeffRe[0] == 0 && polynomial.KoeffIm[0] == 0
                       ? RunningCount{RunningCount::OnCircle, 0}
                       : RunningCount{RunningCount::Turns, 0};
        }
        std::vector<double> values(2 * count);
        const std::span<double> re = std::span(values).first(count);
        const std::span<double> im = std::span(values).last(count);
        // The sizes are compared first because Bilder gets bare pointers and a single count, so a
        // shorter sinT would be read past its end.
        if (sinT.size() != count ||
            polynomial.Bilder(cosT.data(), sinT.data(), count, re.data(), im.data()) != count) {
            return RunningCount{RunningCount::Undecided, 0};
        }
        return runningCount(polynomial, cosT, sinT, re, im, itsZeros, t);
    };
    const RunningCount p = follow(numeratorOf(model), zeros);
    const RunningCount q = follow(denominatorOf(model), polesOf(model));
    // OnCircle outranks Undecided: one part without an argument leaves the quotient without one,
    // whatever the other part gives.
    if (p.state == RunningCount::OnCircle || q.state == RunningCount::OnCircle) {
        return {RunningCount::OnCircle, 0};
    }
    if (p.state == RunningCount::Undecided || q.state == RunningCount::Undecided) {
        return {RunningCount::Undecided, 0};
    }
    // With p = 3 and q = z on a circle round 0, t = 0.25 gives 0 - 0.25 = -0.25 turns.
    return {RunningCount::Turns, p.turns - q.turns};
}

} // namespace

RunningCount runningCount(const modKomplex& model, std::span<const double> cosT,
                          std::span<const double> sinT, std::span<const double> re,
                          std::span<const double> im, const ZeroSet& zeros, double t) {
    if (model.isQuotient()) {
        return quotientCount(model, cosT, sinT, zeros, t);
    }
    const double cRe = model.ZentrumRe;
    const double cIm = model.ZentrumIm;
    const ArgumentCounts counts =
        argumentCounts(windingNumber(model, cosT, sinT, re, im), countZeros(zeros, model));
    switch (counts.state) {
    case ArgumentCounts::ZeroPolynomial:
        return {RunningCount::OnCircle, 0};
    case ArgumentCounts::OnCircle: {
        const std::optional<double> reached = firstZeroOnCircle(zeros, cRe, cIm, model.Radius);
        // With reached = 0.4, t = 0.3 still goes on to turnsUpTo, while t = 0.4 is undefined;
        // without a known position the whole walk is.
        if (!reached || t >= *reached) {
            return {RunningCount::OnCircle, 0};
        }
        break;
    }
    case ArgumentCounts::Proved:
    case ArgumentCounts::FromWinding:
    case ArgumentCounts::FromZeros:
        // The number holds for the full round only. It may rest on the zeros alone, where
        // turnsUpTo, which at t = 1 just repeats windingNumber, would find nothing.
        if (t >= 1) {
            return {RunningCount::Turns, double(counts.number)};
        }
        break;
    case ArgumentCounts::Undecided:
    case ArgumentCounts::Exact:
    case ArgumentCounts::TooMuchWork:
        break;
    }
    // Even without a verdict for the whole circle this can succeed for t below 1, as only the
    // chords up to t have to settle.
    const std::optional<double> turns = turnsUpTo(model, cosT, sinT, re, im, t);
    return turns ? RunningCount{RunningCount::Turns, *turns}
                 : RunningCount{RunningCount::Undecided, 0};
}
