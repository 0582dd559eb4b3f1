/*
 * Times the phase portrait of a degree 66 polynomial: the image alone at two sizes, whole redraws
 * with and without it, and the image against numpy's for the same grid. Each benchmark first fits
 * the view by drawing into a plot area, then takes the window's edges from the model. The redraws
 * reach the portrait through a callback and a cache that lives across the passes, so moving one
 * edge of the view decides whether the kept image still serves. The numpy run is a separate
 * process that gets the grid and the coefficients on its command line and prints its time.
 */
#include "BenchModels.h"
#include "PhaseImage.h"
#include "PhasePortrait.h"
#include "PlotArea.h"
#include "PlotDrawing.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QProcess>
#include <QStringList>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr QSize fullSize(1900, 1000);
constexpr QSize designedSize(569, 345);

// The redraw benchmarks' polynomial of degree 66 with its fitted view.
modKomplex fittedPolynomial(QSize inner) {
    modKomplex model = randomPolynomial(66);
    PlotArea area;
    showWithInnerSize(area, inner);
    // True fits the view and leaves its edges in the model, so the returned copy no longer needs
    // the plot area.
    Zeichnen(model, area, true);
    return model;
}

plot::Window viewOf(const modKomplex& model) {
    return {model.RandLinks, model.RandRechts, model.RandUnten, model.RandOben};
}

// Four real multiply-adds for each step of Horner's rule at each pixel.
double multiplyAdds(const modKomplex& model, QSize pixels) {
    // A complex multiply-add takes two real ones for each of its two parts. Degree 66 at 1900 x
    // 1000 gives 4 * 66 * 1900000, about 5.0e8 per image. Starting with 4.0 keeps the whole
    // product in double, where a high degree cannot overflow an int.
    return 4.0 * model.Grad * pixels.width() * pixels.height();
}

void portrait(benchmark::State& state, QSize pixels) {
    const modKomplex model = fittedPolynomial(pixels);
    const phase::Polynomial f = phase::polynomialOf(model);
    for (auto _ : state) {
        const QImage image = phaseImage(f, viewOf(model), pixels);
        benchmark::DoNotOptimize(image.constBits());
    }
    // The value is for one pass; the flag multiplies it by the number of passes and divides by the
    // measured time. At 1 ms per image, 5.0e8 becomes 5.0e11 per second.
    state.counters["multiply_adds_per_s"] = benchmark::Counter(
        multiplyAdds(model, pixels), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["cores"] = QThread::idealThreadCount();
}

void portraitFullSize(benchmark::State& state) {
    portrait(state, fullSize);
}

void portraitDesigned(benchmark::State& state) {
    portrait(state, designedSize);
}

// Redraws at the designed size as the view's commands do them, with the
// portrait shown: kept while the view stays (a colour, the circle without
// refit, a resize back and forth), or made anew each time (every zoom).
void redrawWithPortrait(benchmark::State& state, bool newView) {
    modKomplex model = fittedPolynomial(designedSize);
    PlotArea area;
    if (!showWithInnerSize(area, designedSize)) {
        state.SkipWithError("the plot area did not get its size");
        return;
    }
    PhaseImageCache cache;
    ZeichnenExtras extras;
    // Captures the cache and the model by reference, so both must outlive the redraws. The
    // polynomial is converted again at each call, even when the cache can return its kept image.
    extras.portrait = [&](const plot::Window& window, QSize pixels) {
        return cache.image(phase::polynomialOf(model), window, pixels);
    };
    // Taken once, before the loop: were it measured again in each pass, the widening below would
    // add up and the view would drift.
    const double width = model.RandRechts - model.RandLinks;
    int step = 0;
    for (auto _ : state) {
        if (newView) {
            // Odd steps widen the view by a thousandth and even steps restore it, so the window
            // differs from that of the pass before. A width of 2 alternates between 2.002 and 2.
            model.RandRechts = model.RandLinks + width * (1 + 1e-3 * (++step % 2));
        }
        Zeichnen(model, area, false, extras);
    }
}

void redrawDesignedPortraitKept(benchmark::State& state) {
    redrawWithPortrait(state, false);
}

void redrawDesignedPortraitMade(benchmark::State& state) {
    redrawWithPortrait(state, true);
}

void redrawDesignedWithoutPortrait(benchmark::State& state) {
    modKomplex model = fittedPolynomial(designedSize);
    PlotArea area;
    if (!showWithInnerSize(area, designedSize)) {
        state.SkipWithError("the plot area did not get its size");
        return;
    }
    for (auto _ : state) {
        Zeichnen(model, area, false);
    }
}

// numpy's portrait of the same grid, timed by the script itself; 0 when
// there is no Python with numpy.
double numpySeconds(const modKomplex& model, QSize pixels, int repeats) {
    const plot::Window w = viewOf(model);
    QStringList arguments = {QStringLiteral(ORBISKOP_BENCH_DIR "/phase_numpy.py"),
                             QString::number(pixels.width()), QString::number(pixels.height())};
    for (double edge : {w.left, w.right, w.bottom, w.top}) {
        // Seventeen significant digits bring a double back exactly, so numpy works on the same
        // edges and coefficients.
        arguments << QString::number(edge, 'g', 17);
    }
    // The arguments go by position: size, four edges, repeats, then real and imaginary part of
    // each coefficient from degree 0 up. Degree 66 adds 67 pairs.
    arguments << QString::number(repeats);
    for (int k = 0; k <= model.Grad; ++k) {
        arguments << QString::number(model.KoeffRe[k], 'g', 17)
                  << QString::number(model.KoeffIm[k], 'g', 17);
    }
    // Debian's own Python first: that is where python3-numpy goes.
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        QProcess process;
        process.start(python, arguments);
        // Waits up to ten minutes. A program that cannot be started, runs out of time or exits
        // with an error leads on to the next candidate.
        if (process.waitForFinished(600000) && process.exitCode() == 0) {
            bool ok = false;
            const double seconds = process.readAllStandardOutput().trimmed().toDouble(&ok);
            // Only a positive number counts as a time, which leaves 0 free to mean failure.
            if (ok && seconds > 0) {
                return seconds;
            }
        }
    }
    return 0;
}

// Both portraits of the full-size grid at degree 66, each the fastest of a
// few runs, measured one after the other in this run.
void portraitAgainstNumpy(benchmark::State& state) {
    const modKomplex model = fittedPolynomial(fullSize);
    const phase::Polynomial f = phase::polynomialOf(model);
    for (auto _ : state) {
        const double numpy = numpySeconds(model, fullSize, 3);
        if (numpy == 0) {
            state.SkipWithError("no python3 with numpy (scripts/install-packages test)");
            return;
        }
        // Larger than any run will take, so the first one replaces it.
        double ours = 1e9;
        for (int run = 0; run < 20; ++run) {
            const auto start = std::chrono::steady_clock::now();
            const QImage image = phaseImage(f, viewOf(model), fullSize);
            benchmark::DoNotOptimize(image.constBits());
            ours = std::min(
                ours,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        // Hands over the fastest run as the time of this pass; UseManualTime at the registration
        // relies on it.
        state.SetIterationTime(ours);
        state.counters["numpy_ms"] = numpy * 1e3;
        state.counters["ours_ms"] = ours * 1e3;
        state.counters["numpy_over_ours"] = numpy / ours;
        state.counters["multiply_adds_per_s"] = multiplyAdds(model, fullSize) / ours;
        state.counters["cores"] = QThread::idealThreadCount();
    }
}

} // namespace

// Wall time includes work done on other threads, which the CPU time of the calling thread would
// miss.
BENCHMARK(portraitFullSize)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(portraitDesigned)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(redrawDesignedWithoutPortrait)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(redrawDesignedPortraitKept)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(redrawDesignedPortraitMade)->Unit(benchmark::kMicrosecond)->UseRealTime();
// One pass already holds the repeats of both sides. Without the fixed count the library could run
// the whole comparison, Python included, several times.
BENCHMARK(portraitAgainstNumpy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
