/*
 * Turns mouse gestures on the plot into changes of the circle. press decides whether the gesture
 * is its own and starts a CircleDrag, move passes each new position through m_step, and release
 * ends the drag and calls m_rest. With two planes shown, the z-plane's window is kept in m_plane
 * for the length of the drag, and pointer positions are converted through it.
 */
#include "CircleDragTool.h"

#include "PlotArea.h"
#include "TwoPlanes.h"

CircleDragTool::CircleDragTool(PlotArea& picGraph, modKomplex& model, Step step,
                               std::function<void()> rest)
    : m_picGraph(picGraph), m_model(model), m_step(std::move(step)), m_rest(std::move(rest)) {}

// The two belong together: press calls m_held without a test as soon as circlePlane yields a
// window.
void CircleDragTool::setCirclePlane(CirclePlane circlePlane, std::function<void(bool)> held) {
    m_circlePlane = std::move(circlePlane);
    m_held = std::move(held);
}

// Dropping a drag this way still reports the end to m_held, but does not call m_rest.
void CircleDragTool::setOn(bool on) {
    m_on = on;
    if (!on && m_drag) {
        end();
    }
    if (!on) {
        showCursor(std::nullopt);
    }
}

QPointF CircleDragTool::inCirclePlane(QPointF at) const {
    if (!m_plane) {
        return at;
    }
    const plane::Window w = m_model.window();
    const QPointF z = planes::zPointAt(*m_plane, w, at);
    // Measured from the left and top edge, as CircleDrag expects. With the left edge at -2 and the
    // top at 3, the point 1 + 1i becomes (3, 2).
    return {z.x() - w.left, w.top - z.y()};
}

void CircleDragTool::end() {
    m_drag.reset();
    if (m_plane) {
        // Cleared before the call, so that m_held's receiver already finds the drag over.
        m_plane.reset();
        m_held(false);
    }
}

bool CircleDragTool::press(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers) {
    const std::optional<CircleDrag::Kind> kind = CircleDrag::kindFor(button, modifiers);
    if (!m_on || !kind || !m_model.hasFunction() || !m_picGraph.isUserScale()) {
        // Declining leaves the press to the next tool.
        return false;
    }
    const double pixel = m_picGraph.unitsPerPixel();
    QPointF perPixel = m_picGraph.lengthFromDefaultUnits(QPointF(pixel, pixel));
    const std::optional<plane::Window> z = m_circlePlane ? m_circlePlane() : std::nullopt;
    if (z) {
        // Beside the z-plane the circle is not drawn: the gesture is taken
        // and drags nothing.
        if (at.x() >= 0) {
            return true;
        }
        const double wWidth = m_model.RandRechts - m_model.RandLinks;
        const double wHeight = m_model.RandOben - m_model.RandUnten;
        // A pixel covers another length in the z-plane: with a z window 4 wide beside a view
        // window 8 wide, half as much. CircleDrag rounds to this size.
        perPixel = QPointF(perPixel.x() * (z->right - z->left) / wWidth,
                           perPixel.y() * (z->top - z->bottom) / wHeight);
        // Has to be set before inCirclePlane below, which otherwise returns the point unconverted.
        m_plane = z;
        m_held(true);
    }
    const QPointF start = inCirclePlane(at);
    m_drag.emplace(*kind, m_model, float(start.x()), float(start.y()), perPixel.x(), perPixel.y());
    showCursor(kind);
    return true;
}

void CircleDragTool::move(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers) {
    if (m_drag && (buttons & Qt::LeftButton)) {
        const QPointF to = inCirclePlane(at);
        m_step(
            [&](modKomplex& model) { return m_drag->follow(model, float(to.x()), float(to.y())); });
    }
}

void CircleDragTool::release(Qt::MouseButton button, QPointF, Qt::KeyboardModifiers) {
    if (m_drag && button == Qt::LeftButton) {
        // Lets go of the z-plane first, so that m_rest runs with no drag under way.
        end();
        showCursor(std::nullopt);
        m_rest();
    }
}

void CircleDragTool::hover(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers modifiers) {
    if (m_on) {
        // Shift or Ctrl held over the plot already shows what a press would
        // drag.
        const bool beside = at.x() >= 0 && m_circlePlane && m_circlePlane();
        showCursor(buttons == Qt::NoButton && !beside
                       ? CircleDrag::kindFor(Qt::LeftButton, modifiers)
                       : std::nullopt);
    }
}

void CircleDragTool::showCursor(std::optional<CircleDrag::Kind> kind) {
    if (!kind) {
        m_picGraph.setCursor(Qt::CrossCursor);
    } else {
        m_picGraph.setCursor(*kind == CircleDrag::Move ? Qt::SizeAllCursor : Qt::SizeFDiagCursor);
    }
}
