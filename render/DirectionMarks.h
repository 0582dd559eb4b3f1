#pragma once

#include "Canvas.h"
#include "PlotDrawing.h"
#include "modKomplex.h"

#include <functional>

namespace plot {

// Which way both curves run, each in its colour, the circle's first: a
// filled dot five pixels wide at the start, the angle 0, and arrowheads
// eight pixels long at 1/8, 3/8, 5/8 and 7/8 of the way round, pointing the
// way the angle grows. A curve run through twice gets its arrowheads in
// coinciding pairs. A quotient's curve has no dot where it starts at a pole
// and no arrowhead beside a gap. Pixels of the screen, which a page scales like the zero
// crosses; the scale must be set.
void markDirection(Canvas& canvas, const modKomplex& model, const Window& window,
                   const Samples& samples, Curves curves = Curves::Both);

// The circle point of angle 2*pi*t and its image as dots nine pixels wide,
// each in its curve's colour: where a walk round the circle has come to.
// Throws the overflow when the image leaves the number range; a quotient's
// image at a pole has no dot.
void markWalkedPoint(Canvas& canvas, const modKomplex& model, const Window& window, double t,
                     Curves curves = Curves::Both);

// The marks as what draw() puts over the curves, or nothing unless shown.
std::function<void()> directionLayer(bool shown, Canvas& canvas, const modKomplex& model,
                                     const Window& window, const Samples& samples,
                                     Curves curves = Curves::Both);

} // namespace plot
