#include "BenchModels.h"
#include "PlotArea.h"
#include "PlotDrawing.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// A maximised main window on a full-HD screen leaves the plot area about this.
constexpr int innerWidth = 1900;
constexpr int innerHeight = 1000;

void fullRedrawFullSize(benchmark::State& state) {
    redrawRepeatedly(state, 66, QSize(innerWidth, innerHeight));
}

// What a straightforward QPainter redraw of the same picture costs: the same
// 2000 segments in two alternating pens, both axes with 20 ticks and 20
// short labels each, and nothing of the program's own drawing code.
void bareQPainterFullSize(benchmark::State& state) {
    const modKomplex model = randomPolynomial(66);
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
            painter.drawText(at + QPointF(0, 20), QString(" %1 ").arg(re, 0, 'g', 3));
            const double im = bottom + (top - bottom) * (k + 0.5) / 20;
            const QPointF on = pixel(0, im);
            painter.drawLine(on - QPointF(19, 0), on + QPointF(19, 0));
            painter.drawText(on + QPointF(19, 10), QString(" %1 ").arg(im, 0, 'g', 3));
        }
    }
    benchmark::DoNotOptimize(image.constBits());
}

// One step of dragging the frame of a maximised window on a full-HD screen:
// the window grows or shrinks by a few pixels, the picture of degree 66 is
// redrawn for the new size and shown.
void resizeStepFullHd(benchmark::State& state) {
    // The views beyond the designed window stay off, whatever the user chose.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    modKomplex model;
    StartRadius prompts;
    frmKomplex window(model, &prompts);
    window.resize(1920, 1080);
    window.show();
    QCoreApplication::processEvents();
    // After the window's start values, as if typed in.
    model = randomPolynomial(66);
    window.findChild<QAction*>("menRadius")->trigger();
    PlotArea* plot = window.picGraph();
    if (plot->contentsRect().width() < 1800 || !plot->isUserScale()) {
        state.SkipWithError("the window did not get its size or its picture");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const int shrink = ++step % 2 ? 6 : 0;
        window.resize(1920 - shrink, 1080 - shrink);
        QCoreApplication::processEvents();
    }
    if (plot->contentsRect().width() < 1800) {
        state.SkipWithError("the window lost its size");
    }
}

} // namespace

BENCHMARK(fullRedrawFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareQPainterFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(resizeStepFullHd)->Unit(benchmark::kMicrosecond);
