/*
 * Turns a left-button drag on the plot into a new centre or radius. kindFor picks the kind of
 * drag, the constructor keeps where it began, and follow writes the circle for a pointer position
 * into the model, or refuses and leaves it unchanged.
 */
#include "CircleDrag.h"

#include "PlotArea.h"

#include <cmath>

std::optional<CircleDrag::Kind> CircleDrag::kindFor(int button, int shift) {
    if (button != PlotArea::LeftButton) {
        return std::nullopt;
    }
    switch (shift) {
    case 1:
        return Move;
    case 2:
        return Radius;
    default:
        return std::nullopt;
    }
}

CircleDrag::CircleDrag(Kind kind, const modKomplex& model, float x, float y)
    : m_kind(kind), m_startX(x), m_startY(y), m_centreRe(model.ZentrumRe),
      m_centreIm(model.ZentrumIm) {}

bool CircleDrag::follow(modKomplex& model, float x, float y) const {
    if (m_kind == Move) {
        // A plot unit is a unit of the plane; y grows downward.
        const double re = m_centreRe + (double(x) - m_startX);
        // Measured from the start, not from the last position, so calls do not add up: from centre
        // 1 and y = 3, a pointer at y = 1 gives 1 - (1 - 3) = 3.
        const double im = m_centreIm - (double(y) - m_startY);
        if (!std::isfinite(re) || !std::isfinite(im)) {
            return false;
        }
        model.ZentrumRe = re;
        model.ZentrumIm = im;
        return true;
    }
    const double radius =
        std::hypot(x + model.RandLinks - model.ZentrumRe, model.RandOben - y - model.ZentrumIm);
    // The negated comparison turns away NaN as well as zero.
    if (!(radius > 0) || !std::isfinite(radius)) {
        return false;
    }
    model.Radius = radius;
    return true;
}
