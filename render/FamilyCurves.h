#pragma once

#include "Canvas.h"
#include "CurveFamily.h"
#include "PlotDrawing.h"
#include "modKomplex.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace plot {

// One curve of the family sampled like the circle, 1000 segments, with the
// image of each point. A circle runs at the circle's angles, a ray from the
// centre out to the circle.
struct FamilyCurve {
    family::Member member;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> re;
    std::vector<double> im;
    // How many leading images are finite: the curve and its image end where
    // the evaluation overflowed, without raising. For a quotient every point
    // counts, as on the image curve: an image that is not finite is NaN, a
    // gap.
    std::size_t finiteCount;
    // For a quotient, as Samples::broken: broken[i] says that the image of the
    // piece from point i - 1 to i, which runs through infinity, is not drawn.
    // Empty for a polynomial.
    std::vector<bool> broken;
};
using Family = std::vector<FamilyCurve>;

// The family of the model's circle; `samples` gives the circle's angles.
Family sampleFamily(const modKomplex& model, const Samples& samples, family::Size size);

// The same, kept from the last call on this thread while f, the circle and
// the size stay as they are: a redraw for another view, size or colour
// evaluates nothing anew.
const Family& familyOf(const modKomplex& model, const Samples& samples, family::Size size);

// The colour of a family curve: its curve's colour halfway to white.
Farbe tint(Farbe colour);

// Each curve and its image (those of `curves`) in the tints of circle and
// image curve, under the designed curves. An image is cut at its first point
// the target cannot place, so the family never fails a picture that draws
// without it; a quotient's image goes on after such a point and after its
// gaps, and the curve itself is drawn whole.
void drawFamily(Canvas& canvas, const modKomplex& model, const Window& window, const Family& family,
                int curveWidth, Curves curves = Curves::Both);

// The family as what draw() puts under the curves, or nothing when empty.
std::function<void()> familyLayer(Canvas& canvas, const modKomplex& model, const Window& window,
                                  const Family& family, int curveWidth,
                                  Curves curves = Curves::Both);

} // namespace plot
