#include "Marking.h"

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

bool marksArea(const Rahmen& rahmen) {
    return rahmen.width > 0 && rahmen.height > 0;
}

void enlargeToMarking(modKomplex& model, const Rahmen& rahmen) {
    model.RandLinks = model.RandLinks + rahmen.left;
    model.RandRechts = model.RandLinks + rahmen.width;
    model.RandOben = model.RandOben - rahmen.top;
    model.RandUnten = model.RandOben - rahmen.height;
    model.RasterRe = modKomplex::Raster(model.RandLinks, model.RandRechts);
    model.RasterIm = modKomplex::Raster(model.RandUnten, model.RandOben);
}
