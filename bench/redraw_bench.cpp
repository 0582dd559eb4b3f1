/*
 * Times full redraws at three degrees and the bare evaluation of a degree 1000 polynomial around
 * the unit circle. It also holds the main function, which creates the application object before it
 * runs the registered benchmarks, because widgets cannot exist without one.
 */
#include "BenchModels.h"
#include "PlotDrawing.h"
#include "modKomplex.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>

namespace {

// The plot area's inner size in a main window of the designed size.
constexpr int innerWidth = 569;
constexpr int innerHeight = 345;

void fullRedraw(benchmark::State& state) {
    redrawRepeatedly(state, static_cast<int>(state.range(0)), QSize(innerWidth, innerHeight));
}

void imagesAtHighDegree(benchmark::State& state) {
    modKomplex model;
    model.setStartValues();
    model.Grad = static_cast<std::int16_t>(state.range(0));
    // Falling magnitudes with fixed signs: no overflow on the unit circle,
    // and no subnormal numbers to slow the arithmetic down.
    std::mt19937_64 random(1000);
    std::bernoulli_distribution negative;
    for (int k = 0; k <= model.Grad; ++k) {
        // Falls from 1 at k = 0 to about 1e-6 at k = 1000. The sizes add up to less than 1.65,
        // which bounds the real and imaginary coefficient sums alike.
        const double size = 1.0 / ((k + 1.0) * (k + 1.0));
        model.KoeffRe.push_back(negative(random) ? -size : size);
        model.KoeffIm.push_back(negative(random) ? -size : size);
    }
    std::array<double, plot::segments + 1> cosT, sinT, re, im;
    for (int i = 0; i <= plot::segments; ++i) {
        cosT[i] = std::cos(plot::angle(i));
        sinT[i] = std::sin(plot::angle(i));
    }
    for (auto _ : state) {
        const std::size_t finite =
            model.Bilder(cosT.data(), sinT.data(), cosT.size(), re.data(), im.data());
        benchmark::DoNotOptimize(finite);
        // Nothing here reads re and im, so this makes the compiler treat their contents as used.
        benchmark::ClobberMemory();
        // A count below the number of points means that some image was not finite, and the timing
        // would not be comparable.
        if (finite != cosT.size()) {
            state.SkipWithError("the images overflowed");
            return;
        }
    }
}

} // namespace

BENCHMARK(fullRedraw)->Arg(1)->Arg(10)->Arg(66)->Unit(benchmark::kMicrosecond);
BENCHMARK(imagesAtHighDegree)->Arg(1000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv; whatever it does not know is reported next and
    // ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Has to come before QApplication, whose constructor picks the platform. A value set by the
    // user wins; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
