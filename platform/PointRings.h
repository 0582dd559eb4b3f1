#pragma once

#include "Farbe.h"

#include <QPointF>
#include <QRectF>

class QPainter;

// A point and its image marked over the picture: a small ring at each, in
// its curve's colour, and a thin dotted line between them.
struct PointRings {
    QPointF point;
    Farbe pointColor;
    QPointF image;
    Farbe imageColor;
    Farbe lineColor;
};

// Paints `rings` in their colours with the centres at `point` and `image`,
// pixels of the painter; the positions in `rings` are the plot's.
void paintRings(QPainter& painter, QPointF point, QPointF image, const PointRings& rings);

// What paintRings covers with those centres, the pen included.
QRectF ringsBounds(QPointF point, QPointF image);
