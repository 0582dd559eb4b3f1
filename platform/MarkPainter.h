#pragma once

#include "Farbe.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QString>

class QPainter;

// Draws what a plot is made of onto an open painter, in its device units:
// lines in their colour, all with one round-ended pen of the given width,
// and labels in the label colour with their top-left corner at the point
// given. The pen changes only when the colour does.
class MarkPainter {
public:
    MarkPainter(QPainter& painter, double lineWidth, const QFont& font, const QColor& labelColor);

    void line(QPointF from, QPointF to, Farbe color);
    void label(QPointF topLeft, const QString& text);

private:
    void use(const QColor& color);

    QPainter& m_painter;
    QPen m_pen;
    QColor m_labelColor;
    double m_ascent;
};
