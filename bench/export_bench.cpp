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
        Zeichnen(model, canvas, false);
        benchmark::DoNotOptimize(&target);
    }
}

// What a straightforward QPainter drawing of the same picture costs: the
// same 2000 segments in two alternating pens, both axes with 20 ticks and 20
// labels each at the same size, and nothing of the program's own code.
void bareDrawing(QImage& image, const modKomplex& model, const plot::Samples& samples) {
    const double left = model.RandLinks;
    const double top = model.RandOben;
    const double w = model.RandRechts - left;
    const double h = top - model.RandUnten;
    const auto pixel = [&](double re, double im) {
        return QPointF((re - left) * width / w, (top - im) * height / h);
    };
    const QPointF origin = pixel(0, 0);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.setFont(labelFont());
    for (int i = 1; i <= plot::segments; ++i) {
        painter.setPen(QColor(Qt::blue));
        painter.drawLine(pixel(samples.cosT[i - 1], samples.sinT[i - 1]),
                         pixel(samples.cosT[i], samples.sinT[i]));
        painter.setPen(QColor(Qt::red));
        painter.drawLine(pixel(samples.re[i - 1], samples.im[i - 1]),
                         pixel(samples.re[i], samples.im[i]));
    }
    painter.setPen(Qt::black);
    painter.drawLine(QPointF(0, origin.y()), QPointF(width, origin.y()));
    painter.drawLine(QPointF(origin.x(), 0), QPointF(origin.x(), height));
    for (int k = 0; k < 20; ++k) {
        const double re = left + w * (k + 0.5) / 20;
        const QPointF at = pixel(re, 0);
        painter.drawLine(at - QPointF(0, 20), at + QPointF(0, 20));
        painter.drawText(at + QPointF(0, 50), QString(" %1 ").arg(re, 0, 'g', 3));
        const double im = model.RandUnten + h * (k + 0.5) / 20;
        const QPointF on = pixel(0, im);
        painter.drawLine(on - QPointF(30, 0), on + QPointF(30, 0));
        painter.drawText(on + QPointF(30, 30), QString(" %1 ").arg(im, 0, 'g', 3));
    }
}

QImage bareImage() {
    QImage image(width, height, QImage::Format_RGB32);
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
        image.save(file, "PNG");
    }
    reportFile(state, file);
}

} // namespace

BENCHMARK(exportPng)->Unit(benchmark::kMillisecond);
BENCHMARK(bareQPainterPng)->Unit(benchmark::kMillisecond);
BENCHMARK(exportDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(bareQPainterDrawing)->Unit(benchmark::kMillisecond);
