/*
 * Supports zooming by a marked rectangle and shows the number under the pointer. enlargeToMarking
 * turns the rectangle into the view, and ticksResolvable then tells whether that view's axes can
 * still be labelled.
 */
#include "Marking.h"

#include "Numbers.h"
#include "PlotDrawing.h"
#include "Ticks.h"

namespace {

bool labelsDiffer(double low, double high, double step) {
    QString previous;
    bool differ = true;
    const int count = ticks::forEachTick(low, high, step, [&](double u) {
        const QString label = numbers::text(ticks::labelValue(u, step));
        // Only neighbours are compared, so one repeated label settles it. The first label meets an
        // empty string, and a range without a tick fails by its count.
        differ = differ && label != previous;
        previous = label;
    });
    return differ && count > 0;
}

} // namespace

QString pointerText(const modKomplex& model, float x, float y) {
    const double re = x + model.RandLinks;
    const double im = model.RandOben - y;
    QString text = numbers::text(re);
    if (im > 0) {
        text += " + " + numbers::text(im);
    } else {
        // Subtracted the other way round rather than negated, so that the real axis itself gives 0
        // and not -0.
        text += " - " + numbers::text(y - model.RandOben);
    }
    return text + "i";
}

bool marksArea(const Rahmen& rahmen) {
    return rahmen.width > 0 && rahmen.height > 0;
}

void enlargeToMarking(modKomplex& model, const Rahmen& rahmen) {
    const plot::Window marked = plot::markedWindow(model, rahmen);
    // The window was worked out from the old edges before the first is overwritten, and the grid
    // steps below need the new ones.
    model.RandLinks = marked.left;
    model.RandRechts = marked.right;
    model.RandOben = marked.top;
    model.RandUnten = marked.bottom;
    model.RasterRe = modKomplex::Raster(model.RandLinks, model.RandRechts);
    model.RasterIm = modKomplex::Raster(model.RandUnten, model.RandOben);
}

bool ticksResolvable(const modKomplex& model) {
    try {
        return labelsDiffer(model.RandLinks, model.RandRechts, model.RasterRe) &&
               labelsDiffer(model.RandUnten, model.RandOben, model.RasterIm);
    } catch (const ArithmeticError&) {
        // A view whose ticks cannot be computed counts as not resolvable.
        return false;
    }
}
