#include "BenchModels.h"
#include "PlotDrawing.h"
#include "Winding.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// z^66 - 1/2 on the start circle: a curve whose samples settle every chord.
modKomplex smoothPolynomial() {
    modKomplex model;
    model.setStartValues();
    model.setDegree(66);
    model.KoeffRe[0] = -0.5;
    model.KoeffRe[66] = 1;
    return model;
}

void winding(benchmark::State& state, const modKomplex& model) {
    plot::Samples samples;
    plot::sample(model, samples);
    for (auto _ : state) {
        const auto n = windingNumber(model, samples.cosT, samples.sinT, samples.re, samples.im);
        benchmark::DoNotOptimize(n);
        if (!n) {
            state.SkipWithError("the winding number is not defined");
            return;
        }
    }
}

void windingAtDegree66(benchmark::State& state) {
    winding(state, randomPolynomial(66));
}

void windingAtDegree66Smooth(benchmark::State& state) {
    winding(state, smoothPolynomial());
}

void zerosAtDegree66(benchmark::State& state) {
    const modKomplex model = randomPolynomial(66);
    for (auto _ : state) {
        const ZeroSet zeros = findZeros(model);
        benchmark::DoNotOptimize(zeros.zeros.data());
        if (zeros.state != ZeroSet::Found) {
            state.SkipWithError("MPSolve found no zeros");
            return;
        }
    }
}

} // namespace

BENCHMARK(windingAtDegree66)->Unit(benchmark::kMicrosecond);
BENCHMARK(windingAtDegree66Smooth)->Unit(benchmark::kMicrosecond);
BENCHMARK(zerosAtDegree66)->Unit(benchmark::kMillisecond);
