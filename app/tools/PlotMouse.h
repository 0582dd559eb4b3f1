#pragma once

#include <QObject>
#include <QPointF>

#include <vector>

class CommandGuard;
class PlotArea;
class PlotTool;

// Hands the plot's mouse events to its tools, each event as one transaction.
// The first tool in the list that takes a press has the gesture to its end;
// the others hear its moves as the pointer passing. The last tool should
// take every press, so that no gesture goes unheard.
class PlotMouse : public QObject {
    Q_OBJECT
public:
    PlotMouse(PlotArea& picGraph, CommandGuard& guard, std::vector<PlotTool*> tools);

private:
    void press(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers);
    void move(Qt::MouseButtons buttons, QPointF at, Qt::KeyboardModifiers modifiers);
    void release(Qt::MouseButton button, QPointF at, Qt::KeyboardModifiers modifiers);
    // The buttons held are now `held`: each one let go since ends with its
    // tool, also where a window that opened meanwhile took its release.
    void releasedTo(Qt::MouseButtons held, QPointF at, Qt::KeyboardModifiers modifiers);

    CommandGuard& m_guard;
    std::vector<PlotTool*> m_tools;
    PlotTool* m_owner = nullptr;
    Qt::MouseButtons m_held;
};
