#include "PlotArea.h"
#include "PlotDrawing.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A maximised main window on a full-HD screen leaves the plot area about this.
constexpr int innerWidth = 1900;
constexpr int innerHeight = 1000;

// The redraw benchmark's polynomial of degree 66 on the start circle.
modKomplex degree66() {
    modKomplex model;
    model.setStartValues();
    model.setDegree(66);
    std::mt19937_64 random(66);
    std::uniform_real_distribution<double> coefficient(-1.0, 1.0);
    for (int k = 0; k <= 66; ++k) {
        model.KoeffRe[k] = coefficient(random);
        model.KoeffIm[k] = coefficient(random);
    }
    return model;
}

void fullRedrawFullSize(benchmark::State& state) {
    modKomplex model = degree66();
    PlotArea area;
    const int frame = area.frameWidth();
    area.setGeometry(0, 0, innerWidth + 2 * frame, innerHeight + 2 * frame);
    area.show();
    if (area.contentsRect().size() != QSize(innerWidth, innerHeight)) {
        state.SkipWithError("the plot area did not get its size");
        return;
    }
    for (auto _ : state) {
        Zeichnen(model, area, true);
    }
}

// What a straightforward QPainter redraw of the same picture costs: the same
// 2000 segments in two alternating pens, both axes with 20 ticks and 20
// labels each, and nothing of the program's own drawing code.
void bareQPainterFullSize(benchmark::State& state) {
    const modKomplex model = degree66();
    plot::Samples samples;
    plot::sample(model, samples);
    double left = -1, right = 1, bottom = -1, top = 1;
    for (int i = 0; i <= plot::segments; ++i) {
        left = std::min(left, samples.re[i]);
        right = std::max(right, samples.re[i]);
        bottom = std::min(bottom, samples.im[i]);
        top = std::max(top, samples.im[i]);
    }
    const auto pixel = [&](double re, double im) {
        return QPointF((re - left) * innerWidth / (right - left),
                       (top - im) * innerHeight / (top - bottom));
    };
    const QPointF origin = pixel(0, 0);
    QImage image(innerWidth, innerHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        for (int i = 1; i <= plot::segments; ++i) {
            painter.setPen(QColor(Qt::blue));
            painter.drawLine(pixel(samples.cosT[i - 1], samples.sinT[i - 1]),
                             pixel(samples.cosT[i], samples.sinT[i]));
            painter.setPen(QColor(Qt::red));
            painter.drawLine(pixel(samples.re[i - 1], samples.im[i - 1]),
                             pixel(samples.re[i], samples.im[i]));
        }
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(0, origin.y()), QPointF(innerWidth, origin.y()));
        painter.drawLine(QPointF(origin.x(), 0), QPointF(origin.x(), innerHeight));
        for (int k = 0; k < 20; ++k) {
            const double re = left + (right - left) * (k + 0.5) / 20;
            const QPointF at = pixel(re, 0);
            painter.drawLine(at - QPointF(0, 10), at + QPointF(0, 10));
            painter.drawText(at + QPointF(0, 20), QString(" %1 ").arg(re, 0, 'g', 15));
            const double im = bottom + (top - bottom) * (k + 0.5) / 20;
            const QPointF on = pixel(0, im);
            painter.drawLine(on - QPointF(19, 0), on + QPointF(19, 0));
            painter.drawText(on + QPointF(19, 10), QString(" %1 ").arg(im, 0, 'g', 15));
        }
    }
    benchmark::DoNotOptimize(image.constBits());
}

} // namespace

BENCHMARK(fullRedrawFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareQPainterFullSize)->Unit(benchmark::kMicrosecond);
