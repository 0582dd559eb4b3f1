#pragma once

#include <QPointF>
#include <Qt>

// One thing the mouse does on the plot. Points are in plot coordinates. A
// gesture runs from a press until no button is held any more; the plot's
// mouse offers its first press to each tool in turn and hands the rest of
// it to the tool that took it.
class PlotTool {
public:
    virtual ~PlotTool() = default;

    // True when the tool takes the gesture this press begins. The presses of
    // further buttons during a gesture it took come here too; their answer
    // does not matter.
    virtual bool press(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers) = 0;
    // The moves and releases of a gesture it took; `buttons` are those held.
    virtual void move(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers modifiers) = 0;
    virtual void release(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers) = 0;
    // Every other move: the pointer passing, or another tool's gesture.
    virtual void hover(Qt::MouseButtons, QPointF, Qt::KeyboardModifiers) {}
};
