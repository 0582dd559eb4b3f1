#include "Drucken.h"

#include "PlotDrawing.h"

void Drucken(const modKomplex& model, PrinterPage& page, const double& left, const double& right,
             const double& bottom, const double& top, const std::vector<Zero>* zeros,
             const plot::Portrait& portrait) {
    if (model.Grad == 0) {
        return;
    }
    plot::Samples samples;
    plot::sample(model, samples);
    // The last sample stands for all of them: it is finite only when every
    // one before it is.
    plot::requireFinite(samples, plot::segments);
    const double stepRe = modKomplex::Raster(left, right);
    const double stepIm = modKomplex::Raster(bottom, top);

    const plot::Window window{left, right, bottom, top};
    try {
        plot::setScale(page, window);
        if (portrait) {
            plot::drawPortrait(page, window, portrait);
        }
        plot::draw(page, model, window, stepRe, stepIm, samples);
        if (zeros) {
            plot::markZeros(page, model, window, *zeros);
        }
        page.endDoc();
    } catch (...) {
        page.killDoc();
        throw;
    }
}
