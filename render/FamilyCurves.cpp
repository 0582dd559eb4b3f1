#include "FamilyCurves.h"

#include <cfloat>
#include <cmath>

namespace plot {

namespace {

FamilyCurve circleOf(const modKomplex& model, const Samples& samples, int k, int circles) {
    const double rho = family::circleRadius(model.Radius, k, circles);
    FamilyCurve curve{{family::Member::Kind::Circle, k}, {}, {}, {}, {}, 0};
    curve.x.resize(segments + 1);
    curve.y.resize(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        curve.x[i] = rho * samples.cosT[i] + model.ZentrumRe;
        curve.y[i] = rho * samples.sinT[i] + model.ZentrumIm;
    }
    return curve;
}

FamilyCurve rayOf(const modKomplex& model, int j, int rays) {
    const double phi = family::rayAngle(j, rays);
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    FamilyCurve curve{{family::Member::Kind::Ray, j}, {}, {}, {}, {}, 0};
    curve.x.resize(segments + 1);
    curve.y.resize(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const double along = model.Radius * i / segments;
        curve.x[i] = along * c + model.ZentrumRe;
        curve.y[i] = along * s + model.ZentrumIm;
    }
    return curve;
}

// Whether the canvas can take the coordinate in single precision.
bool placeable(double value) {
    return std::fabs(value) <= FLT_MAX;
}

void drawPolyline(Canvas& canvas, const Window& window, const std::vector<double>& re,
                  const std::vector<double>& im, std::size_t count, Farbe colour, int curveWidth) {
    const auto x = [&](std::size_t i) { return re[i] - window.left; };
    const auto y = [&](std::size_t i) { return window.top - im[i]; };
    for (std::size_t i = 1; i < count; ++i) {
        if (!placeable(x(i)) || !placeable(y(i)) || !placeable(x(i - 1)) || !placeable(y(i - 1))) {
            return;
        }
        canvas.wideLine(x(i - 1), y(i - 1), x(i), y(i), colour, curveWidth);
    }
}

} // namespace

Family sampleFamily(const modKomplex& model, const Samples& samples, family::Size size) {
    Family curves;
    for (const family::Member& member : family::members(size)) {
        FamilyCurve curve = member.kind == family::Member::Kind::Circle
                                ? circleOf(model, samples, member.index, size.circles)
                                : rayOf(model, member.index, size.rays);
        curve.re.resize(curve.x.size());
        curve.im.resize(curve.x.size());
        curve.finiteCount = model.Werte(curve.x.data(), curve.y.data(), curve.x.size(),
                                        curve.re.data(), curve.im.data());
        curves.push_back(std::move(curve));
    }
    return curves;
}

Farbe tint(Farbe colour) {
    Farbe mixed = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const Farbe part = (colour >> shift) & 0xFF;
        mixed |= ((part + 0xFF + 1) / 2) << shift;
    }
    return mixed;
}

void drawFamily(Canvas& canvas, const modKomplex& model, const Window& window, const Family& family,
                int curveWidth) {
    const Farbe circle = tint(model.FarbeUrbild);
    const Farbe image = tint(model.FarbeBild);
    for (const FamilyCurve& curve : family) {
        // The curve is drawn as far as its image, so that each piece shown
        // has its image beside it.
        drawPolyline(canvas, window, curve.x, curve.y, curve.finiteCount, circle, curveWidth);
        drawPolyline(canvas, window, curve.re, curve.im, curve.finiteCount, image, curveWidth);
    }
}

std::function<void()> familyLayer(Canvas& canvas, const modKomplex& model, const Window& window,
                                  const Family& family, int curveWidth) {
    if (family.empty()) {
        return {};
    }
    return [&canvas, &model, window, &family, curveWidth] {
        drawFamily(canvas, model, window, family, curveWidth);
    };
}

} // namespace plot
