#include "Zeichnen.h"

#include "CheckedArithmetic.h"
#include "DirectionMarks.h"
#include "FamilyCurves.h"
#include "PlotDrawing.h"
#include "TwoPlanes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The largest |f| that the fit of a quotient takes: 100 times the median
// over the circle. Near a pole |f| grows without bound and would make the
// view as wide as the number range.
double fittedLimit(const plot::Samples& samples) {
    std::array<double, plot::segments + 1> moduli;
    for (int i = 0; i <= plot::segments; ++i) {
        const double m = std::hypot(samples.re[i], samples.im[i]);
        moduli[i] = std::isfinite(m) ? m : std::numeric_limits<double>::infinity();
    }
    auto middle = moduli.begin() + plot::segments / 2;
    std::nth_element(moduli.begin(), middle, moduli.end());
    return 100 * *middle;
}

bool fitted(double re, double im, double limit) {
    const double m = std::hypot(re, im);
    return std::isfinite(m) && m <= limit;
}

// The circle's bounding square widened to every image sample, then to the
// finite images of the family (of a quotient, those within fittedLimit),
// with the steps derived from it. Edges that leave the double range are
// refused, never kept.
plane::View fittedView(const modKomplex& model, const plot::Samples& samples,
                       const plot::Family& family) {
    const double limit = samples.gaps ? fittedLimit(samples) : 0;
    plot::Window w{checked::finite(model.ZentrumRe - model.Radius),
                   checked::finite(model.Radius + model.ZentrumRe),
                   checked::finite(model.ZentrumIm - model.Radius),
                   checked::finite(model.ZentrumIm + model.Radius)};
    double stepRe = 0;
    double stepIm = 0;
    bool stepped = false;
    const auto widen = [&](double re, double im) {
        bool widened = false;
        if (re > w.right) {
            w.right = re;
            widened = true;
        }
        if (re < w.left) {
            w.left = re;
            widened = true;
        }
        if (im > w.top) {
            w.top = im;
            widened = true;
        }
        if (im < w.bottom) {
            w.bottom = im;
            widened = true;
        }
        // The step is a function of the edges alone, so it only needs
        // recomputing where they moved, and for the first point taken.
        if (widened || !stepped) {
            stepRe = modKomplex::Raster(w.left, w.right);
            stepIm = modKomplex::Raster(w.bottom, w.top);
            stepped = true;
        }
    };
    for (int i = 0; i <= plot::segments; ++i) {
        plot::requireFinite(samples, i);
        if (!samples.gaps || fitted(samples.re[i], samples.im[i], limit)) {
            widen(samples.re[i], samples.im[i]);
        }
    }
    // Where most of the image curve is gaps its median bounds nothing, and
    // the family, not held in bounds by the image curve as a polynomial's is,
    // would take the view past the number range: it then adds nothing.
    const double familyLimit = std::isfinite(limit) ? limit : -1;
    for (const plot::FamilyCurve& curve : family) {
        for (std::size_t i = 0; i < curve.finiteCount; ++i) {
            if (!samples.gaps || fitted(curve.re[i], curve.im[i], familyLimit)) {
                widen(curve.re[i], curve.im[i]);
            }
        }
    }
    if (!stepped) {
        stepRe = modKomplex::Raster(w.left, w.right);
        stepIm = modKomplex::Raster(w.bottom, w.top);
    }
    return {w, stepRe, stepIm};
}

// Undoes what a failed redraw drew and set; the picture shown stays.
class Frame {
public:
    explicit Frame(Canvas& canvas) : m_canvas(canvas) { m_canvas.beginFrame(); }
    ~Frame() {
        if (!m_committed) {
            m_canvas.discardFrame();
        }
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    void commit() {
        m_canvas.commitFrame();
        m_committed = true;
    }

private:
    Canvas& m_canvas;
    bool m_committed = false;
};

} // namespace

plane::View fittedView(const modKomplex& model) {
    plot::Samples samples;
    plot::sample(model, samples);
    return fittedView(model, samples, plot::Family());
}

void Zeichnen(modKomplex& model, Canvas& canvas, bool fit, const ZeichnenExtras& extras) {
    if (!model.hasFunction()) {
        return;
    }
    plot::Samples samples;
    plot::sample(model, samples);
    const plot::Family noFamily;
    const plot::Family& family =
        extras.family ? plot::familyOf(model, samples, *extras.family) : noFamily;
    plane::View view = fit ? fittedView(model, samples, family) : model.view();
    plot::requireFinite(samples, plot::segments);
    const QSizeF area = canvas.area();
    const QSizeF plotArea = extras.circlePlane ? planes::wHalf(area).size() : area;
    if (extras.shape) {
        view = extras.shape(view, plotArea.width(), plotArea.height());
    }
    const std::optional<plane::View> circleView =
        extras.circlePlane
            ? std::optional(extras.circlePlane(model, plotArea.width(), plotArea.height()))
            : std::nullopt;

    Frame frame(canvas);
    canvas.setBackColor(model.FarbeHintergrund);
    canvas.clear();
    const plot::Window& window = view.window;
    // One plane onto `target`, which its window fills.
    const auto drawPlane = [&](Canvas& target, const plane::View& shown, plot::Curves curves) {
        const plot::Window& shownWindow = shown.window;
        plot::setScale(target, shownWindow);
        const std::function<void()> direction =
            plot::directionLayer(extras.direction, target, model, shownWindow, samples, curves);
        std::function<void()> overCurves = direction;
        if (extras.walked) {
            overCurves = [&] {
                if (direction) {
                    direction();
                }
                plot::markWalkedPoint(target, model, shownWindow, *extras.walked, curves);
            };
        }
        const bool images = curves == plot::Curves::Image;
        plot::drawLayers(
            target, model, shownWindow, shown.stepRe, shown.stepIm, samples,
            images && extras.portrait ? planes::wheelPortrait() : extras.portrait, overCurves,
            extras.zeros, extras.curveWidth, extras.criticalPoints,
            plot::familyLayer(target, model, shownWindow, family, extras.curveWidth, curves),
            curves);
    };
    if (window.right > window.left && window.top > window.bottom) {
        if (circleView) {
            planes::drawTwoPlanes(canvas, *circleView, view, model.FarbeKoordinaten, drawPlane);
        } else {
            drawPlane(canvas, view, plot::Curves::Both);
        }
    } else {
        // An empty view window has no scale; the cleared area is all there is.
        canvas.resetScale();
    }
    frame.commit();
    if (fit || extras.shape) {
        model.setView(window.left, window.right, window.bottom, window.top, view.stepRe,
                      view.stepIm);
    }
    if (extras.drawn) {
        extras.drawn(samples);
    }
}
