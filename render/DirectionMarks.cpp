#include "DirectionMarks.h"

#include "ArithmeticError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plot {

namespace {

constexpr double dotRadius = 2.5;
// Larger than the start dots, so that a walked point is not taken for one.
constexpr double walkedRadius = 4.5;
constexpr double arrowLength = 8;
constexpr double arrowHalfWidth = 3;
// The target has lines only: a filled shape is drawn row by row, this many
// pixels apart. Rows never leave a gap between them on a screen of up to four
// device pixels to one of ours, nor under a printer's pen; slanted lines
// would.
constexpr double hatch = 0.25;
constexpr int arrowSamples[] = {segments / 8, 3 * segments / 8, 5 * segments / 8, 7 * segments / 8};

// Draws in pixels about points of the plot, in one colour.
class Marker {
public:
    Marker(Canvas& canvas, Farbe color) : m_canvas(canvas), m_color(color) {
        const double pixel = canvas.unitsPerPixel();
        m_perPixel = canvas.fromDefaultUnits(QPointF(pixel, pixel));
    }

    // A pixel offset as a length in the plot's scale.
    QPointF scaled(QPointF pixels) const {
        return {pixels.x() * m_perPixel.x(), pixels.y() * m_perPixel.y()};
    }
    // A plot length in pixels.
    QPointF inPixels(QPointF units) const {
        return {units.x() / m_perPixel.x(), units.y() / m_perPixel.y()};
    }

    void line(QPointF at, QPointF from, QPointF to) {
        const QPointF a = at + scaled(from);
        const QPointF b = at + scaled(to);
        m_canvas.line(a.x(), a.y(), b.x(), b.y(), m_color);
    }

    void dot(QPointF at, double radius = dotRadius) {
        for (double dy = -radius; dy <= radius; dy += hatch) {
            const double half = std::sqrt(std::max(0.0, radius * radius - dy * dy));
            line(at, {-half, dy}, {half, dy});
        }
    }

    // An arrowhead centred on `at`, its tip towards `ahead`, a point of the
    // plot a little further along the curve than `behind`.
    void arrowhead(QPointF at, QPointF behind, QPointF ahead) {
        const QPointF along = inPixels(ahead - behind);
        const double length = std::hypot(along.x(), along.y());
        // A curve that stands still there has no direction to show.
        if (!(length > 0) || !std::isfinite(length)) {
            return;
        }
        const QPointF d = along / length;
        const QPointF across(-d.y(), d.x());
        const QPointF tip = d * (arrowLength / 2);
        const QPointF base = -tip;
        triangle(at, tip, base + across * arrowHalfWidth, base - across * arrowHalfWidth);
    }

private:
    // Corners in pixels about `at`.
    void triangle(QPointF at, QPointF a, QPointF b, QPointF c) {
        const double top = std::min({a.y(), b.y(), c.y()});
        const double bottom = std::max({a.y(), b.y(), c.y()});
        const QPointF edges[][2] = {{a, b}, {b, c}, {c, a}};
        for (double y = top; y <= bottom; y += hatch) {
            double low = std::numeric_limits<double>::infinity();
            double high = -low;
            for (const auto& [p, q] : edges) {
                if ((y < p.y() && y < q.y()) || (y > p.y() && y > q.y())) {
                    continue;
                }
                if (p.y() == q.y()) {
                    low = std::min({low, p.x(), q.x()});
                    high = std::max({high, p.x(), q.x()});
                    continue;
                }
                const double x = p.x() + (y - p.y()) * (q.x() - p.x()) / (q.y() - p.y());
                low = std::min(low, x);
                high = std::max(high, x);
            }
            if (low <= high) {
                line(at, {low, y}, {high, y});
            }
        }
    }

    Canvas& m_canvas;
    Farbe m_color;
    QPointF m_perPixel;
};

// The dot and the arrowheads of one curve, given as its point i in the plot,
// where `drawn` says that segment i, from point i - 1 to point i, is drawn.
// A curve broken at a pole has no start there and no direction across it.
template <typename Point, typename Drawn>
void markCurve(Canvas& canvas, Farbe color, Point point, Drawn drawn) {
    Marker marker(canvas, color);
    const QPointF start = point(0);
    if (std::isfinite(start.x()) && std::isfinite(start.y())) {
        marker.dot(start);
    }
    for (int i : arrowSamples) {
        if (drawn(i) && drawn(i + 1)) {
            marker.arrowhead(point(i), point(i - 1), point(i + 1));
        }
    }
}

} // namespace

void markDirection(Canvas& canvas, const modKomplex& model, const Window& window,
                   const Samples& samples, Curves curves) {
    const double r = model.Radius;
    const double cx = model.ZentrumRe;
    const double cy = model.ZentrumIm;
    const double left = window.left;
    const double top = window.top;
    // Formed as the curves' own segments are, so the marks sit on them.
    if (curves != Curves::Image) {
        markCurve(
            canvas, model.FarbeUrbild,
            [&](int i) {
                return QPointF(r * samples.cosT[i] + cx - left, top - r * samples.sinT[i] - cy);
            },
            [](int) { return true; });
    }
    if (curves != Curves::Circle) {
        markCurve(
            canvas, model.FarbeBild,
            [&](int i) { return QPointF(samples.re[i] - left, top - samples.im[i]); },
            [&](int i) { return !samples.gaps || !samples.broken[i]; });
    }
}

void markWalkedPoint(Canvas& canvas, const modKomplex& model, const Window& window, double t,
                     Curves curves) {
    const double angle = (modKomplex::Pi() + modKomplex::Pi()) * t;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    double re = 0;
    double im = 0;
    // A quotient's image at a pole is a gap, as in its curve.
    const bool finite = model.Bilder(&c, &s, 1, &re, &im) == 1;
    if (!finite && !model.isQuotient()) {
        throw ArithmeticError(ArithmeticError::Overflow);
    }
    if (curves != Curves::Image) {
        Marker(canvas, model.FarbeUrbild)
            .dot(QPointF(model.Radius * c + model.ZentrumRe - window.left,
                         window.top - model.Radius * s - model.ZentrumIm),
                 walkedRadius);
    }
    if (finite && curves != Curves::Circle) {
        Marker(canvas, model.FarbeBild)
            .dot(QPointF(re - window.left, window.top - im), walkedRadius);
    }
}

std::function<void()> directionLayer(bool shown, Canvas& canvas, const modKomplex& model,
                                     const Window& window, const Samples& samples, Curves curves) {
    if (!shown) {
        return {};
    }
    return [&canvas, &model, &window, &samples, curves] {
        markDirection(canvas, model, window, samples, curves);
    };
}

} // namespace plot
