#include "PointerText.h"

#include "Numbers.h"

#include <QCoreApplication>

namespace {

// The complex number at plot point (x, y).
struct Point {
    double re;
    double im;
};

Point pointAt(const modKomplex& model, float x, float y) {
    return {x + model.RandLinks, model.RandOben - y};
}

} // namespace

QString complexText(double re, double im) {
    QString text = numbers::text(re);
    if (im > 0) {
        text += " + " + numbers::text(im);
    } else {
        // The magnitude: the negation is exact, as y - RandOben would be.
        text += " - " + numbers::text(-im);
    }
    return text + "i";
}

QString pointerText(const modKomplex& model, float x, float y) {
    const Point z = pointAt(model, x, y);
    return complexText(z.re, z.im);
}

QString linkedPointText(const modKomplex& model, float x, float y) {
    const Point z = pointAt(model, x, y);
    QString text = "z = " + complexText(z.re, z.im);
    if (model.Grad == 0) {
        return text;
    }
    double re, im;
    const bool finite = model.Werte(&z.re, &z.im, 1, &re, &im) == 1;
    return text + "    f(z) = " +
           (finite ? complexText(re, im) : QCoreApplication::translate("PointerText", "Überlauf"));
}
