/*
 * Places the circle for one frame of a motion, computed from its fixed ends and not from the frame
 * before, so rounding errors do not add up.
 */
#include "Animation.h"

#include "CheckedArithmetic.h"
#include "modKomplex.h"

#include <cmath>

// Runs from 0 to 1: of 5 frames, frame 2 gives 0.5. It needs at least 2 frames, as the divisor is
// frames - 1.
double progressOf(int i, int frames) {
    return double(i) / double(frames - 1);
}

void moveCircle(modKomplex& model, const modKomplex& start, const Motion& motion, int i,
                int frames) {
    const double s = progressOf(i, frames);
    switch (motion.kind) {
    case Motion::Radius:
        // The ends exactly as typed, whatever the rounding between them.
        if (i == frames - 1) {
            model.Radius = motion.to;
        } else if (motion.logarithmic) {
            // Equal steps multiply by equal factors: from 1 to 100, halfway is 10, not 50.5.
            model.Radius = checked::finite(
                motion.from * std::exp(s * checked::ln(checked::divide(motion.to, motion.from))));
        } else {
            model.Radius = checked::finite(motion.from + s * (motion.to - motion.from));
        }
        break;
    case Motion::Centre:
        model.ZentrumRe = checked::finite(start.ZentrumRe + s * (motion.re - start.ZentrumRe));
        model.ZentrumIm = checked::finite(start.ZentrumIm + s * (motion.im - start.ZentrumIm));
        if (i == frames - 1) {
            model.ZentrumRe = motion.re;
            model.ZentrumIm = motion.im;
        }
        break;
    case Motion::Walk:
        break;
    }
}
