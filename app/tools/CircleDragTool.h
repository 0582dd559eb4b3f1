#pragma once

#include "CircleDrag.h"
#include "PlotTool.h"
#include "View.h"
#include "modKomplex.h"

#include <QPointF>

#include <functional>
#include <optional>

class PlotArea;

// Shift and Ctrl drags of the left button take the circle along, while the
// view that owns the tool has it on, where the circle is drawn: in the view
// window's plane, or in the z-plane of two planes side by side. The
// pointer's shape tells what a press would drag before it does.
class CircleDragTool : public PlotTool {
public:
    // `step` gives the model a change of the circle and shows it, `change`
    // answering false where the model stays as it was; `rest` follows when a
    // drag ends. Both run inside the transaction of the event.
    using Change = std::function<bool(modKomplex&)>;
    using Step = std::function<void(const Change& change)>;
    CircleDragTool(PlotArea& picGraph, modKomplex& model, Step step, std::function<void()> rest);

    // The z-plane's window while the plot shows two planes (its plot points
    // left of 0), else none; `held` is told when a drag there begins and
    // ends, so that the z-plane stays as it is meanwhile and the circle
    // follows the pointer.
    using CirclePlane = std::function<std::optional<plane::Window>()>;
    void setCirclePlane(CirclePlane circlePlane, std::function<void(bool held)> held);

    // Off, a drag under way is dropped where it is.
    void setOn(bool on);

    bool press(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers) override;
    void move(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers modifiers) override;
    void release(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers) override;
    void hover(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers modifiers) override;

private:
    void showCursor(std::optional<CircleDrag::Kind> kind);
    // Where the pointer at plot point `at` is in the plane of the circle,
    // as a plot point of the view window's scale: what CircleDrag reads.
    QPointF inCirclePlane(QPointF at) const;
    void end();

    PlotArea& m_picGraph;
    modKomplex& m_model;
    Step m_step;
    std::function<void()> m_rest;
    bool m_on = false;
    std::optional<CircleDrag> m_drag;
    CirclePlane m_circlePlane;
    std::function<void(bool)> m_held;
    // The z-plane the drag began in, when it began in one.
    std::optional<plane::Window> m_plane;
};
