/*
 * Turns plot points and complex numbers into the texts shown for the pointer. A plot point becomes
 * a number through the model's left and top edges, the function is evaluated there, and both are
 * written by complexText; where the value is not finite, words take its place.
 */
#include "PointerText.h"

#include "Numbers.h"
#include "Poles.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The complex number at plot point (x, y).
struct Point {
    double re;
    double im;
};

// Plot y grows downwards, the imaginary part upwards. With RandLinks -2 and RandOben 2, the point
// (1, 0.5) is -1 + 1.5i.
Point pointAt(const modKomplex& model, float x, float y) {
    return {x + model.RandLinks, model.RandOben - y};
}

constexpr int rowDigits = 6;

} // namespace

QString complexText(double re, double im, int digits) {
    QString text = numbers::rounded(re, digits);
    // The sign is written apart from the number, so 1 and -2 give "1 - 2i". An imaginary part of 0
    // takes the other branch.
    if (im > 0) {
        text += " + " + numbers::rounded(im, digits);
    } else {
        // The magnitude: the negation is exact, as y - RandOben would be.
        text += " - " + numbers::rounded(-im, digits);
    }
    return text + "i";
}

QString computedComplexText(double re, double im, int digits) {
    // A part too small to matter beside the larger one is shown as 0. With 6 digits, 2 and 1e-9
    // give a limit of 2e-6, so the second part vanishes. The larger part itself stays, and if both
    // are 0 the limit is 0 and nothing changes.
    const double lastDigit = std::max(std::fabs(re), std::fabs(im)) * std::pow(10.0, -digits);
    const auto shown = [lastDigit](double part) {
        return std::fabs(part) < lastDigit ? 0.0 : part;
    };
    return complexText(shown(re), shown(im), digits);
}

QString pointerText(const modKomplex& model, float x, float y) {
    const Point z = pointAt(model, x, y);
    return complexText(z.re, z.im);
}

QString unboundedText(const modKomplex& model, double re, double im) {
    if (model.isQuotient()) {
        double qRe, qIm;
        // Only a denominator of exactly 0 counts as a pole; a point merely close to one whose
        // value leaves the number range is an overflow.
        if (denominatorOf(model).Werte(&re, &im, 1, &qRe, &qIm) == 1 && qRe == 0 && qIm == 0) {
            return QCoreApplication::translate("PointerText", "∞ (Polstelle)");
        }
    }
    return QCoreApplication::translate("PointerText", "Überlauf");
}

QString linkedPointText(const modKomplex& model, float x, float y) {
    const Point z = pointAt(model, x, y);
    return zPointText(model, z.re, z.im);
}

QString imagePointText(double re, double im) {
    return "w = " + complexText(re, im, rowDigits);
}

QString zPointText(const modKomplex& model, double zRe, double zIm) {
    QString text = "z = " + complexText(zRe, zIm, rowDigits);
    if (!model.hasFunction()) {
        return text;
    }
    double re, im;
    // Werte returns how many values are finite, here 1 or not; re and im are used only in the
    // first case.
    const bool finite = model.Werte(&zRe, &zIm, 1, &re, &im) == 1;
    return text + "    f(z) = " +
           (finite ? complexText(re, im, rowDigits) : unboundedText(model, zRe, zIm));
}
