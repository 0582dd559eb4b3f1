/*
 * Draws a curve and its image as antialiased polylines and computes the rectangle they cover. Both
 * functions split the lines at gaps in the same way and use the same pen width, so the bounds
 * match the painting. The points come from the polygon arguments, already in painter pixels; the
 * highlight supplies only the colours.
 */
#include "CurveHighlight.h"

#include "Colors.h"
#include "Presentation.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// In the window's pixels at 100 %, growing with the presentation size.
constexpr double designedPen = 3;

double pen() {
    return designedPen * presentation::factor();
}

// The pieces of a polyline between its points that are not finite: gaps,
// where a quotient's image runs through infinity.
std::vector<QPolygonF> piecesOf(const QPolygonF& line) {
    // Starts with one empty piece, so that back() is valid from the first point on.
    std::vector<QPolygonF> pieces(1);
    for (const QPointF& point : line) {
        if (std::isfinite(point.x()) && std::isfinite(point.y())) {
            pieces.back() << point;
        } else if (!pieces.back().isEmpty()) {
            // A run of gaps makes a single cut: a, NaN, NaN, b gives the pieces {a} and {b}. A
            // line that ends in a gap leaves an empty last piece.
            pieces.emplace_back();
        }
    }
    return pieces;
}

} // namespace

void paintHighlight(QPainter& painter, const QPolygonF& curve, const QPolygonF& image,
                    const CurveHighlight& highlight) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(toQColor(highlight.curveColor), pen(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& piece : piecesOf(curve)) {
        painter.drawPolyline(piece);
    }
    painter.setPen(
        QPen(toQColor(highlight.imageColor), pen(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& piece : piecesOf(image)) {
        painter.drawPolyline(piece);
    }
    painter.restore();
}

QRectF highlightBounds(const QPolygonF& curve, const QPolygonF& image) {
    // The full pen width, although a stroke reaches only half of it beyond its points, which
    // leaves room for the antialiased edge.
    const double margin = pen();
    QRectF bounds;
    for (const QPolygonF* line : {&curve, &image}) {
        for (const QPolygonF& piece : piecesOf(*line)) {
            // An empty piece has a null rectangle, which the union ignores.
            bounds |= piece.boundingRect();
        }
    }
    return bounds.adjusted(-margin, -margin, margin, margin);
}
