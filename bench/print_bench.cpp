/*
 * Times printing the degree 66 plot to a PDF through the program's page code, and beside it a bare
 * QPrinter page with a similar load of lines and labels. Both keep one printer and one output file
 * for all passes and report the size of the last PDF.
 */
#include "BenchModels.h"
#include "Drucken.h"
#include "PageCanvas.h"
#include "PlotArea.h"
#include "PlotDrawing.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

void reportFile(benchmark::State& state, const QString& pdf) {
    state.counters["bytes"] = double(QFileInfo(pdf).size());
}

void printDegree66(benchmark::State& state) {
    const modKomplex model = fittedPolynomial();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Orbiskop.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    for (auto _ : state) {
        // Made anew in each pass, so setting up the page counts in the time.
        PageCanvas page(printer, QApplication::font());
        Drucken(model, page, model.RandLinks, model.RandRechts, model.RandUnten, model.RandOben);
    }
    reportFile(state, pdf);
}

// What the page costs at the least: QPrinter itself, 2000 segments in two
// alternating colours and 20 labels, nothing of the program's own.
void barePrinter(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("bare.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    // A quarter of a millimetre in device pixels: at 1200 dpi, 1200 * 0.25 / 25.4 is about 11.8.
    const double width = printer.resolution() * 0.25 / 25.4;
    for (auto _ : state) {
        // The painter begins the document here and ends it when it goes out of scope, so each pass
        // includes finishing the PDF.
        QPainter painter(&printer);
        QPen pen(Qt::blue, width);
        for (int i = 1; i <= plot::segments; ++i) {
            const auto point = [&](int j, double radius) {
                const double t = plot::angle(j);
                // Scales a circle to the page as an ellipse around its centre; the minus is there
                // because y grows downwards. Angle 0 with radius 0.5 lands at three quarters of
                // the width and half the height.
                return QPointF(area.width() / 2 * (1 + radius * std::cos(t)),
                               area.height() / 2 * (1 - radius * std::sin(t)));
            };
            pen.setColor(Qt::blue);
            // The painter keeps its own copy of the pen, so a new colour takes effect only once
            // the pen is set again.
            painter.setPen(pen);
            painter.drawLine(point(i - 1, 0.5), point(i, 0.5));
            pen.setColor(Qt::red);
            painter.setPen(pen);
            painter.drawLine(point(i - 1, 0.9), point(i, 0.9));
        }
        painter.setPen(Qt::black);
        for (int i = 0; i < 20; ++i) {
            painter.drawText(QPointF(area.width() * i / 20, area.height() / 2), " 0,25 ");
        }
    }
    reportFile(state, pdf);
}

} // namespace

BENCHMARK(printDegree66)->Unit(benchmark::kMillisecond);
BENCHMARK(barePrinter)->Unit(benchmark::kMillisecond);
