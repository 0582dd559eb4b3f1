#include "Zeichnen.h"

#include "PlotDrawing.h"

void Zeichnen(modKomplex& model, Canvas& canvas, bool fit) {
    if (model.Grad == 0) {
        return;
    }
    if (fit) {
        model.RandRechts = model.Radius + model.ZentrumRe;
        model.RandLinks = model.ZentrumRe - model.Radius;
        model.RandOben = model.ZentrumIm + model.Radius;
        model.RandUnten = model.ZentrumIm - model.Radius;
    }

    plot::Samples samples;
    plot::sample(model, samples);
    for (int i = 0; i <= plot::segments; ++i) {
        plot::requireFinite(samples, i);
        if (!fit) {
            continue;
        }
        const double re = samples.re[i];
        const double im = samples.im[i];
        bool widened = false;
        if (re > model.RandRechts) {
            model.RandRechts = re;
            widened = true;
        }
        if (re < model.RandLinks) {
            model.RandLinks = re;
            widened = true;
        }
        if (im > model.RandOben) {
            model.RandOben = im;
            widened = true;
        }
        if (im < model.RandUnten) {
            model.RandUnten = im;
            widened = true;
        }
        // The step is a function of the edges alone, so it only needs
        // recomputing where they moved.
        if (widened || i == 0) {
            model.RasterRe = modKomplex::Raster(model.RandLinks, model.RandRechts);
            model.RasterIm = modKomplex::Raster(model.RandUnten, model.RandOben);
        }
    }

    canvas.setBackColor(model.FarbeHintergrund);
    canvas.clear();
    const plot::Window window{model.RandLinks, model.RandRechts, model.RandUnten, model.RandOben};
    if (!(window.right > window.left && window.top > window.bottom)) {
        // An empty view window has no scale; the cleared area is all there is.
        canvas.resetScale();
        return;
    }
    plot::setScale(canvas, window);
    plot::draw(canvas, model, window, model.RasterRe, model.RasterIm, samples);
}
