#include "PictureCanvas.h"

#include "Colors.h"
#include "CurveWidth.h"
#include "PixelLine.h"

#include <QPaintDevice>
#include <QPainter>

PictureCanvas::PictureCanvas(QPainter& painter, QSizeF inner, double unitsPerPixel,
                             double lineWidth, const QFont& labelFont)
    : m_painter(painter), m_inner(inner), m_unitsPerPixel(unitsPerPixel), m_lineWidth(lineWidth),
      m_marks(painter, lineWidth, labelFont, Qt::black) {
    m_painter.setClipRect(QRectF(QPointF(0, 0), m_inner));
}

void PictureCanvas::fillBackground(Farbe color) {
    m_painter.fillRect(QRectF(QPointF(0, 0), m_inner), toQColor(color));
}

void PictureCanvas::drawLine(QPointF from, QPointF to, Farbe color) {
    stroke(from, to, color, m_lineWidth);
}

void PictureCanvas::drawWideLine(QPointF from, QPointF to, Farbe color, int pixels) {
    stroke(from, to, color, curveWidth::pen(pixels, m_inner.width(), m_lineWidth));
}

void PictureCanvas::stroke(QPointF from, QPointF to, Farbe color, double width) {
    // An SVG keeps no clip: the curves beyond the window are cut here, a
    // line's width outside, where the device's own clip takes over.
    QPointF a = toDefaultUnits(from);
    QPointF b = toDefaultUnits(to);
    const QPointF low(-width, -width);
    const QPointF high = QPointF(m_inner.width(), m_inner.height()) - low;
    const auto inside = [&](QPointF p) {
        return p.x() >= low.x() && p.x() <= high.x() && p.y() >= low.y() && p.y() <= high.y();
    };
    // A line inside keeps its very end points.
    if ((inside(a) && inside(b)) || clipLine(a, b, low, high)) {
        m_marks.line(a, b, color, width);
    }
}

void PictureCanvas::drawText(QPointF topLeft, const QString& text) {
    m_marks.label(toDefaultUnits(topLeft), text);
}

void PictureCanvas::drawPicture(QRectF area, const PictureMaker& make) {
    const QRectF place(toDefaultUnits(area.topLeft()), toDefaultUnits(area.bottomRight()));
    // A pixel of the picture for each device pixel, up to print quality.
    const double dpi = m_painter.device()->logicalDpiX();
    const double scale = dpi > pictureDpi ? pictureDpi / dpi : 1.0;
    const QSize size = (place.size() * scale).toSize();
    if (!size.isEmpty()) {
        m_marks.picture(place, make(size));
    }
}
