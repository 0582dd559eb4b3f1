#pragma once

#include <optional>
#include <span>

class modKomplex;

// How often the image curve f(circle) winds around 0, from the values the
// redraw computed: re[k] + i*im[k] = f at the circle point with cosine cosT[k]
// and sine sinT[k] of the angle (2*pi*k)/n, k = 0 .. n, evaluated as
// modKomplex::Bilder does. Hand them over only when Bilder computed every
// one of them (its count covers them all): values it never wrote cannot be
// told from real ones. Where the samples alone cannot settle a piece of the
// curve, f is evaluated at angles in between. Where even that does not
// settle it, f is taken again around the circle's centre (see
// CentredPolynomial), which decides circles far from 0 against their size
// and circles around zeros whose expanded coefficients cancel there.
//
// The result is the winding number of the exact f on the exact circle, not
// of the drawn polygon; it is empty when that cannot be certified: the curve
// passes through 0 or so near it that neither the samples nor the bounded
// refinement decide on which side it goes, a value is not finite, or there
// is no polynomial.
std::optional<int> windingNumber(const modKomplex& model, std::span<const double> cosT,
                                 std::span<const double> sinT, std::span<const double> re,
                                 std::span<const double> im);

// The change of the argument of f along the circle from z(0) = Zentrum +
// Radius to z(t) = Zentrum + Radius * e^(2*pi*i*t), 0 <= t <= 1, in whole
// turns (2*pi), from the same samples and certified in the same way; at
// t = 1 it is the winding number. Empty where that cannot be certified.
std::optional<double> turnsUpTo(const modKomplex& model, std::span<const double> cosT,
                                std::span<const double> sinT, std::span<const double> re,
                                std::span<const double> im, double t);
