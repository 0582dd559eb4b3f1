#include "CircleDrag.h"

#include "Decimals.h"

#include <algorithm>
#include <cmath>

namespace {

// The value on the decimal place below a pixel's size; unchanged where the
// pixel has no size.
double onPixel(double value, double pixel) {
    if (!(pixel > 0) || !std::isfinite(pixel)) {
        return value;
    }
    return toDecimalPlace(value, static_cast<int>(std::floor(std::log10(pixel))));
}

} // namespace

std::optional<CircleDrag::Kind> CircleDrag::kindFor(Qt::MouseButton button,
                                                    Qt::KeyboardModifiers modifiers) {
    if (button != Qt::LeftButton) {
        return std::nullopt;
    }
    if (modifiers == Qt::ShiftModifier) {
        return Move;
    }
    if (modifiers == Qt::ControlModifier) {
        return Radius;
    }
    return std::nullopt;
}

CircleDrag::CircleDrag(Kind kind, const modKomplex& model, float x, float y, double pixelRe,
                       double pixelIm)
    : m_kind(kind), m_startX(x), m_startY(y), m_centreRe(model.ZentrumRe),
      m_centreIm(model.ZentrumIm), m_pixelRe(pixelRe), m_pixelIm(pixelIm) {}

bool CircleDrag::follow(modKomplex& model, float x, float y) const {
    if (m_kind == Move) {
        // A plot unit is a unit of the plane; y grows downward. A pointer's
        // single-precision offset cannot carry a finite centre beyond the
        // number range.
        model.ZentrumRe = onPixel(m_centreRe + (double(x) - m_startX), m_pixelRe);
        model.ZentrumIm = onPixel(m_centreIm - (double(y) - m_startY), m_pixelIm);
        return true;
    }
    const double radius = onPixel(
        std::hypot(x + model.RandLinks - model.ZentrumRe, model.RandOben - y - model.ZentrumIm),
        std::min(m_pixelRe, m_pixelIm));
    if (!(radius > 0) || !std::isfinite(radius)) {
        return false;
    }
    model.Radius = radius;
    return true;
}
