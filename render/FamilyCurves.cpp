#include "FamilyCurves.h"

#include "Poles.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

namespace plot {

namespace {

FamilyCurve circleOf(const modKomplex& model, const Samples& samples, int k, int circles) {
    const double rho = family::circleRadius(model.Radius, k, circles);
    FamilyCurve curve{{family::Member::Kind::Circle, k}, {}, {}, {}, {}, 0, {}};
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
    FamilyCurve curve{{family::Member::Kind::Ray, j}, {}, {}, {}, {}, 0, {}};
    curve.x.resize(segments + 1);
    curve.y.resize(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const double along = model.Radius * i / segments;
        curve.x[i] = along * c + model.ZentrumRe;
        curve.y[i] = along * s + model.ZentrumIm;
    }
    return curve;
}

// f at every point of a quotient's curve, a pole or a point whose value
// overflows a gap (NaN), never an error.
void imagesWithGaps(const modKomplex& model, FamilyCurve& curve) {
    const std::size_t count = curve.x.size();
    // Werte stops at the first gap. After one the points are taken one at a
    // time, twice as many after each call without a gap, so that a curve of
    // many gaps is not evaluated over and over.
    std::size_t run = count;
    for (std::size_t at = 0; at < count;) {
        const std::size_t n = std::min(run, count - at);
        const std::size_t finite =
            model.Werte(&curve.x[at], &curve.y[at], n, &curve.re[at], &curve.im[at]);
        at += finite;
        if (finite < n) {
            curve.re[at] = std::numeric_limits<double>::quiet_NaN();
            curve.im[at] = std::numeric_limits<double>::quiet_NaN();
            ++at;
            run = 1;
        } else {
            run = std::min(count, 2 * run);
        }
    }
}

// Breaks a quotient's curve at its gaps and wherever a piece passes within a
// pole's inclusion disc, widened by the rounding of the points themselves as
// on the image curve: two finite images either side of a pole would be
// joined across the plane. A circle's arc bulges beyond its chord by `bulge`.
void breakAtPoles(const modKomplex& model, FamilyCurve& curve, double bulge) {
    const std::size_t count = curve.x.size();
    curve.broken.assign(count, false);
    for (std::size_t i = 1; i < count; ++i) {
        curve.broken[i] = !std::isfinite(curve.re[i - 1]) || !std::isfinite(curve.re[i]);
    }
    const ZeroSet& poles = polesOf(model);
    if (poles.state == ZeroSet::Failed) {
        // Nothing says where the poles are; the gaps at least stay.
        return;
    }
    for (const Zero& pole : poles.zeros) {
        family::breakNear({curve.x.data(), curve.y.data(), count}, bulge, pole.re, pole.im,
                          breakingReach(model, pole), curve.broken);
    }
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
    const bool gaps = !curve.broken.empty();
    const auto placed = [&](std::size_t i) {
        return Placed{curve.x[i] - window.left, window.top - curve.y[i], curve.re[i] - window.left,
                      window.top - curve.im[i]};
    };
    const auto apart = [&](const Placed& a, const Placed& b) {
        return std::fabs(a.x - b.x) >= pixel.x() || std::fabs(a.y - b.y) >= pixel.y() ||
               std::fabs(a.u - b.u) >= pixel.x() || std::fabs(a.v - b.v) >= pixel.y();
    };
    // A point drawn, and whether the image is drawn to it from the one before.
    struct Kept {
        Placed at;
        bool joined;
    };
    std::vector<Kept> drawn;
    std::size_t lastKept = 0;
    bool imageBefore = false;
    for (std::size_t i = 0; i < curve.finiteCount; ++i) {
        const Placed p = placed(i);
        // Tested all at once: these hold for nearly every point.
        const bool image = placeable(p.u) & placeable(p.v);
        if (!(placeable(p.x) & placeable(p.y) & (gaps | image))) {
            break;
        }
        const bool joined = image & imageBefore & !(gaps && curve.broken[i]);
        imageBefore = image;
        if (drawn.empty()) {
            drawn.push_back({p, false});
            lastKept = i;
        } else if (!joined) {
            // The image runs up to its last point before the gap and starts
            // again at the first after it.
            if (lastKept + 1 < i) {
                drawn.push_back({placed(i - 1), true});
            }
            drawn.push_back({p, false});
            lastKept = i;
        } else if (apart(drawn.back().at, p) || i + 1 == curve.finiteCount) {
            // The curve ends where it ends, however near its last point drawn.
            drawn.push_back({p, true});
            lastKept = i;
        }
    }
    for (std::size_t i = 1; curves != Curves::Image && i < drawn.size(); ++i) {
        canvas.wideLine(drawn[i - 1].at.x, drawn[i - 1].at.y, drawn[i].at.x, drawn[i].at.y,
                        curveColour, curveWidth);
    }
    for (std::size_t i = 1; curves != Curves::Circle && i < drawn.size(); ++i) {
        if (drawn[i].joined) {
            canvas.wideLine(drawn[i - 1].at.u, drawn[i - 1].at.v, drawn[i].at.u, drawn[i].at.v,
                            imageColour, curveWidth);
        }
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
        if (model.isQuotient()) {
            imagesWithGaps(model, curve);
            curve.finiteCount = curve.x.size();
            const double pi = modKomplex::Pi();
            const double bulge =
                member.kind == family::Member::Kind::Circle
                    ? family::circleRadius(model.Radius, member.index, size.circles) *
                          (1 - std::cos(pi / segments))
                    : 0;
            breakAtPoles(model, curve, bulge);
        } else {
            curve.finiteCount = model.Werte(curve.x.data(), curve.y.data(), curve.x.size(),
                                            curve.re.data(), curve.im.data());
        }
        curves.push_back(std::move(curve));
    }
    return curves;
}

const Family& familyOf(const modKomplex& model, const Samples& samples, family::Size size) {
    struct Sampled {
        std::vector<double> re;
        std::vector<double> im;
        std::vector<double> denominatorRe;
        std::vector<double> denominatorIm;
        double radius;
        double centreRe;
        double centreIm;
        family::Size size;
        bool operator==(const Sampled&) const = default;
    };
    thread_local std::optional<Sampled> of;
    thread_local Family family;
    Sampled now{model.KoeffRe, model.KoeffIm,   model.NennerRe,  model.NennerIm,
                model.Radius,  model.ZentrumRe, model.ZentrumIm, size};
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
