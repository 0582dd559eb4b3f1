#pragma once

#include "FamilyCurves.h"
#include "PlotDrawing.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <algorithm>

// The sizes in pixels of a bare drawing's ticks and where its labels stand
// from them.
struct BareTicks {
    double reHalf;
    double reLabelBelow;
    double imHalf;
    QPointF imLabel;
};

// The window holding the unit square and every image sample.
inline plot::Window extentOf(const plot::Samples& samples) {
    double left = -1, right = 1, bottom = -1, top = 1;
    for (int i = 0; i <= plot::segments; ++i) {
        left = std::min(left, samples.re[i]);
        right = std::max(right, samples.re[i]);
        bottom = std::min(bottom, samples.im[i]);
        top = std::max(top, samples.im[i]);
    }
    return {left, right, bottom, top};
}

// What a straightforward QPainter drawing of a plot costs, the yardstick of
// the drawing rows: the circle and the image curve as 2000 segments in two
// alternating pens `curvePixels` wide, both axes `axisPixels` wide with 20
// ticks and 20 short labels each, and nothing of the program's own drawing
// code.
inline void bareDrawing(QImage& image, const plot::Window& w, const plot::Samples& samples,
                        const BareTicks& ticks, const QFont& font, int curvePixels = 1,
                        int axisPixels = 1) {
    const double width = image.width();
    const double height = image.height();
    const auto pixel = [&](double re, double im) {
        return QPointF((re - w.left) * width / (w.right - w.left),
                       (w.top - im) * height / (w.top - w.bottom));
    };
    const QPointF origin = pixel(0, 0);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.setFont(font);
    const auto pen = [&](Qt::GlobalColor color, int pixels) {
        return pixels == 1 ? QPen(color)
                           : QPen(color, pixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    const auto curvePen = [&](Qt::GlobalColor color) { return pen(color, curvePixels); };
    for (int i = 1; i <= plot::segments; ++i) {
        painter.setPen(curvePen(Qt::blue));
        painter.drawLine(pixel(samples.cosT[i - 1], samples.sinT[i - 1]),
                         pixel(samples.cosT[i], samples.sinT[i]));
        // A quotient's curve has gaps where it runs through infinity.
        if (!samples.gaps || !samples.broken[i]) {
            painter.setPen(curvePen(Qt::red));
            painter.drawLine(pixel(samples.re[i - 1], samples.im[i - 1]),
                             pixel(samples.re[i], samples.im[i]));
        }
    }
    painter.setPen(pen(Qt::black, axisPixels));
    painter.drawLine(QPointF(0, origin.y()), QPointF(width, origin.y()));
    painter.drawLine(QPointF(origin.x(), 0), QPointF(origin.x(), height));
    for (int k = 0; k < 20; ++k) {
        const double re = w.left + (w.right - w.left) * (k + 0.5) / 20;
        const QPointF at = pixel(re, 0);
        painter.drawLine(at - QPointF(0, ticks.reHalf), at + QPointF(0, ticks.reHalf));
        painter.drawText(at + QPointF(0, ticks.reLabelBelow), QString(" %1 ").arg(re, 0, 'g', 3));
        const double im = w.bottom + (w.top - w.bottom) * (k + 0.5) / 20;
        const QPointF on = pixel(0, im);
        painter.drawLine(on - QPointF(ticks.imHalf, 0), on + QPointF(ticks.imHalf, 0));
        painter.drawText(on + ticks.imLabel, QString(" %1 ").arg(im, 0, 'g', 3));
    }
}

// The bare drawing with the family's curves and images added as one
// QPainter polyline each, in two pens, the yardstick of the family's row.
inline void bareFamilyDrawing(QImage& image, const plot::Window& w, const plot::Samples& samples,
                              const plot::Family& family, const BareTicks& ticks,
                              const QFont& font) {
    bareDrawing(image, w, samples, ticks, font);
    const double width = image.width();
    const double height = image.height();
    QPainter painter(&image);
    QPolygonF line;
    const auto polyline = [&](const std::vector<double>& re, const std::vector<double>& im,
                              std::size_t count) {
        line.clear();
        for (std::size_t i = 0; i < count; ++i) {
            line << QPointF((re[i] - w.left) * width / (w.right - w.left),
                            (w.top - im[i]) * height / (w.top - w.bottom));
        }
        painter.drawPolyline(line);
    };
    for (const plot::FamilyCurve& curve : family) {
        painter.setPen(QPen(QColor(128, 128, 255)));
        polyline(curve.x, curve.y, curve.finiteCount);
        painter.setPen(QPen(QColor(255, 128, 128)));
        polyline(curve.re, curve.im, curve.finiteCount);
    }
}
