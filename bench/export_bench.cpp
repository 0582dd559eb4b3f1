/*
 * Times the making of a 3000 x 2000 pixel plot in four ways: through the program's own drawing
 * code or as a bare QPainter drawing, each alone or with PNG encoding and writing. All four start
 * from a fitted polynomial that already holds the edges of its view. The program's drawing sets up
 * its target anew in each pass, while the bare one samples the curve and makes its image once,
 * before the timing starts.
 */
#include "BareDrawing.h"
#include "BenchModels.h"
#include "ExportPicture.h"
#include "FileSaving.h"
#include "PictureCanvas.h"
#include "PictureTarget.h"
#include "PlotDrawing.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A picture for a worksheet: 3000 x 2000 pixels at 300 dpi, lines one pixel wide.
constexpr int width = 3000;
constexpr int height = 2000;
constexpr int dpi = 300;

PictureSettings worksheetPng() {
    PictureSettings settings;
    settings.pixels = QSize(width, height);
    settings.dpi = dpi;
    return settings;
}

QFont labelFont() {
    QFont font("Liberation Sans Narrow");
    font.setPointSizeF(8.25);
    return font;
}

void reportFile(benchmark::State& state, const QString& file) {
    // Has to run while the caller's QTemporaryDir lives, since its destructor deletes the file. A
    // file that does not exist shows as 0 bytes.
    state.counters["bytes"] = double(QFileInfo(file).size());
}

// The whole export as the command does it: drawn anew, encoded, written.
void exportPng(benchmark::State& state) {
    const modKomplex model = fittedPolynomial();
    QTemporaryDir dir;
    const QString file = dir.filePath("blatt.png");
    for (auto _ : state) {
        saveWholeFile(file, exportPicture(model, {}, worksheetPng(), labelFont(), {}));
    }
    reportFile(state, file);
}

// The drawing alone: the picture's target, the plot through the shared
// routine, no encoding.
void exportDrawing(benchmark::State& state) {
    modKomplex model = fittedPolynomial();
    for (auto _ : state) {
        PictureTarget target(worksheetPng());
        PictureCanvas canvas(target.painter(), target.size(), target.unitsPerPixel(),
                             target.lineWidth(), target.labelFont(labelFont()));
        // False keeps the view as it was fitted, so each pass draws the same picture.
        Zeichnen(model, canvas, false);
        benchmark::DoNotOptimize(&target);
    }
}

// The bare drawing of the same picture at the same size, its ticks and
// labels sized for it.
void bareDrawing(QImage& image, const modKomplex& model, const plot::Samples& samples) {
    // Five arguments select a different overload, so this function does not call itself. The edges
    // go in as left, right, bottom, top.
    bareDrawing(image, {model.RandLinks, model.RandRechts, model.RandUnten, model.RandOben},
                samples, {20, 50, 30, QPointF(30, 30)}, labelFont());
}

QImage bareImage() {
    QImage image(width, height, QImage::Format_RGB32);
    // QImage keeps its resolution in dots per metre, and an inch is 0.0254 m: 300 / 0.0254 is
    // 11811.02, rounded to 11811.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

void bareQPainterDrawing(benchmark::State& state) {
    const modKomplex model = fittedPolynomial();
    plot::Samples samples;
    plot::sample(model, samples);
    QImage image = bareImage();
    for (auto _ : state) {
        bareDrawing(image, model, samples);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void bareQPainterPng(benchmark::State& state) {
    const modKomplex model = fittedPolynomial();
    plot::Samples samples;
    plot::sample(model, samples);
    QTemporaryDir dir;
    const QString file = dir.filePath("bare.png");
    QImage image = bareImage();
    for (auto _ : state) {
        bareDrawing(image, model, samples);
        // Each pass overwrites the same file, so the size reported afterwards is that of the last
        // picture.
        image.save(file, "PNG");
    }
    reportFile(state, file);
}

} // namespace

BENCHMARK(exportPng)->Unit(benchmark::kMillisecond);
BENCHMARK(bareQPainterPng)->Unit(benchmark::kMillisecond);
BENCHMARK(exportDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(bareQPainterDrawing)->Unit(benchmark::kMillisecond);
