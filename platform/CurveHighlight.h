#pragma once

#include "Farbe.h"

#include <QPolygonF>
#include <QRectF>

#include <vector>

class QPainter;

// A curve and its image marked over the picture, each in its colour and
// wider than the picture's strokes; points in the plot's scale. A point that
// is not finite is a gap between two pieces.
struct CurveHighlight {
    std::vector<QPointF> curve;
    Farbe curveColor;
    std::vector<QPointF> image;
    Farbe imageColor;
};

// Both polylines at once, in pixels of the painter, piece by piece.
void paintHighlight(QPainter& painter, const QPolygonF& curve, const QPolygonF& image,
                    const CurveHighlight& highlight);

// What paintHighlight covers, the pen included.
QRectF highlightBounds(const QPolygonF& curve, const QPolygonF& image);
