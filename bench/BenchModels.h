#pragma once

#include "PlotArea.h"
#include "Prompts.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QSize>

#include <benchmark/benchmark.h>

#include <random>

// Coefficients of modest size, the same on every run, on the start circle:
// the polynomial every redraw benchmark draws.
inline modKomplex randomPolynomial(int degree) {
    modKomplex model;
    model.setStartValues();
    model.setDegree(static_cast<std::int16_t>(degree));
    std::mt19937_64 random(66);
    std::uniform_real_distribution<double> coefficient(-1.0, 1.0);
    for (int k = 0; k <= degree; ++k) {
        model.KoeffRe[k] = coefficient(random);
        model.KoeffIm[k] = coefficient(random);
    }
    return model;
}

// p of the degree as above over a q of the same degree drawn the same way
// from a seed of its own.
inline modKomplex randomQuotient(int degree) {
    modKomplex model = randomPolynomial(degree);
    std::mt19937_64 random(30);
    std::uniform_real_distribution<double> coefficient(-1.0, 1.0);
    for (int k = 0; k <= degree; ++k) {
        model.NennerRe.push_back(coefficient(random));
        model.NennerIm.push_back(coefficient(random));
    }
    return model;
}

// Every prompt gets the start radius.
class StartRadius : public Prompts {
public:
    QString input(const QString&, const QString&, const QString&) override { return "1"; }
    void warning(const QString&, const QString&) override {}
};

// Shows the plot area with the given inner size; a hidden widget gets its
// resize, and so its image, only when shown. False when the window system
// would not give it that size.
inline bool showWithInnerSize(PlotArea& area, QSize inner) {
    const int frame = area.frameWidth();
    area.setGeometry(0, 0, inner.width() + 2 * frame, inner.height() + 2 * frame);
    area.show();
    return area.contentsRect().size() == inner;
}

// Full fitted redraws of the degree's polynomial on a plot area of that inner
// size.
inline void redrawRepeatedly(benchmark::State& state, modKomplex model, QSize inner,
                             const ZeichnenExtras& extras = {}) {
    PlotArea area;
    if (!showWithInnerSize(area, inner)) {
        state.SkipWithError("the plot area did not get its size");
        return;
    }
    for (auto _ : state) {
        Zeichnen(model, area, true, extras);
    }
}

inline void redrawRepeatedly(benchmark::State& state, int degree, QSize inner,
                             const ZeichnenExtras& extras = {}) {
    redrawRepeatedly(state, randomPolynomial(degree), inner, extras);
}

// The polynomial of degree 66 on the start circle, with its view fitted on a
// plot area of the designed size.
inline modKomplex fittedPolynomial() {
    modKomplex model = randomPolynomial(66);
    PlotArea area;
    area.setGeometry(0, 0, 569, 345);
    area.show();
    Zeichnen(model, area, true);
    return model;
}
