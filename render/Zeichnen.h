#pragma once

#include "Canvas.h"
#include "modKomplex.h"

// Redraws the plot area from the model. With fit, the view window first
// becomes the smallest rectangle holding the circle's bounding square and
// every image sample, and both grid steps are derived from it. Everything is
// computed and checked before anything is shown or stored: an
// ArithmeticError leaves the picture, the scale, the edges and the grid
// steps as they were.
void Zeichnen(modKomplex& model, Canvas& canvas, bool fit);
