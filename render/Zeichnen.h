#pragma once

#include "Canvas.h"
#include "CurveFamily.h"
#include "PlotDrawing.h"
#include "modKomplex.h"

#include <functional>
#include <optional>
#include <vector>

// What a redraw shows beyond the designed picture, and what it reports.
struct ZeichnenExtras {
    // Each one in the view window gets a cross, drawn after the axes.
    const std::vector<Zero>* zeros = nullptr;
    // Each one in the view window gets a diamond, drawn after the crosses.
    const std::vector<Zero>* criticalPoints = nullptr;
    // When given, the background of the view window, drawn before the curves.
    plot::Portrait portrait;
    // Dots and arrowheads on both curves, drawn before the axes.
    bool direction = false;
    // Where a walk round the circle has come to, as the t of its point
    // 2*pi*t: the point and its image drawn over the curves.
    std::optional<double> walked;
    // Of circle and image curve, in pixels of the screen (see CurveWidth.h).
    int curveWidth = 1;
    // When given, the polar grid of this size inside the circle with its
    // image, under the curves; a fitted view holds its images too.
    std::optional<family::Size> family;
    // Makes the view a redraw shows, and stores, of the one it would show
    // (the fitted view, or the model's) on a target of the given width and
    // height.
    std::function<plane::View(const plane::View&, double width, double height)> shape;
    // When given, the plot shows two planes side by side: the z-plane of the
    // circle in the left half, in the view this makes of the model for a half
    // of the given width and height, and in the right half the w-plane of the
    // images in the view above, which `shape` then shapes for its half.
    std::function<plane::View(const modKomplex&, double width, double height)> circlePlane;
    // Called with the samples of a redraw that succeeded.
    std::function<void(const plot::Samples&)> drawn;
};

// The view a fitting redraw of `model` shows before any shaping; an
// ArithmeticError when the curve leaves the number range.
plane::View fittedView(const modKomplex& model);

// Redraws the plot area from the model. With fit, the view window first
// becomes the smallest rectangle holding the circle's bounding square and
// every image sample (and the finite images of the family when it is shown),
// and both grid steps are derived from it; a shaped view
// is stored like a fitted one. Everything is computed and checked before
// anything is shown or stored: an ArithmeticError leaves the picture, the
// scale, the edges and the grid steps as they were.
void Zeichnen(modKomplex& model, Canvas& canvas, bool fit, const ZeichnenExtras& extras = {});
