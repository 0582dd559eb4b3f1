#pragma once

#include "Canvas.h"
#include "MarkPainter.h"

#include <QFont>
#include <QSizeF>

class QPainter;

// The plot of an exported picture: a rectangle at the top-left corner of a
// painter's device, its inner area in the device's units. Nothing drawn
// leaves the rectangle, not even on a device that cannot clip.
class PictureCanvas : public Canvas {
public:
    PictureCanvas(QPainter& painter, QSizeF inner, double unitsPerPixel, double lineWidth,
                  const QFont& labelFont);

    double unitsPerPixel() const override { return m_unitsPerPixel; }

protected:
    QSizeF innerSize() const override { return m_inner; }
    void fillBackground(Farbe color) override;
    void drawLine(QPointF from, QPointF to, Farbe color) override;
    void drawText(QPointF topLeft, const QString& text) override;
    void drawLineHalo(QPointF from, QPointF to, Farbe color) override;
    void drawTextHalo(QPointF topLeft, const QString& text) override;
    void drawPicture(QRectF area, const PictureMaker& make) override;

private:
    // The line in device units, cut `reach` beyond the rectangle; false when
    // none of it is left.
    bool clipped(QPointF from, QPointF to, double reach, QPointF& a, QPointF& b) const;
    QPainter& m_painter;
    QSizeF m_inner;
    double m_unitsPerPixel;
    double m_lineWidth;
    MarkPainter m_marks;
};
