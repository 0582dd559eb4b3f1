#include "Drucken.h"

#include "DirectionMarks.h"
#include "EqualScale.h"
#include "FamilyCurves.h"
#include "PlotDrawing.h"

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
    const plot::Family& family =
        extras.family ? plot::familyOf(model, samples, *extras.family) : noFamily;
    plot::Window window{left, right, bottom, top};
    if (extras.equalScale) {
        const QSizeF area = page.area();
        window = equalScale::widened(window, area.width(), area.height());
    }
    const double stepRe = modKomplex::Raster(window.left, window.right);
    const double stepIm = modKomplex::Raster(window.bottom, window.top);

    try {
        plot::setScale(page, window);
        plot::drawLayers(page, model, window, stepRe, stepIm, samples, extras.portrait,
                         plot::directionLayer(extras.direction, page, model, window, samples),
                         extras.zeros, extras.curveWidth, extras.criticalPoints,
                         plot::familyLayer(page, model, window, family, extras.curveWidth));
        page.endDoc();
    } catch (...) {
        page.killDoc();
        throw;
    }
}
