#include "CircleDragTool.h"

#include "PlotArea.h"

CircleDragTool::CircleDragTool(PlotArea& picGraph, modKomplex& model, Step step,
                               std::function<void()> rest)
    : m_picGraph(picGraph), m_model(model), m_step(std::move(step)), m_rest(std::move(rest)) {}

void CircleDragTool::setOn(bool on) {
    m_on = on;
    if (!on) {
        m_drag.reset();
        showCursor(std::nullopt);
    }
}

bool CircleDragTool::press(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers) {
    const std::optional<CircleDrag::Kind> kind = CircleDrag::kindFor(button, modifiers);
    if (!m_on || !kind || !m_model.hasFunction() || !m_picGraph.isUserScale()) {
        return false;
    }
    const double pixel = m_picGraph.unitsPerPixel();
    const QPointF perPixel = m_picGraph.lengthFromDefaultUnits(QPointF(pixel, pixel));
    m_drag.emplace(*kind, m_model, float(at.x()), float(at.y()), perPixel.x(), perPixel.y());
    showCursor(kind);
    return true;
}

void CircleDragTool::move(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers) {
    if (m_drag && (buttons & Qt::LeftButton)) {
        m_step(
            [&](modKomplex& model) { return m_drag->follow(model, float(at.x()), float(at.y())); });
    }
}

void CircleDragTool::release(Qt::MouseButton button, QPointF, Qt::KeyboardModifiers) {
    if (m_drag && button == Qt::LeftButton) {
        m_drag.reset();
        showCursor(std::nullopt);
        m_rest();
    }
}

void CircleDragTool::hover(Qt::MouseButtons buttons, QPointF, Qt::KeyboardModifiers modifiers) {
    if (m_on) {
        // Shift or Ctrl held over the plot already shows what a press would
        // drag.
        showCursor(buttons == Qt::NoButton ? CircleDrag::kindFor(Qt::LeftButton, modifiers)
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
