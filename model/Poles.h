#pragma once

#include "Zeros.h"

#include "modKomplex.h"

// The zeros of q, the poles of f = p/q when p and q share no factor (the
// formula line cancels them), with their inclusion discs. Solved once for
// each q and kept, since every redraw of a quotient asks for them; none for
// a polynomial.
const ZeroSet& polesOf(const modKomplex& model);

// How near a curve of the model's circle (the circle itself or one of its
// family) must come to the pole to be broken there: the pole's inclusion
// disc, widened by the rounding of the curve's points themselves, so that
// two finite images either side of a pole are never joined across the
// plane. Not finite where the numbers leave the double range.
double breakingReach(const modKomplex& model, const Zero& pole);

// q as a polynomial of its own, on the model's circle.
modKomplex denominatorOf(const modKomplex& model);
// p likewise: the model with q = 1.
modKomplex numeratorOf(const modKomplex& model);
