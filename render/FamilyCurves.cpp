#include "FamilyCurves.h"

#include <cfloat>
#include <cmath>
#include <optional>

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

// A family curve and its image in the current scale, point by point.
struct Placed {
    double x;
    double y;
    double u;
    double v;
};

// Thousands of samples along a short curve fall a few to a pixel; a point
// is drawn once the curve or its image has moved a pixel across or up since
// the last one drawn, so that the lines pass within that pixel of every
// sample while far fewer segments are drawn.
void drawCurve(Canvas& canvas, const Window& window, const FamilyCurve& curve, QPointF pixel,
               Farbe curveColour, Farbe imageColour, int curveWidth, Curves curves) {
    const auto placed = [&](std::size_t i) {
        return Placed{curve.x[i] - window.left, window.top - curve.y[i], curve.re[i] - window.left,
                      window.top - curve.im[i]};
    };
    const auto fits = [](const Placed& p) {
        return placeable(p.x) && placeable(p.y) && placeable(p.u) && placeable(p.v);
    };
    const auto apart = [&](const Placed& a, const Placed& b) {
        return std::fabs(a.x - b.x) >= pixel.x() || std::fabs(a.y - b.y) >= pixel.y() ||
               std::fabs(a.u - b.u) >= pixel.x() || std::fabs(a.v - b.v) >= pixel.y();
    };
    std::vector<Placed> drawn;
    for (std::size_t i = 0; i < curve.finiteCount; ++i) {
        const Placed p = placed(i);
        if (!fits(p)) {
            break;
        }
        if (drawn.empty() || apart(drawn.back(), p)) {
            drawn.push_back(p);
        } else if (i + 1 == curve.finiteCount) {
            // The curve ends where it ends, however near its last point drawn.
            drawn.push_back(p);
        }
    }
    for (std::size_t i = 1; curves != Curves::Image && i < drawn.size(); ++i) {
        canvas.wideLine(drawn[i - 1].x, drawn[i - 1].y, drawn[i].x, drawn[i].y, curveColour,
                        curveWidth);
    }
    for (std::size_t i = 1; curves != Curves::Circle && i < drawn.size(); ++i) {
        canvas.wideLine(drawn[i - 1].u, drawn[i - 1].v, drawn[i].u, drawn[i].v, imageColour,
                        curveWidth);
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

const Family& familyOf(const modKomplex& model, const Samples& samples, family::Size size) {
    struct Sampled {
        std::vector<double> re;
        std::vector<double> im;
        double radius;
        double centreRe;
        double centreIm;
        family::Size size;
        bool operator==(const Sampled&) const = default;
    };
    thread_local std::optional<Sampled> of;
    thread_local Family family;
    Sampled now{model.KoeffRe, model.KoeffIm, model.Radius, model.ZentrumRe, model.ZentrumIm, size};
    if (!of || !(*of == now)) {
        family = sampleFamily(model, samples, size);
        of = std::move(now);
    }
    return family;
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
                int curveWidth, Curves curves) {
    const double units = canvas.unitsPerPixel();
    const QPointF scaled = canvas.fromDefaultUnits(QPointF(units, units));
    const QPointF pixel(std::fabs(scaled.x()), std::fabs(scaled.y()));
    const Farbe circle = tint(model.FarbeUrbild);
    const Farbe image = tint(model.FarbeBild);
    for (const FamilyCurve& curve : family) {
        drawCurve(canvas, window, curve, pixel, circle, image, curveWidth, curves);
    }
}

std::function<void()> familyLayer(Canvas& canvas, const modKomplex& model, const Window& window,
                                  const Family& family, int curveWidth, Curves curves) {
    if (family.empty()) {
        return {};
    }
    return [&canvas, &model, window, &family, curveWidth, curves] {
        drawFamily(canvas, model, window, family, curveWidth, curves);
    };
}

} // namespace plot
