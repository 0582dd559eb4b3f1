#pragma once

#include "Farbe.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// A picture under the vector marks of a page or an exported file is made no
// finer than this, in pixels an inch: print quality, at a size a file takes.
constexpr double pictureDpi = 300;

// Draws what a plot is made of onto an open painter, in its device units:
// lines in their colour, all with one round-ended pen of the given width,
// and labels in the label colour with their top-left corner at the point
// given. The pen changes only when the colour does.
class MarkPainter {
public:
    MarkPainter(QPainter& painter, double lineWidth, const QFont& font, const QColor& labelColor);

    void line(QPointF from, QPointF to, Farbe color);
    void label(QPointF topLeft, const QString& text);
    void picture(const QRectF& place, const QImage& picture);
    // The halo of the line or label drawn so, reaching `width` beyond it.
    void lineHalo(QPointF from, QPointF to, Farbe color, double width);
    void labelHalo(QPointF topLeft, const QString& text, double width);

private:
    void use(const QColor& color);

    QPainter& m_painter;
    QPen m_pen;
    // Set for each halo, then the line's pen again: halos come all together
    // before the strokes, so the pen changes once for each.
    QPen m_haloPen;
    QColor m_labelColor;
    double m_ascent;
};
