#include "Navigation.h"

#include "CommandGuard.h"
#include "Document.h"
#include "MarkingCommand.h"
#include "PlotArea.h"

#include <QKeyEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

// A notch of the wheel, in eighths of a degree.
constexpr int notch = 120;
// How much smaller the view becomes at a notch forward.
constexpr double notchFactor = 1.25;
// The part of the view an arrow key moves it by.
constexpr double panPart = 0.1;
// How far from the circle's line a finger still takes it, in pixels: about
// the width of a fingertip.
constexpr double fingerReach = 24;

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The view window's width in the plot's units: the part of the scale right
// of its 0, which is all of it but with two planes side by side.
double viewWidth(const PlotArea& plot) {
    return plot.scaleWidth() + plot.scaleLeft();
}

} // namespace

Navigation::Navigation(const WindowParts& parts) : m_parts(parts) {
    m_parts.picGraph.installEventFilter(this);
}

bool Navigation::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_parts.picGraph) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Wheel:
        wheel(static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::KeyPress:
        return key(static_cast<QKeyEvent*>(event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touch(static_cast<QTouchEvent*>(event));
        return true;
    default:
        return false;
    }
}

bool Navigation::step(QPointF from, QPointF to, double factor, bool warn) {
    PlotArea& plot = m_parts.picGraph;
    // Before the first picture the plot has no scale to move.
    if (!plot.isUserScale() || !(factor > 0) || !std::isfinite(factor)) {
        return false;
    }
    const double width = viewWidth(plot) / factor;
    const double height = plot.scaleHeight() / factor;
    const Rahmen view{float(from.x() - to.x() / factor), float(from.y() - to.y() / factor),
                      float(width), float(height)};
    return showAsView(view, m_parts.document, m_parts.guard, m_parts.events,
                      warn ? &m_parts.prompts : nullptr);
}

void Navigation::wheel(QWheelEvent* event) {
    m_wheelRest += event->angleDelta().y();
    while (std::abs(m_wheelRest) >= notch) {
        // Read anew in each step's scale.
        const QPointF at = m_parts.picGraph.pointAt(event->position());
        // Left of the view window, over the z-plane of two planes, there is
        // nothing the wheel could zoom.
        if (at.x() < 0) {
            m_wheelRest = 0;
            return;
        }
        const bool in = m_wheelRest > 0;
        m_wheelRest -= in ? notch : -notch;
        if (!step(at, at, in ? notchFactor : 1 / notchFactor, true)) {
            // A refused notch refuses the rest of the turn too: one box is
            // enough.
            m_wheelRest = 0;
        }
    }
}

bool Navigation::key(const QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    const PlotArea& plot = m_parts.picGraph;
    const double dx = panPart * viewWidth(plot);
    const double dy = panPart * plot.scaleHeight();
    // The view moves the arrow's way; the picture the other.
    switch (event->key()) {
    case Qt::Key_Left:
        step({0, 0}, {dx, 0}, 1, true);
        return true;
    case Qt::Key_Right:
        step({dx, 0}, {0, 0}, 1, true);
        return true;
    case Qt::Key_Up:
        step({0, 0}, {0, dy}, 1, true);
        return true;
    case Qt::Key_Down:
        step({0, dy}, {0, 0}, 1, true);
        return true;
    case Qt::Key_Home:
        if (plot.isUserScale()) {
            m_parts.guard.run({}, [this] { m_parts.document.redraw(true); });
        }
        return true;
    default:
        return false;
    }
}

bool Navigation::onCircle(QPointF at) const {
    const PlotArea& plot = m_parts.picGraph;
    const modKomplex& model = m_parts.document.model();
    const double pixel = plot.unitsPerPixel();
    const QPointF perPixel = plot.lengthFromDefaultUnits(QPointF(pixel, pixel));
    // In the plot's units, the way the marking reads the view.
    const double re = model.RandLinks + at.x() - model.ZentrumRe;
    const double im = model.RandOben - at.y() - model.ZentrumIm;
    const double r = std::hypot(re, im);
    // The nearest point of the line; from the centre every point is as near.
    const double offRe = r > 0 ? re - re / r * model.Radius : model.Radius;
    const double offIm = r > 0 ? im - im / r * model.Radius : 0;
    return std::hypot(offRe / perPixel.x(), offIm / perPixel.y()) <= fingerReach;
}

void Navigation::touch(QTouchEvent* event) {
    event->accept();
    PlotArea& plot = m_parts.picGraph;
    QList<QPointF> held;
    QPointF lifted;
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Released) {
            lifted = point.position();
        } else if (event->type() != QEvent::TouchCancel) {
            held.append(point.position());
        }
    }
    if (m_finger && held.size() != 1) {
        // The finger lifted, or a second came: its gesture ends there.
        m_finger = false;
        const QPointF at = plot.pointAt(held.isEmpty() ? lifted : held.first());
        emit plot.mouseUp(PlotArea::LeftButton, 0, float(at.x()), float(at.y()));
    }
    if (held.size() < 2) {
        m_pinch.reset();
        if (event->type() == QEvent::TouchBegin && held.size() == 1) {
            const QPointF at = plot.pointAt(held.first());
            m_finger = true;
            emit plot.mouseDown(PlotArea::LeftButton, onCircle(at) ? PlotArea::ShiftMask : 0,
                                float(at.x()), float(at.y()));
        } else if (m_finger) {
            const QPointF at = plot.pointAt(held.first());
            emit plot.mouseMove(PlotArea::LeftButton, 0, float(at.x()), float(at.y()));
        }
        return;
    }
    const std::pair<QPointF, QPointF> now{held[0], held[1]};
    if (!m_pinch) {
        m_pinch = now;
        return;
    }
    const double before = distance(m_pinch->first, m_pinch->second);
    const double after = distance(now.first, now.second);
    const QPointF from = plot.pointAt((m_pinch->first + m_pinch->second) / 2);
    const QPointF to = plot.pointAt((now.first + now.second) / 2);
    // A refused step keeps the fingers' last places, so that the view
    // follows again once they go back; a box would stop the hand.
    if (before > 0 && after > 0 && step(from, to, after / before, false)) {
        m_pinch = now;
    }
}
