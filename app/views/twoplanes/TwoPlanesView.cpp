/*
 * Splits the plot into a z-plane left of plot x = 0 and a w-plane right of it, and links the
 * pointer in one to its partner in the other. Redraws get the z-plane's view from addTo, while
 * pointer moves compute the same window again through shownCirclePlane, so both must use the same
 * model and size. During a drag of the circle m_held replaces that computed view in both paths.
 * The curve samples are taken at the first pointer move that needs them and dropped after each
 * drawing.
 */
#include "TwoPlanesView.h"

#include "ArithmeticError.h"
#include "CommandGuard.h"
#include "Document.h"
#include "EqualScaleView.h"
#include "PlotArea.h"
#include "PlotEvents.h"
#include "PointerText.h"
#include "RememberedView.h"
#include "TwoPlanes.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>

#include <cmath>

namespace {

// How near, in pixels, the pointer must come to the image curve for its
// rings, as near as to the circle in one plane.
constexpr double reach = 5;

// The borders count as inside.
bool holds(const plane::Window& w, double re, double im) {
    return re >= w.left && re <= w.right && im >= w.bottom && im <= w.top;
}

} // namespace

decltype(ZeichnenExtras::circlePlane) circlePlaneOf(const Document& document) {
    // Whether the scale is equal is read now and stays fixed in the returned function; model and
    // size are supplied at the call.
    return [equal = document.isShown(EqualScaleView::key)](const modKomplex& model, double width,
                                                           double height) {
        return planes::circleView(model, equal, width, height);
    };
}

TwoPlanesView::TwoPlanesView(const WindowParts& parts) : QObject(&parts.window), m_parts(parts) {
    m_parts.picGraph.installEventFilter(this);
    connect(&m_parts.events, &PlotEvents::pointerMoved, this,
            [this](float x, float y) { pointerMoved(x, y); });
    connect(&m_parts.events, &PlotEvents::circleHeld, this, [this](bool held) {
        // Emptied first, so that circlePlaneOf failing below leaves no view of an earlier drag;
        // circlePlane then falls back to the computed one.
        m_held.reset();
        if (!held) {
            // Fitted to the circle where the drag left it.
            m_parts.guard.run({}, [&] { m_parts.document.redrawLater(); });
            return;
        }
        const QSizeF half = planes::zHalf(m_parts.picGraph.area()).size();
        try {
            m_held = circlePlaneOf(m_parts.document)(m_parts.document.model(), half.width(),
                                                     half.height());
        } catch (const ArithmeticError&) {
        }
    });
}

std::optional<plane::Window> TwoPlanesView::circlePlane() const {
    const std::optional<plane::Window> shown = shownCirclePlane(m_parts.document, m_parts.picGraph);
    // A held view counts only while two planes are actually shown.
    return shown && m_held ? m_held->window : shown;
}

void TwoPlanesView::addItems(const Menus& menus) {
    m_item = addRememberedView(menus.ansicht, m_parts.document, key, tr("&Zwei Ebenen"));
    connect(m_item, &QAction::toggled, this, [this] {
        // Cleared here as well, because addTo touches the rings only while the view is on and
        // would leave them standing after it is switched off.
        m_parts.picGraph.setRings(std::nullopt);
        m_parts.guard.run({}, [&] { m_parts.document.redrawLater(); });
    });
}

bool TwoPlanesView::isOn() const {
    return m_item->isChecked();
}

std::optional<plane::Window> shownCirclePlane(const Document& document, const PlotArea& picGraph) {
    // A user scale that starts below 0 is the sign that the picture on display has a z-plane,
    // whatever the menu item says before the next redraw.
    if (!document.isShown(TwoPlanesView::key) || !picGraph.isUserScale() ||
        !(picGraph.scaleLeft() < 0)) {
        return std::nullopt;
    }
    // As the redraw made it, from the same model on a plot of the same size.
    const QSizeF half = planes::zHalf(picGraph.area()).size();
    try {
        return circlePlaneOf(document)(document.model(), half.width(), half.height()).window;
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

void TwoPlanesView::addTo(ZeichnenExtras& extras, bool) {
    if (isOn()) {
        // The held view ignores the model it is given, so the z-plane stands still while the
        // circle moves in it. It is copied, so m_held may be reset before the function is called.
        extras.circlePlane =
            m_held ? [held = *m_held](const modKomplex&, double, double) { return held; }
                   : circlePlaneOf(m_parts.document);
        // They would mark other points in the new scale.
        m_parts.picGraph.setRings(std::nullopt);
    }
}

void TwoPlanesView::drawn() {
    // The model may have changed with the new picture, so the old samples must not answer for it.
    m_samples.reset();
}

void TwoPlanesView::addTo(DruckenExtras& extras) {
    extras.twoPlanes = isOn();
}

void TwoPlanesView::addTools(std::vector<PlotTool*>& tools) {
    // After the circle's drags, which take theirs in the z-plane, before the
    // marking.
    tools.push_back(this);
}

bool TwoPlanesView::press(Qt::MouseButton, QPointF at, Qt::KeyboardModifiers) {
    return at.x() < 0 && shownCirclePlane(m_parts.document, m_parts.picGraph);
}

bool TwoPlanesView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_parts.picGraph && event->type() == QEvent::Leave && isOn()) {
        m_parts.picGraph.setRings(std::nullopt);
    }
    return QObject::eventFilter(watched, event);
}

void TwoPlanesView::pointerMoved(float x, float y) {
    const modKomplex& m = m_parts.document.model();
    PlotArea& picGraph = m_parts.picGraph;
    const std::optional<plane::Window> z = circlePlane();
    // Returns without clearing the rings, which TraversalView may have set in a single plane.
    if (!z || !m.hasFunction()) {
        return;
    }
    const plane::Window w = m.window();
    std::optional<PointRings> rings;
    if (x < 0) {
        const QPointF at = planes::zPointAt(*z, w, QPointF(x, y));
        const double re = at.x();
        const double im = at.y();
        picGraph.setPointerText(complexText(re, im));
        emit m_parts.events.pointerNumbers(zPointText(m, re, im));
        double fRe = 0;
        double fIm = 0;
        // Rings appear only if f has a value here and that value lies within the w-plane's window;
        // otherwise the empty rings replace the old ones.
        if (m.Werte(&re, &im, 1, &fRe, &fIm) == 1 && holds(w, fRe, fIm)) {
            rings = PointRings{QPointF(x, y), m.FarbeUrbild, QPointF(fRe - w.left, w.top - fIm),
                               m.FarbeBild, m.FarbeKoordinaten};
        }
    } else {
        emit m_parts.events.pointerNumbers(imagePointText(x + w.left, w.top - y));
        rings = imageCurveRings(*z, x, y);
    }
    picGraph.setRings(rings);
}

std::optional<PointRings> TwoPlanesView::imageCurveRings(const plane::Window& z, float x, float y) {
    const modKomplex& m = m_parts.document.model();
    const PlotArea& picGraph = m_parts.picGraph;
    if (!m_samples) {
        m_samples = std::make_unique<plot::Samples>();
        plot::sample(m, *m_samples);
    }
    const plot::Samples& samples = *m_samples;
    const double pixel = picGraph.unitsPerPixel();
    const QPointF perPixel = picGraph.lengthFromDefaultUnits(QPointF(pixel, pixel));
    const double u = x + m.RandLinks;
    const double v = m.RandOben - y;
    std::optional<int> nearest;
    double nearestDistance = reach;
    // Only the first finiteCount samples are searched. Distances are in pixels: at 0.01 units per
    // pixel, a sample 0.03 to the right and 0.04 above is hypot(3, 4) = 5 away and still within
    // reach. Of equally near samples the last one wins.
    for (std::size_t i = 0; i < samples.finiteCount; ++i) {
        const double distance =
            std::hypot((samples.re[i] - u) / perPixel.x(), (samples.im[i] - v) / perPixel.y());
        if (distance <= nearestDistance) {
            nearest = int(i);
            nearestDistance = distance;
        }
    }
    if (!nearest) {
        return std::nullopt;
    }
    const int i = *nearest;
    const plane::Window w = m.window();
    // The index links the two curves: sample i of the image belongs to the angle whose cosine and
    // sine are stored at i, which gives the circle point without inverting f.
    return PointRings{planes::plotPointOfZ(z, w, m.Radius * samples.cosT[i] + m.ZentrumRe,
                                           m.Radius * samples.sinT[i] + m.ZentrumIm),
                      m.FarbeUrbild, QPointF(samples.re[i] - w.left, w.top - samples.im[i]),
                      m.FarbeBild, m.FarbeKoordinaten};
}
