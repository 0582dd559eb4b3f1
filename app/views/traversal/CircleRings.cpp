/*
 * Computes where a circle point and its image lie in the plot, measured from the window's left and
 * top edges with y running down.
 */
#include "CircleRings.h"

#include "TwoPlanes.h"

#include <cmath>

std::optional<PointRings> circlePointRings(const modKomplex& m, double t,
                                           const std::optional<plane::Window>& circlePlane) {
    const double c = std::cos(t);
    const double s = std::sin(t);
    double re, im;
    if (m.Bilder(&c, &s, 1, &re, &im) != 1) {
        return std::nullopt;
    }
    // With RandLinks -2, RandOben 2, centre 0 and radius 1, t = 0 gives z = 1 and the plot point
    // (3, 2).
    const QPointF z =
        circlePlane ? planes::plotPointOfZ(*circlePlane, m.window(), m.Radius * c + m.ZentrumRe,
                                           m.Radius * s + m.ZentrumIm)
                    : QPointF(m.Radius * c + m.ZentrumRe - m.RandLinks,
                              m.RandOben - m.Radius * s - m.ZentrumIm);
    const QPointF image(re - m.RandLinks, m.RandOben - im);
    return PointRings{z, m.FarbeUrbild, image, m.FarbeBild, m.FarbeKoordinaten};
}
