#pragma once

#include "modKomplex.h"

#include <QString>

// A complex number as the pointer's tooltip writes it, parts of at most
// `digits` significant digits: never with a doubled sign, and " - " with the
// magnitude on and below the real axis.
QString complexText(double re, double im, int digits = 15);

// The same for a number computed along the circle, whose parts carry the
// noise of its sine and cosine (the cosine of a quarter turn is 6E-17, not
// 0): a part below the last digit that the larger part shows reads as 0.
QString computedComplexText(double re, double im, int digits);

// The complex number at plot point (x, y), as the pointer's tooltip shows it.
QString pointerText(const modKomplex& model, float x, float y);

// What an image beyond the number range is called: "∞ (Polstelle)" where
// the point z is a pole of the quotient, q(z) = 0 as the doubles compute it;
// else "Überlauf".
QString unboundedText(const modKomplex& model, double re, double im);

// The number at plot point (x, y) and its image, "z = ...    f(z) = ...",
// once there is a polynomial; "Überlauf" for an image beyond the number
// range. Read at a glance in the status bar, its parts have at most 6
// significant digits; the tooltip has the exact number.
QString linkedPointText(const modKomplex& model, float x, float y);
// The same for the point re + i*im of the z-plane.
QString zPointText(const modKomplex& model, double re, double im);
// A point of the w-plane, "w = ...", as the pointer row gives it.
QString imagePointText(double re, double im);
