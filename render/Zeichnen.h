#pragma once

#include "Canvas.h"
#include "modKomplex.h"

// Redraws the plot area from the model. With fit, the view window first
// becomes the smallest rectangle holding the circle's bounding square and
// every image sample, and both grid steps are derived from it. An
// ArithmeticError ends the redraw where it arises; what was drawn and the
// edges written until then stay.
void Zeichnen(modKomplex& model, Canvas& canvas, bool fit);
