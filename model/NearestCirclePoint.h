#pragma once

#include <optional>

class modKomplex;

// The angle t of the circle point Radius * (cos t + i sin t) + Zentrum
// nearest to re + i*im, and its distance, as the plot shows them: a unit of
// the real axis `perRe` long and one of the imaginary axis `perIm` long
// (pixels), so that with unequal scales it is the nearest point of the
// ellipse drawn. Nothing when the numbers leave the double range.
struct NearestCirclePoint {
    double t;
    double distance;
};

std::optional<NearestCirclePoint> nearestCirclePoint(const modKomplex& model, double re, double im,
                                                     double perRe, double perIm);
