#include "BareDrawing.h"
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

namespace {

// A maximised main window on a full-HD screen leaves the plot area about this.
constexpr int innerWidth = 1900;
constexpr int innerHeight = 1000;

void fullRedrawFullSize(benchmark::State& state) {
    redrawRepeatedly(state, 66, QSize(innerWidth, innerHeight));
}

// Curves 3 pixels wide, as in a classroom.
void fullRedrawFullSizeWideCurves(benchmark::State& state) {
    ZeichnenExtras extras;
    extras.curveWidth = 3;
    redrawRepeatedly(state, 66, QSize(innerWidth, innerHeight), extras);
}

// The bare drawing of the same picture at the same size, its curves
// `curvePixels` wide.
void bareQPainterDrawing(benchmark::State& state, int curvePixels) {
    const modKomplex model = randomPolynomial(66);
    plot::Samples samples;
    plot::sample(model, samples);
    const plot::Window window = extentOf(samples);
    QImage image(innerWidth, innerHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        bareDrawing(image, window, samples, {10, 20, 19, QPointF(19, 10)}, QFont(), curvePixels);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void bareQPainterFullSize(benchmark::State& state) {
    bareQPainterDrawing(state, 1);
}

void bareQPainterFullSizeWideCurves(benchmark::State& state) {
    bareQPainterDrawing(state, 3);
}

// The polar grid of four circles and twelve rays with its images over the
// full redraw, against the bare drawing of the same polylines.
void familyRedrawFullSize(benchmark::State& state) {
    ZeichnenExtras extras;
    extras.family = family::Size{4, 12};
    redrawRepeatedly(state, 66, QSize(innerWidth, innerHeight), extras);
}

void bareQPainterFamilyFullSize(benchmark::State& state) {
    const modKomplex model = randomPolynomial(66);
    plot::Samples samples;
    plot::sample(model, samples);
    const plot::Family family = plot::sampleFamily(model, samples, {4, 12});
    const plot::Window window = extentOf(samples);
    QImage image(innerWidth, innerHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        bareFamilyDrawing(image, window, samples, family, {10, 20, 19, QPointF(19, 10)}, QFont());
    }
    benchmark::DoNotOptimize(image.constBits());
}

// A quotient of degree 30 over 30, its view fitted to the image curve
// without the samples near its poles, against the bare drawing of the same
// polyline with the same gaps in the same view.
void quotientRedrawFullSize(benchmark::State& state) {
    redrawRepeatedly(state, randomQuotient(30), QSize(innerWidth, innerHeight));
}

void bareQPainterQuotientFullSize(benchmark::State& state) {
    modKomplex model = randomQuotient(30);
    QImage image(innerWidth, innerHeight, QImage::Format_RGB32);
    {
        PlotArea area;
        if (!showWithInnerSize(area, QSize(innerWidth, innerHeight))) {
            state.SkipWithError("the plot area did not get its size");
            return;
        }
        Zeichnen(model, area, true);
    }
    plot::Samples samples;
    plot::sample(model, samples);
    const plot::Window window{model.RandLinks, model.RandRechts, model.RandUnten, model.RandOben};
    for (auto _ : state) {
        bareDrawing(image, window, samples, {10, 20, 19, QPointF(19, 10)}, QFont());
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
BENCHMARK(fullRedrawFullSizeWideCurves)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareQPainterFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareQPainterFullSizeWideCurves)->Unit(benchmark::kMicrosecond);
BENCHMARK(familyRedrawFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareQPainterFamilyFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(quotientRedrawFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareQPainterQuotientFullSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(resizeStepFullHd)->Unit(benchmark::kMicrosecond);
