#pragma once

#include <QObject>
#include <QString>

// What happens on the plot that more than one feature follows.
class PlotEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The pointer is at plot point (x, y).
    void pointerMoved(float x, float y);
    // What the pointer is over beyond its number, for the pointer row;
    // empty for nothing.
    void pointerNamed(const QString& name);
    // The pointer row's numbers for the pointer, from a view that reads the
    // plot otherwise than by the view window; after pointerMoved.
    void pointerNumbers(const QString& numbers);
    // The marked rectangle was just made the view.
    void marked();
    // A drag of the circle in the z-plane of two planes began (true) or
    // ended: meanwhile that plane stays as it is, so that the circle follows
    // the pointer.
    void circleHeld(bool held);
};
