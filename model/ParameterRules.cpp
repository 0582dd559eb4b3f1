#include "ParameterRules.h"

#include "CheckedArithmetic.h"
#include "Ticks.h"

#include <cmath>
#include <limits>

bool leavesRoomAbove(double low) {
    return low < std::numeric_limits<double>::max();
}

bool finiteSpan(double low, double high) {
    // Two finite edges can still fail: -1e308 and 1e308 lie 2e308 apart, which overflows to
    // infinity.
    return std::isfinite(high - low);
}

bool leavesRoomForStep(double low, double high) {
    // Edges 0 and denorm_min() fail, as no positive double lies below their span.
    return high - low > std::numeric_limits<double>::denorm_min();
}

namespace {

bool allFinite(const modKomplex& m) {
    for (const double value : {m.Radius, m.ZentrumRe, m.ZentrumIm, m.RandLinks, m.RandRechts,
                               m.RandUnten, m.RandOben, m.RasterRe, m.RasterIm}) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    for (const auto* part : {&m.KoeffRe, &m.KoeffIm}) {
        for (const double value : *part) {
            if (!std::isfinite(value)) {
                return false;
            }
        }
    }
    return true;
}

// The edges of one axis as the edge prompts take them, the low one first.
bool edgesAllowed(double low, double high) {
    return leavesRoomAbove(low) && high > low && finiteSpan(low, high) &&
           leavesRoomForStep(low, high);
}

// A grid step as its prompt takes it: positive, below the span, and within
// the tick cap.
bool stepAllowed(double low, double high, double step) {
    // The sign is tested before fitsCap, which therefore never receives a zero or negative step
    // from here.
    return high - low > step && step > 0 && ticks::fitsCap(low, high, step);
}

} // namespace

std::optional<RefusedValue> refusedValue(const modKomplex& m) {
    // A quotient's numerator may be a constant, as in 1/z.
    if (m.Grad < (m.isQuotient() ? 0 : 1) || m.Grad > maxDegree) {
        return RefusedValue::Degree;
    }
    const auto terms = static_cast<std::size_t>(m.Grad) + 1;
    if (m.KoeffRe.size() != terms || m.KoeffIm.size() != terms) {
        return RefusedValue::Coefficients;
    }
    if (!allFinite(m)) {
        return RefusedValue::NotFinite;
    }
    if (!(m.Radius > 0)) {
        return RefusedValue::Radius;
    }
    if (!edgesAllowed(m.RandLinks, m.RandRechts)) {
        return RefusedValue::EdgesRe;
    }
    if (!edgesAllowed(m.RandUnten, m.RandOben)) {
        return RefusedValue::EdgesIm;
    }
    if (!stepAllowed(m.RandLinks, m.RandRechts, m.RasterRe)) {
        return RefusedValue::StepRe;
    }
    if (!stepAllowed(m.RandUnten, m.RandOben, m.RasterIm)) {
        return RefusedValue::StepIm;
    }
    return std::nullopt;
}
