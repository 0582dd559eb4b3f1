#pragma once

#include "CheckedArithmetic.h"

#include <cmath>

// The tick marks of an axis, as both plots draw them and as the grid-step
// prompts count them.
namespace ticks {

// A tick loop ends here even when the step is tiny against the window.
constexpr int maxTicks = 1000;

// Calls tick(u) for u = first, first + step, ... while u has not passed
// last, with first the smallest multiple of step above low and last the
// largest one not above high. The counter advances by repeated addition, so
// it can drift; what is counted is what the loop does. Returns the number of
// ticks made, or maxTicks + 1 when the loop stopped at the cap.
template <typename Tick> int forEachTick(double low, double high, double step, Tick tick) {
    const double first =
        checked::finite(std::floor(checked::finite(checked::divide(low, step) + 1)) * step);
    const double last = checked::finite(std::floor(checked::divide(high, step)) * step);
    if (first + step == first) {
        return 0;
    }
    int count = 0;
    for (double u = first; step > 0 ? u <= last : u >= last;) {
        if (count == maxTicks) {
            return count + 1;
        }
        tick(u);
        ++count;
        // A counter that would leave the number range has passed the last
        // tick, which is finite; nothing computes with the infinity.
        const double next = u + step;
        if (!std::isfinite(next)) {
            break;
        }
        u = next;
    }
    return count;
}

inline int tickCount(double low, double high, double step) {
    return forEachTick(low, high, step, [](double) {});
}

// Whether an axis low .. high with this step stays under the cap: the
// multiples of the step in the window, and what the loop makes of them, as a
// step too small to move its counter makes no tick at all.
inline bool fitsCap(double low, double high, double step) {
    try {
        const double multiples =
            checked::finite(std::floor(checked::divide(high, step)) -
                            std::floor(checked::finite(checked::divide(low, step) + 1)) + 1);
        return multiples <= maxTicks && tickCount(low, high, step) <= maxTicks;
    } catch (const ArithmeticError&) {
        return false;
    }
}

// The multiple of the step that a tick at u is labelled with: a counter
// that drifted still prints as the exact multiple.
inline double labelValue(double u, double step) {
    return checked::finite(step * std::floor(checked::finite(0.5 + checked::divide(u, step))));
}

} // namespace ticks
