#pragma once

#include <QObject>
#include <QString>

// What happens on the plot that more than one feature follows.
class PlotEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The pointer is at plot point (x, y), whose number is `pointer`.
    void pointerMoved(float x, float y, const QString& pointer);
    // The marked rectangle was just made the view.
    void marked();
};
