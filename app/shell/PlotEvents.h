#pragma once

#include <QObject>

// What happens on the plot that more than one feature follows.
class PlotEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The pointer is at plot point (x, y).
    void pointerMoved(float x, float y);
    // The marked rectangle was just made the view.
    void marked();
};
