/*
 * Prints a model's plot on a page, either as one plane with both curves or as two planes. The
 * curves are sampled and checked before anything is drawn, and the same samples serve each plane.
 * The document is ended only when all drawing succeeded.
 */
#include "Drucken.h"

#include "DirectionMarks.h"
#include "EqualScale.h"
#include "FamilyCurves.h"
#include "PlotDrawing.h"
#include "TwoPlanes.h"

void Drucken(const modKomplex& model, PrinterPage& page, const double& left, const double& right,
             const double& bottom, const double& top, const DruckenExtras& extras) {
    if (!model.hasFunction()) {
        return;
    }
    plot::Samples samples;
    plot::sample(model, samples);
    // The last sample stands for all of them: it is finite only when every
    // one before it is.
    plot::requireFinite(samples, plot::segments);
    const plot::Family noFamily;
    // Without a family an empty one stands in, so the layer below is built the same way in both
    // cases.
    const plot::Family& family =
        extras.family ? plot::familyOf(model, samples, *extras.family) : noFamily;
    plot::Window window{left, right, bottom, top};
    const QSizeF area = page.area();
    // With two planes the equal scale has to fit the half one plane fills, not the whole page.
    const QSizeF plotArea = extras.twoPlanes ? planes::wHalf(area).size() : area;
    if (extras.equalScale) {
        window = equalScale::widened(window, plotArea.width(), plotArea.height());
    }
    // The grid steps come from the window after widening, so that they suit the range really
    // shown.
    const plane::View view{window, modKomplex::Raster(window.left, window.right),
                           modKomplex::Raster(window.bottom, window.top)};
    // One plane onto `target`, which its window fills.
    const auto drawPlane = [&](Canvas& target, const plane::View& shown, plot::Curves curves) {
        const plot::Window& shownWindow = shown.window;
        // Comes before the layers, since the direction marks convert pixels by the target's scale.
        plot::setScale(target, shownWindow);
        const bool images = curves == plot::Curves::Image;
        plot::drawLayers(
            target, model, shownWindow, shown.stepRe, shown.stepIm, samples,
            images && extras.portrait ? planes::wheelPortrait() : extras.portrait,
            plot::directionLayer(extras.direction, target, model, shownWindow, samples, curves),
            extras.zeros, extras.curveWidth, extras.criticalPoints,
            plot::familyLayer(target, model, shownWindow, family, extras.curveWidth, curves),
            curves);
    };

    try {
        if (extras.twoPlanes) {
            planes::drawTwoPlanes(
                page,
                planes::circleView(model, extras.equalScale, plotArea.width(), plotArea.height()),
                view, model.FarbeKoordinaten, drawPlane);
        } else {
            drawPlane(page, view, plot::Curves::Both);
        }
        page.endDoc();
    } catch (...) {
        // A failure while drawing discards the document, and the caller still receives the
        // exception.
        page.killDoc();
        throw;
    }
}
