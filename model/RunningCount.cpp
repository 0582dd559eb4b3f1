#include "RunningCount.h"

#include "ArgumentPrinciple.h"
#include "RadiusMarks.h"
#include "Winding.h"
#include "modKomplex.h"

RunningCount runningCount(const modKomplex& model, std::span<const double> cosT,
                          std::span<const double> sinT, std::span<const double> re,
                          std::span<const double> im, const ZeroSet& zeros, double t) {
    const double cRe = model.ZentrumRe;
    const double cIm = model.ZentrumIm;
    const ArgumentCounts counts =
        argumentCounts(windingNumber(model, cosT, sinT, re, im), countZeros(zeros, model));
    switch (counts.state) {
    case ArgumentCounts::ZeroPolynomial:
        return {RunningCount::OnCircle, 0};
    case ArgumentCounts::OnCircle: {
        const std::optional<double> reached = firstZeroOnCircle(zeros, cRe, cIm, model.Radius);
        if (!reached || t >= *reached) {
            return {RunningCount::OnCircle, 0};
        }
        break;
    }
    case ArgumentCounts::Proved:
    case ArgumentCounts::FromWinding:
    case ArgumentCounts::FromZeros:
        if (t >= 1) {
            return {RunningCount::Turns, double(counts.number)};
        }
        break;
    case ArgumentCounts::Undecided:
    case ArgumentCounts::Exact:
    case ArgumentCounts::TooMuchWork:
        break;
    }
    const std::optional<double> turns = turnsUpTo(model, cosT, sinT, re, im, t);
    return turns ? RunningCount{RunningCount::Turns, *turns}
                 : RunningCount{RunningCount::Undecided, 0};
}
