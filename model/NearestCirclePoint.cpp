#include "NearestCirclePoint.h"

#include "modKomplex.h"

#include <cmath>

namespace {

// The circle is searched at these many angles, then the nearest of them is
// refined between its neighbours.
constexpr int coarse = 1000;
// Golden-section steps: more than enough to shrink one coarse step to the
// last digits of an angle.
constexpr int refinements = 60;

// The coarse angles' cosines and sines, the same for every circle.
struct Coarse {
    double cos[coarse];
    double sin[coarse];
    Coarse() {
        for (int i = 0; i < coarse; ++i) {
            const double t = (modKomplex::Pi() + modKomplex::Pi()) * i / coarse;
            cos[i] = std::cos(t);
            sin[i] = std::sin(t);
        }
    }
};

} // namespace

std::optional<NearestCirclePoint> nearestCirclePoint(const modKomplex& model, double re, double im,
                                                     double perRe, double perIm) {
    // In pixels, centred on the circle: an axis-parallel ellipse with the
    // half axes a and b, and the point (x, y).
    const double a = model.Radius * perRe;
    const double b = model.Radius * perIm;
    const double x = (re - model.ZentrumRe) * perRe;
    const double y = (im - model.ZentrumIm) * perIm;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(x) || !std::isfinite(y)) {
        return std::nullopt;
    }
    const auto squaredAt = [&](double c, double s) {
        const double dx = a * c - x;
        const double dy = b * s - y;
        return dx * dx + dy * dy;
    };
    const auto squared = [&](double t) { return squaredAt(std::cos(t), std::sin(t)); };
    static const Coarse angles;
    const double twoPi = modKomplex::Pi() + modKomplex::Pi();
    const double step = twoPi / coarse;
    int nearest = 0;
    double bestSquared = squaredAt(angles.cos[0], angles.sin[0]);
    for (int i = 1; i < coarse; ++i) {
        const double d = squaredAt(angles.cos[i], angles.sin[i]);
        if (d < bestSquared) {
            nearest = i;
            bestSquared = d;
        }
    }
    const double best = twoPi * nearest / coarse;
    // The distance has one minimum between the neighbours of the nearest
    // coarse angle, unless the point is about as far from several parts of
    // the curve, where any of them will do.
    const double golden = (std::sqrt(5.0) - 1) / 2;
    double low = best - step;
    double high = best + step;
    double inner = high - golden * (high - low);
    double outer = low + golden * (high - low);
    double innerSquared = squared(inner);
    double outerSquared = squared(outer);
    for (int i = 0; i < refinements; ++i) {
        if (innerSquared < outerSquared) {
            high = outer;
            outer = inner;
            outerSquared = innerSquared;
            inner = high - golden * (high - low);
            innerSquared = squared(inner);
        } else {
            low = inner;
            inner = outer;
            innerSquared = outerSquared;
            outer = low + golden * (high - low);
            outerSquared = squared(outer);
        }
    }
    double t = (low + high) / 2;
    double tSquared = squared(t);
    if (bestSquared < tSquared) {
        t = best;
        tSquared = bestSquared;
    }
    const double distance = std::sqrt(tSquared);
    if (!std::isfinite(distance)) {
        return std::nullopt;
    }
    // Angles in [0, 2*pi), like the circle's parameter.
    if (t < 0) {
        t += twoPi;
    } else if (t >= twoPi) {
        t -= twoPi;
    }
    return NearestCirclePoint{t, distance};
}
