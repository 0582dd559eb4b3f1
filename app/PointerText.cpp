/*
 * Writes a plot point as a complex number; with RandOben 2, y = 5 gives " - 3i", the subtraction
 * being reversed there to keep the magnitude unsigned.
 */
#include "PointerText.h"

#include "Numbers.h"

QString pointerText(const modKomplex& model, float x, float y) {
    const double re = x + model.RandLinks;
    const double im = model.RandOben - y;
    QString text = numbers::text(re);
    if (im > 0) {
        text += " + " + numbers::text(im);
    } else {
        text += " - " + numbers::text(y - model.RandOben);
    }
    return text + "i";
}
