#pragma once

#include "CircleDrag.h"
#include "PlotTool.h"
#include "modKomplex.h"

#include <functional>
#include <optional>

class PlotArea;

// Shift and Ctrl drags of the left button take the circle along, while the
// view that owns the tool has it on. The pointer's shape tells what a press
// would drag before it does.
class CircleDragTool : public PlotTool {
public:
    // `step` gives the model a change of the circle and shows it, `change`
    // answering false where the model stays as it was; `rest` follows when a
    // drag ends. Both run inside the transaction of the event.
    using Change = std::function<bool(modKomplex&)>;
    using Step = std::function<void(const Change& change)>;
    CircleDragTool(PlotArea& picGraph, modKomplex& model, Step step, std::function<void()> rest);

    // Off, a drag under way is dropped where it is.
    void setOn(bool on);

    bool press(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers) override;
    void move(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers modifiers) override;
    void release(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers) override;
    void hover(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers modifiers) override;

private:
    void showCursor(std::optional<CircleDrag::Kind> kind);

    PlotArea& m_picGraph;
    modKomplex& m_model;
    Step m_step;
    std::function<void()> m_rest;
    bool m_on = false;
    std::optional<CircleDrag> m_drag;
};
