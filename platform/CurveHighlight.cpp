#include "CurveHighlight.h"

#include "Colors.h"
#include "Presentation.h"

#include <QPainter>
#include <QPen>

namespace {

// In the window's pixels at 100 %, growing with the presentation size.
constexpr double designedPen = 3;

double pen() {
    return designedPen * presentation::factor();
}

} // namespace

void paintHighlight(QPainter& painter, const QPolygonF& curve, const QPolygonF& image,
                    const CurveHighlight& highlight) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(toQColor(highlight.curveColor), pen(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(curve);
    painter.setPen(
        QPen(toQColor(highlight.imageColor), pen(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(image);
    painter.restore();
}

QRectF highlightBounds(const QPolygonF& curve, const QPolygonF& image) {
    const double margin = pen();
    return (curve.boundingRect() | image.boundingRect()).adjusted(-margin, -margin, margin, margin);
}
