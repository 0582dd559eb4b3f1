/*
 * Turns a marked rectangle into the view window and judges whether a view can still be labelled.
 * ticksResolvable reads the model's edges and grid steps, so after a zoom it has to follow
 * enlargeToMarking, which sets both.
 */
#include "Marking.h"

#include "Numbers.h"
#include "PlotDrawing.h"
#include "Ticks.h"

namespace {

// Compares each label with the one before; one equal pair settles it. A range without ticks also
// counts as not resolvable.
bool labelsDiffer(double low, double high, double step) {
    QString previous;
    bool differ = true;
    const int count = ticks::forEachTick(low, high, step, [&](double u) {
        const QString label = numbers::text(ticks::labelValue(u, step));
        differ = differ && label != previous;
        previous = label;
    });
    return differ && count > 0;
}

} // namespace

bool marksArea(const Rahmen& rahmen) {
    return rahmen.width > 0 && rahmen.height > 0;
}

void enlargeToMarking(modKomplex& model, const Rahmen& rahmen) {
    const plot::Window marked = plot::markedWindow(model, rahmen);
    model.setView(marked.left, marked.right, marked.bottom, marked.top,
                  modKomplex::Raster(marked.left, marked.right),
                  modKomplex::Raster(marked.bottom, marked.top));
}

bool ticksResolvable(const modKomplex& model) {
    try {
        // A fault while the ticks are worked out means the same as equal labels.
        return labelsDiffer(model.RandLinks, model.RandRechts, model.RasterRe) &&
               labelsDiffer(model.RandUnten, model.RandOben, model.RasterIm);
    } catch (const ArithmeticError&) {
        return false;
    }
}
