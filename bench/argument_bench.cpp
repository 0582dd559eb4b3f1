#include "ArgumentPrinciple.h"
#include "BenchModels.h"
#include "ExactZeros.h"
#include "PlotDrawing.h"
#include "Poles.h"
#include "Winding.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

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

// z^66 - 1e264 on a circle of radius 1e-11 around its zero near 1e4: the
// redraw's values cannot settle it, the centred polynomial does. What a hard
// circle costs at most beside a redraw.
void windingAroundFarZeroAtDegree66(benchmark::State& state) {
    modKomplex model;
    model.setStartValues();
    model.setDegree(66);
    model.KoeffRe[0] = -1e264;
    model.KoeffRe[66] = 1;
    model.ZentrumRe = 1e4;
    model.Radius = 1e-11;
    winding(state, model);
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

// The zeros are solved once per polynomial; each new circle only compares
// the discs with it.
void zerosCountedForNewCircle(benchmark::State& state) {
    const modKomplex model = randomPolynomial(66);
    const ZeroSet zeros = findZeros(model);
    double centre = 0;
    for (auto _ : state) {
        centre = centre < 1 ? centre + 0x1p-10 : 0;
        const ZeroCount count = countZeros(zeros, centre, -centre, 0.75);
        benchmark::DoNotOptimize(count);
    }
}

// z^66 - 1 on the unit circle and on one an ulp wider: every disc meets the
// circle, and the exact test finds the zeros on it, or finds none.
void zerosCountedExactly(benchmark::State& state, double radius, ZeroCount::State expected) {
    modKomplex model;
    model.setStartValues();
    model.setDegree(66);
    model.KoeffRe[0] = -1;
    model.KoeffRe[66] = 1;
    model.Radius = radius;
    const ZeroSet zeros = findZeros(model);
    for (auto _ : state) {
        const ZeroCount count = countZeros(zeros, model);
        benchmark::DoNotOptimize(count);
        if (count.state != expected) {
            state.SkipWithError("the exact test decided otherwise");
            return;
        }
    }
}

void zerosOnCircleProvedAtDegree66(benchmark::State& state) {
    zerosCountedExactly(state, 1, ZeroCount::OnCircle);
}

void zerosJustOffCircleAtDegree66(benchmark::State& state) {
    zerosCountedExactly(state, std::nextafter(1.0, 2.0), ZeroCount::MeetsCircle);
}

// Where floating point cannot tell: one zero 1e-12 of the radius outside the
// unit circle, 65 others spread inside and outside it, rounded to doubles.
void exactCountAtDegree66(benchmark::State& state) {
    std::mt19937_64 random(66);
    std::uniform_real_distribution<double> angle(0, 6.283);
    std::uniform_real_distribution<double> radii(0.3, 1.8);
    std::vector<std::complex<double>> c{1};
    for (int k = 0; k < 66; ++k) {
        const std::complex<double> root =
            std::polar(k == 0 ? 1 + 1e-12 : radii(random), angle(random));
        std::vector<std::complex<double>> next(c.size() + 1);
        for (std::size_t j = 0; j < c.size(); ++j) {
            next[j + 1] += c[j];
            next[j] -= root * c[j];
        }
        c = next;
    }
    std::vector<double> re, im;
    for (const std::complex<double>& a : c) {
        re.push_back(a.real());
        im.push_back(a.imag());
    }
    for (auto _ : state) {
        const ExactZeros count = exactZeros(re, im, 0, 0, 1);
        benchmark::DoNotOptimize(count);
        if (count.state != ExactZeros::Counted || count.onCircle != 0) {
            state.SkipWithError("the exact count decided nothing");
            return;
        }
    }
}

// A quotient of degree 30 over 30, both of modest random coefficients, on
// the start circle; `seed` gives another one.
modKomplex quotientAt30Over30(unsigned seed) {
    modKomplex model = randomPolynomial(30);
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> coefficient(-1.0, 1.0);
    for (int k = 0; k <= 30; ++k) {
        model.KoeffRe[k] = coefficient(random);
        model.NennerRe.push_back(coefficient(random));
        model.NennerIm.push_back(coefficient(random));
    }
    return model;
}

// What a new quotient costs the bar before it shows its counts: the zeros of
// p and of q solved, then both counted by their curves and their discs.
void quotientCountsFirstSolveAt30Over30(benchmark::State& state) {
    plot::Samples samples;
    unsigned seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const modKomplex model = quotientAt30Over30(++seed);
        plot::sample(model, samples);
        state.ResumeTiming();
        const ZeroSet zeros = findZeros(numeratorOf(model));
        const QuotientCounts counts = quotientCounts(model, zeros, samples.cosT, samples.sinT);
        benchmark::DoNotOptimize(counts);
        if (counts.zeros.state == ArgumentCounts::Undecided ||
            counts.poles.state == ArgumentCounts::Undecided) {
            state.SkipWithError("the counts are left to the exact decision");
            return;
        }
    }
}

// Zeros and poles solved once; each new circle counts them anew from the
// curves of p and q and the discs.
void quotientClassifiedForNewCircle(benchmark::State& state) {
    modKomplex model = quotientAt30Over30(1);
    const ZeroSet zeros = findZeros(numeratorOf(model));
    plot::Samples samples;
    plot::sample(model, samples);
    double centre = 0;
    for (auto _ : state) {
        centre = centre < 0.5 ? centre + 0x1p-10 : 0;
        model.ZentrumRe = centre;
        model.ZentrumIm = -centre;
        const QuotientCounts counts = quotientCounts(model, zeros, samples.cosT, samples.sinT);
        benchmark::DoNotOptimize(counts);
    }
}

} // namespace

BENCHMARK(windingAtDegree66)->Unit(benchmark::kMicrosecond);
BENCHMARK(windingAtDegree66Smooth)->Unit(benchmark::kMicrosecond);
BENCHMARK(windingAroundFarZeroAtDegree66)->Unit(benchmark::kMicrosecond);
BENCHMARK(zerosAtDegree66)->Unit(benchmark::kMillisecond);
BENCHMARK(zerosCountedForNewCircle)->Unit(benchmark::kMicrosecond);
BENCHMARK(zerosOnCircleProvedAtDegree66)->Unit(benchmark::kMillisecond);
BENCHMARK(zerosJustOffCircleAtDegree66)->Unit(benchmark::kMillisecond);
BENCHMARK(exactCountAtDegree66)->Unit(benchmark::kMillisecond);
BENCHMARK(quotientCountsFirstSolveAt30Over30)->Unit(benchmark::kMillisecond);
BENCHMARK(quotientClassifiedForNewCircle)->Unit(benchmark::kMicrosecond);
