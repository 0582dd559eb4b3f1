#include "PictureCanvas.h"

#include "Colors.h"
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

bool PictureCanvas::clipped(QPointF from, QPointF to, double reach, QPointF& a, QPointF& b) const {
    // An SVG keeps no clip: the curves beyond the window are cut here, a
    // line's width (and its halo's) outside, where the device's own clip
    // takes over.
    a = toDefaultUnits(from);
    b = toDefaultUnits(to);
    const QPointF low(-reach, -reach);
    const QPointF high = QPointF(m_inner.width(), m_inner.height()) - low;
    const auto inside = [&](QPointF p) {
        return p.x() >= low.x() && p.x() <= high.x() && p.y() >= low.y() && p.y() <= high.y();
    };
    // A line inside keeps its very end points.
    return (inside(a) && inside(b)) || clipLine(a, b, low, high);
}

void PictureCanvas::drawLine(QPointF from, QPointF to, Farbe color) {
    QPointF a;
    QPointF b;
    if (clipped(from, to, m_lineWidth, a, b)) {
        m_marks.line(a, b, color);
    }
}

void PictureCanvas::drawLineHalo(QPointF from, QPointF to, Farbe color) {
    QPointF a;
    QPointF b;
    if (clipped(from, to, m_lineWidth + m_unitsPerPixel, a, b)) {
        m_marks.lineHalo(a, b, color, m_unitsPerPixel);
    }
}

void PictureCanvas::drawTextHalo(QPointF topLeft, const QString& text) {
    m_marks.labelHalo(toDefaultUnits(topLeft), text, m_unitsPerPixel);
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
