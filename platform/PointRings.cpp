#include "PointRings.h"

#include "Colors.h"
#include "Presentation.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// In the window's pixels at 100 %; they grow with the presentation size.
constexpr double designedRadius = 4.5;
constexpr double designedPen = 1.5;
// An image further from its point than this lies far outside any screen; the
// line is cut there, and no painter meets a coordinate it cannot handle.
constexpr double farthest = 10000;

double ringRadius() {
    return designedRadius * presentation::factor();
}
double ringPen() {
    return designedPen * presentation::factor();
}

void ring(QPainter& painter, QPointF centre, Farbe color) {
    const double radius = ringRadius();
    painter.setPen(QPen(toQColor(color), ringPen()));
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

void paintRings(QPainter& painter, QPointF point, QPointF image, const PointRings& rings) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const double radius = ringRadius();
    const QPointF along = image - point;
    const double length = std::hypot(along.x(), along.y());
    const bool far = !(length <= farthest);
    const QPointF end = far && std::isfinite(length) ? point + along * (farthest / length) : image;
    if (std::isfinite(length) && length > 2 * radius) {
        // From ring to ring, so that the line does not cross the centres.
        const QPointF gap = along * (radius / length);
        painter.setPen(QPen(toQColor(rings.lineColor), presentation::factor(), Qt::DotLine));
        painter.drawLine(point + gap, far ? end : end - gap);
    }
    ring(painter, point, rings.pointColor);
    if (!far) {
        ring(painter, image, rings.imageColor);
    }
    painter.restore();
}

QRectF ringsBounds(QPointF point, QPointF image) {
    // One pixel more for the smoothing at the edges.
    const double reach = ringRadius() + ringPen() + 1;
    return QRectF(point, image).normalized().adjusted(-reach, -reach, reach, reach);
}
