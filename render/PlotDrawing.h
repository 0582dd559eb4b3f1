#pragma once

#include "Canvas.h"
#include "Rahmen.h"
#include "View.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <QImage>

#include <array>
#include <cstddef>
#include <functional>

// What both the screen plot and the printed plot draw, by one set of rules.
namespace plot {

constexpr int segments = 1000;

using Window = plane::Window;

// Which curves a plane shows: the one plane both; of two planes side by side
// the z-plane the circle and what lies in it, the w-plane the images.
enum class Curves { Both, Circle, Image };

// The circle at the angles (2*pi*i)/1000 and the image of each of its points.
struct Samples {
    std::array<double, segments + 1> cosT;
    std::array<double, segments + 1> sinT;
    std::array<double, segments + 1> re;
    std::array<double, segments + 1> im;
    // How many leading samples are finite; the first one that is not is
    // where the evaluation overflowed. For a quotient every sample counts:
    // one that is not finite is NaN, a gap in the curve.
    std::size_t finiteCount;
    // A quotient's curve runs through infinity at a pole on the circle:
    // broken[i] says that the segment from sample i - 1 to i is not drawn.
    bool gaps = false;
    std::array<bool, segments + 1> broken;
};

// The window a marking in the plot's current scale stands for: the inverse
// of the plot convention applied to its edges, as the zoom and the printed
// selection both form it.
Window markedWindow(const modKomplex& model, const Rahmen& rahmen);

double angle(int i);

// Evaluates f on the whole circle without raising; see Samples::finiteCount
// and Samples::broken.
void sample(const modKomplex& model, Samples& samples);

// Throws the overflow of sample i if its value left the double range.
void requireFinite(const Samples& samples, int i);

// Reset, user scale, height, width: afterwards u + i*v lies at
// (u - left, top - v).
void setScale(Canvas& canvas, const Window& window);

// A picture of the window at the size in pixels the target chooses.
using Portrait = std::function<QImage(const Window& window, QSize pixels)>;

// The portrait over the whole window, under everything drawn after it.
void drawPortrait(Canvas& canvas, const Window& window, const Portrait& portrait);

// Whatever `underCurves` draws, then circle and image curve segment by
// segment (those of `curves`), `curveWidth` pixels of the screen wide, then
// whatever `overCurves` draws, then both axes with their ticks and labels.
void draw(Canvas& canvas, const modKomplex& model, const Window& window, double stepRe,
          double stepIm, const Samples& samples, const std::function<void()>& overCurves = {},
          int curveWidth = 1, const std::function<void()>& underCurves = {},
          Curves curves = Curves::Both);

// Everything a plot shows once its scale is set, bottom to top: the portrait
// when given, with its colour wheel in the top right corner; circle, image
// curve (with `underCurves` under them), `overCurves` and the axes; the zero
// crosses with the poles' rings and the critical points' diamonds when given,
// or in the w-plane of two a cross at 0 instead. Over the portrait every
// stroke and label stands in a halo.
void drawLayers(Canvas& canvas, const modKomplex& model, const Window& window, double stepRe,
                double stepIm, const Samples& samples, const Portrait& portrait,
                const std::function<void()>& overCurves, const std::vector<Zero>* zeros,
                int curveWidth = 1, const std::vector<Zero>* criticalPoints = nullptr,
                const std::function<void()>& underCurves = {}, Curves curves = Curves::Both);

// A small diagonal cross at each zero inside the window, in the axes'
// colour, drawn after the axes: seven pixels of the screen wide and high.
void markZeros(Canvas& canvas, const modKomplex& model, const Window& window,
               const std::vector<Zero>& zeros);

// A small ring of sixteen sides at each pole of a quotient inside the
// window, in the axes' colour: as wide and high as a zero's cross.
void markPoles(Canvas& canvas, const modKomplex& model, const Window& window);

// A small diamond at each critical point inside the window, in the axes'
// colour, drawn after the axes: nine pixels of the screen wide and high.
void markCriticalPoints(Canvas& canvas, const modKomplex& model, const Window& window,
                        const std::vector<Zero>& points);

} // namespace plot
