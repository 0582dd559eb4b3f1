#include "PlotDrawing.h"

#include "CheckedArithmetic.h"
#include "Numbers.h"
#include "PhaseImage.h"
#include "Poles.h"
#include "Ticks.h"

#include <algorithm>
#include <cmath>

namespace plot {

Window markedWindow(const modKomplex& model, const Rahmen& rahmen) {
    // With RandLinks -2 and RandOben 2, a marking at left 1, top 0.5, 2 wide and 1 high gives -1
    // .. 1 by 0.5 .. 1.5.
    const double left = model.RandLinks + rahmen.left;
    const double top = model.RandOben - rahmen.top;
    return {left, left + rahmen.width, top - rahmen.height, top};
}

namespace {

// Marks the segments whose arc meets a pole's inclusion disc, widened by the
// rounding of the circle points themselves: two samples either side of a
// pole on the circle are finite, and a segment between them would be a line
// across the plane where the curve runs through infinity.
void breakAtPoles(const modKomplex& model, Samples& samples) {
    const double twoPi = modKomplex::Pi() + modKomplex::Pi();
    const double r = model.Radius;
    const auto breakAll = [&] { samples.broken.fill(true); };
    const ZeroSet& poles = polesOf(model);
    if (poles.state == ZeroSet::Failed) {
        // Nothing says where the poles are; the gaps at least stay.
        return;
    }
    for (const Zero& pole : poles.zeros) {
        const double dx = pole.re - model.ZentrumRe;
        const double dy = pole.im - model.ZentrumIm;
        const double distance = std::hypot(dx, dy);
        const double reach = breakingReach(model, pole);
        if (!std::isfinite(distance) || !std::isfinite(reach)) {
            breakAll();
            return;
        }
        if (std::fabs(distance - r) > reach) {
            continue;
        }
        // The angles of the circle points within `reach` of the pole, in
        // units of the radius so that no square leaves the number range.
        const double d = distance / r;
        const double e = reach / r;
        const double cosine = (d * d + 1 - e * e) / (2 * d);
        if (!(d > 0) || !(cosine > -1)) {
            breakAll();
            return;
        }
        const double half = std::acos(std::min(1.0, cosine)) + 1e-9;
        if (half >= modKomplex::Pi()) {
            breakAll();
            return;
        }
        double centre = std::atan2(dy, dx);
        centre = centre < 0 ? centre + twoPi : centre;
        const double step = twoPi / segments;
        // Segment i spans the angles (i - 1) * step .. i * step.
        const int first = int(std::ceil((centre - half) / step));
        const int last = int(std::floor((centre + half) / step)) + 1;
        for (int i = first; i <= last; ++i) {
            const int wrapped = ((i % segments) + segments) % segments;
            samples.broken[wrapped == 0 ? segments : wrapped] = true;
        }
    }
}

} // namespace

double angle(int i) {
    const double twoPi = modKomplex::Pi() + modKomplex::Pi();
    // Index 250 gives a quarter turn and 1000 the full one, closing the curve. The divisor has to
    // stay equal to segments.
    return twoPi * i / 1000.0;
}

void sample(const modKomplex& model, Samples& samples) {
    for (int i = 0; i <= segments; ++i) {
        const double t = angle(i);
        samples.cosT[i] = std::cos(t);
        samples.sinT[i] = std::sin(t);
    }
    samples.gaps = model.isQuotient();
    if (!samples.gaps) {
        samples.finiteCount = model.Bilder(samples.cosT.data(), samples.sinT.data(), segments + 1,
                                           samples.re.data(), samples.im.data());
        return;
    }
    model.BilderMitLuecken(samples.cosT.data(), samples.sinT.data(), segments + 1,
                           samples.re.data(), samples.im.data());
    samples.finiteCount = segments + 1;
    for (int i = 1; i <= segments; ++i) {
        samples.broken[i] = !std::isfinite(samples.re[i - 1]) || !std::isfinite(samples.re[i]);
    }
    breakAtPoles(model, samples);
}

void requireFinite(const Samples& samples, int i) {
    // With a count of 400, sample 399 passes and 400 throws.
    if (static_cast<std::size_t>(i) >= samples.finiteCount) {
        throw ArithmeticError(ArithmeticError::Overflow);
    }
}

void setScale(Canvas& canvas, const Window& window) {
    canvas.resetScale();
    canvas.userScale();
    // Finite edges can still lie too far apart: 1e308 less -1e308 exceeds the double range.
    canvas.setScaleHeight(checked::finite(window.top - window.bottom));
    canvas.setScaleWidth(checked::finite(window.right - window.left));
}

void drawPortrait(Canvas& canvas, const Window& window, const Portrait& portrait) {
    canvas.picture(0, 0, checked::finite(window.right - window.left),
                   checked::finite(window.top - window.bottom),
                   [&](QSize pixels) { return portrait(window, pixels); });
}

void draw(Canvas& canvas, const modKomplex& model, const Window& window, double stepRe,
          double stepIm, const Samples& samples, const std::function<void()>& overCurves,
          int curveWidth, const std::function<void()>& underCurves, Curves curves) {
    if (underCurves) {
        underCurves();
    }
    const double r = model.Radius;
    const double cx = model.ZentrumRe;
    const double cy = model.ZentrumIm;
    const double left = window.left;
    const double top = window.top;
    const bool circle = curves != Curves::Image;
    const bool image = curves != Curves::Circle;
    for (int i = 1; i <= segments; ++i) {
        if (circle) {
            canvas.wideLine(r * samples.cosT[i - 1] + cx - left, top - r * samples.sinT[i - 1] - cy,
                            r * samples.cosT[i] + cx - left, top - r * samples.sinT[i] - cy,
                            model.FarbeUrbild, curveWidth);
        }
        if (image && (!samples.gaps || !samples.broken[i])) {
            canvas.wideLine(samples.re[i - 1] - left, top - samples.im[i - 1], samples.re[i] - left,
                            top - samples.im[i], model.FarbeBild, curveWidth);
        }
    }
    if (overCurves) {
        overCurves();
    }

    if (window.bottom < 0 && window.top > 0) {
        const double h = checked::finite(window.top - window.bottom);
        canvas.line(0, top, window.right - left, top, model.FarbeKoordinaten);
        ticks::forEachTick(left, window.right, stepRe, [&](double u) {
            canvas.lineBy(u - left, top - h / 100, 0, h / 50, model.FarbeKoordinaten);
            canvas.print(numbers::printForm(ticks::labelValue(u, stepRe)));
        });
    }

    if (left < 0 && window.right > 0) {
        const double w = checked::finite(window.right - left);
        canvas.line(-left, 0, -left, top - window.bottom, model.FarbeKoordinaten);
        ticks::forEachTick(window.bottom, top, stepIm, [&](double v) {
            canvas.lineBy(-left - w / 100, top - v, w / 50, 0, model.FarbeKoordinaten);
            canvas.print(numbers::printForm(ticks::labelValue(v, stepIm)));
        });
    }
}

namespace {

// Each point inside the window, in the scale set for it.
template <typename Mark>
void forEachInWindow(const Window& window, const std::vector<Zero>& points, Mark mark) {
    for (const Zero& point : points) {
        if (point.re >= window.left && point.re <= window.right && point.im >= window.bottom &&
            point.im <= window.top) {
            mark(point.re - window.left, window.top - point.im);
        }
    }
}

// `pixels` pixels of the screen each way, in the current scale.
QPointF reachOf(Canvas& canvas, int pixels) {
    const double arm = pixels * canvas.unitsPerPixel();
    return canvas.fromDefaultUnits(QPointF(arm, arm));
}

} // namespace

void markZeros(Canvas& canvas, const modKomplex& model, const Window& window,
               const std::vector<Zero>& zeros) {
    // Three pixels either side of the centre pixel.
    const QPointF reach = reachOf(canvas, 3);
    forEachInWindow(window, zeros, [&](double x, double y) {
        // Diagonal, so that a zero on an axis or a tick still shows.
        canvas.line(x - reach.x(), y - reach.y(), x + reach.x(), y + reach.y(),
                    model.FarbeKoordinaten);
        canvas.line(x - reach.x(), y + reach.y(), x + reach.x(), y - reach.y(),
                    model.FarbeKoordinaten);
    });
}

void markPoles(Canvas& canvas, const modKomplex& model, const Window& window) {
    const ZeroSet& poles = polesOf(model);
    if (poles.state == ZeroSet::Failed) {
        return;
    }
    const QPointF reach = reachOf(canvas, 3);
    constexpr int sides = 16;
    const double step = (modKomplex::Pi() + modKomplex::Pi()) / sides;
    forEachInWindow(window, poles.zeros, [&](double x, double y) {
        for (int i = 0; i < sides; ++i) {
            canvas.line(x + reach.x() * std::cos(i * step), y + reach.y() * std::sin(i * step),
                        x + reach.x() * std::cos((i + 1) * step),
                        y + reach.y() * std::sin((i + 1) * step), model.FarbeKoordinaten);
        }
    });
}

void markCriticalPoints(Canvas& canvas, const modKomplex& model, const Window& window,
                        const std::vector<Zero>& points) {
    // A pixel wider than a cross, so that a multiple zero, which is a
    // critical point too, shows its cross inside the diamond.
    const QPointF reach = reachOf(canvas, 4);
    forEachInWindow(window, points, [&](double x, double y) {
        const QPointF corners[] = {
            {x - reach.x(), y}, {x, y - reach.y()}, {x + reach.x(), y}, {x, y + reach.y()}};
        for (int i = 0; i < 4; ++i) {
            const QPointF& from = corners[i];
            const QPointF& to = corners[(i + 1) % 4];
            canvas.line(from.x(), from.y(), to.x(), to.y(), model.FarbeKoordinaten);
        }
    });
}

namespace {

// Forty pixels of the screen across, six from the edges, as a page scales
// the zero crosses.
void drawColourWheel(Canvas& canvas) {
    const double pixel = canvas.unitsPerPixel();
    const double size = 40 * pixel;
    const double margin = 6 * pixel;
    const QPointF topLeft =
        canvas.fromDefaultUnits(QPointF(canvas.area().width() - margin - size, margin));
    const QPointF extent = canvas.fromDefaultUnits(QPointF(size, size));
    // The same for every redraw of a size: made once, not on every frame.
    canvas.picture(topLeft.x(), topLeft.y(), extent.x(), extent.y(), [](QSize pixels) {
        thread_local QImage wheel;
        if (wheel.size() != pixels) {
            wheel = colourWheel(pixels);
        }
        return wheel;
    });
}

// Puts the layer back however the strokes end, so a failed redraw leaves no
// halo behind for the next one.
class LayerScope {
public:
    LayerScope(Canvas& canvas, Canvas::Layer layer) : m_canvas(canvas) { m_canvas.setLayer(layer); }
    ~LayerScope() { m_canvas.setLayer(Canvas::Layer::Plain); }
    LayerScope(const LayerScope&) = delete;
    LayerScope& operator=(const LayerScope&) = delete;

private:
    Canvas& m_canvas;
};

} // namespace

void drawLayers(Canvas& canvas, const modKomplex& model, const Window& window, double stepRe,
                double stepIm, const Samples& samples, const Portrait& portrait,
                const std::function<void()>& overCurves, const std::vector<Zero>* zeros,
                int curveWidth, const std::vector<Zero>* criticalPoints,
                const std::function<void()>& underCurves, Curves curves) {
    const auto strokes = [&] {
        draw(canvas, model, window, stepRe, stepIm, samples, overCurves, curveWidth, underCurves,
             curves);
        // Zeros, poles and critical points are points of the z-plane; the
        // w-plane marks the point its curve winds around.
        if (curves == Curves::Image) {
            markZeros(canvas, model, window, {Zero{0, 0, 0}});
            return;
        }
        if (zeros) {
            markZeros(canvas, model, window, *zeros);
            markPoles(canvas, model, window);
        }
        if (criticalPoints) {
            markCriticalPoints(canvas, model, window, *criticalPoints);
        }
    };
    if (!portrait) {
        strokes();
        return;
    }
    drawPortrait(canvas, window, portrait);
    drawColourWheel(canvas);
    // All halos before any stroke: a halo drawn later would cut through the
    // strokes it crosses.
    {
        const LayerScope halos(canvas, Canvas::Layer::Halo);
        strokes();
    }
    const LayerScope outlined(canvas, Canvas::Layer::Outlined);
    strokes();
}

} // namespace plot
