#pragma once

#include "Feature.h"

#include <QObject>
#include <QPointF>

#include <optional>
#include <utility>

class QKeyEvent;
class QTouchEvent;
class QWheelEvent;

// The view under the hand: the wheel zooms around the pointer, the arrow
// keys pan by a tenth while the plot has the focus, Home fits the view to
// the curves again; on a touch screen two fingers zoom and pan, and one
// finger is the left button, with Shift where it lands on the circle, so
// that it moves the circle wherever a Shift drag would. Each step is a view
// change like "&Markierung vergrößern", refused past the plot's resolution.
class Navigation : public QObject, public Feature {
    Q_OBJECT
public:
    explicit Navigation(const WindowParts& parts);

    void addItems(const Menus&) override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wheel(QWheelEvent* event);
    bool key(const QKeyEvent* event);
    void touch(QTouchEvent* event);
    // One step of the view, in the plot's current scale: the point `from`
    // comes to `to`, and the view becomes `factor` times smaller. `warn`
    // says a refusal; false when the view stayed.
    bool step(QPointF from, QPointF to, double factor, bool warn);
    // Whether a finger at this plot point touches the circle's line.
    bool onCircle(QPointF at) const;

    WindowParts m_parts;
    // Wheel turns too small for a step so far, in eighths of a degree.
    int m_wheelRest = 0;
    // The one finger's gesture, under way.
    bool m_finger = false;
    // Where the two fingers of a pinch were at its last step taken, in
    // pixels of the plot.
    std::optional<std::pair<QPointF, QPointF>> m_pinch;
};
