#include "EqualScale.h"

#include "CheckedArithmetic.h"
#include "Ticks.h"
#include "modKomplex.h"

#include <algorithm>

namespace equalScale {

namespace {

// low .. high grown to `span` about its centre. Rounding must never cut off
// what was asked for, so the old edges bound the new ones.
void grow(double& low, double& high, double span) {
    // Halved first: the sum of two large edges would leave the number range.
    const double centre = low / 2 + high / 2;
    const double half = span / 2;
    low = std::min(low, checked::finite(centre - half));
    high = std::max(high, checked::finite(centre + half));
}

bool hasArea(const plane::Window& w) {
    return w.right > w.left && w.top > w.bottom;
}

} // namespace

plane::Window widened(const plane::Window& window, double width, double height) {
    if (!hasArea(window) || !(width > 0 && height > 0)) {
        return window;
    }
    plane::Window w = window;
    const double spanRe = checked::finite(w.right - w.left);
    const double spanIm = checked::finite(w.top - w.bottom);
    const double aspect = checked::divide(width, height);
    const double wantedRe = checked::finite(spanIm * aspect);
    if (wantedRe > spanRe) {
        grow(w.left, w.right, wantedRe);
        return w;
    }
    const double wantedIm = checked::divide(spanRe, aspect);
    if (wantedIm > spanIm) {
        grow(w.bottom, w.top, wantedIm);
    }
    return w;
}

plane::View shown(const plane::View& asked, bool typedSteps, double width, double height) {
    if (!hasArea(asked.window)) {
        // Drawn as the empty area it is, with no step to derive.
        return asked;
    }
    const plane::Window w = widened(asked.window, width, height);
    const auto step = [&](double low, double high, double typed) {
        return typedSteps && ticks::fitsCap(low, high, typed) ? typed
                                                              : modKomplex::Raster(low, high);
    };
    return {w, step(w.left, w.right, asked.stepRe), step(w.bottom, w.top, asked.stepIm)};
}

plane::View toTarget(const plane::View& asked, double width, double height) {
    return shown(asked, false, width, height);
}

} // namespace equalScale
