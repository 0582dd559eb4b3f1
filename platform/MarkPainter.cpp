/*
 * Draws lines, labels, pictures and halos onto a painter that must outlive it. `m_pen` mirrors the
 * painter's pen, so a colour is set only when it differs; code that sets another pen has to put
 * this one back, as lineHalo does.
 */
#include "MarkPainter.h"

#include "Colors.h"
#include "Halo.h"

#include <QFontMetricsF>
#include <QPainter>

MarkPainter::MarkPainter(QPainter& painter, double lineWidth, const QFont& font,
                         const QColor& labelColor)
    : m_painter(painter), m_pen(Qt::black, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
      m_haloPen(m_pen), m_labelColor(labelColor),
      m_ascent(QFontMetricsF(font, painter.device()).ascent()) {
    m_painter.setPen(m_pen);
    m_painter.setFont(font);
}

void MarkPainter::use(const QColor& color) {
    if (m_pen.color() != color) {
        m_pen.setColor(color);
        m_painter.setPen(m_pen);
    }
}

void MarkPainter::line(QPointF from, QPointF to, Farbe color) {
    use(toQColor(color));
    m_painter.drawLine(from, to);
}

void MarkPainter::label(QPointF topLeft, const QString& text) {
    use(m_labelColor);
    // drawText takes the baseline, which lies one ascent below the top.
    m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + m_ascent), text);
}

void MarkPainter::picture(const QRectF& place, const QImage& picture) {
    m_painter.drawImage(place, picture);
}

void MarkPainter::lineHalo(QPointF from, QPointF to, Farbe color, double width) {
    m_haloPen.setColor(QColor::fromRgb(halo::colourFor(toQColor(color).rgb())));
    // On both sides: a pen of 2 with a halo of 1 becomes 4 wide.
    m_haloPen.setWidthF(m_pen.widthF() + 2 * width);
    m_painter.setPen(m_haloPen);
    m_painter.drawLine(from, to);
    m_painter.setPen(m_pen);
}

void MarkPainter::labelHalo(QPointF topLeft, const QString& text, double width) {
    // The label moved each way, as the screen draws it: a text's outline
    // as a path would be drawn unlike the label itself.
    use(QColor::fromRgb(halo::colourFor(m_labelColor.rgb())));
    // Eight copies round the label's place; the middle is left out, since the label itself goes
    // there and has to be drawn afterwards.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) {
                m_painter.drawText(
                    QPointF(topLeft.x() + dx * width, topLeft.y() + m_ascent + dy * width), text);
            }
        }
    }
}
