#pragma once

#include "Canvas.h"

#include <QFrame>
#include <QImage>
#include <QPainter>

// The drawing area behind picGraph: everything drawn goes into a persistent
// image at the screen's pixel ratio, and the widget repaints from it. Its
// default units are twips.
class PlotArea : public QFrame, public Canvas {
    Q_OBJECT
public:
    explicit PlotArea(QWidget* parent = nullptr);
    ~PlotArea() override;

    // The picture as drawn, for saving and copying.
    QImage image();

protected:
    QSizeF innerSize() const override;
    void fillBackground(Farbe color) override;
    void drawLine(QPointF from, QPointF to, Farbe color) override;
    void drawText(QPointF topLeft, const QString& text) override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF toPixels(QPointF point) const;
    QPainter& painter();
    void finishPainting();

    QImage m_image;
    // Kept open across the lines of one redraw; closed before the image is
    // shown, resized or handed out.
    QPainter m_painter;
};
