/*
 * Checks two models against each other field by field and reports the first difference as a test
 * failure. By default a failing check returns from this function alone, so the calling test runs
 * on unless it asks QTest::currentTestFailed().
 */
#pragma once

#include "CompareBits.h"
#include "modKomplex.h"

#include <QTest>

// Every value a session keeps, the doubles bit for bit.
inline void compareModels(const modKomplex& actual, const modKomplex& expected) {
    QCOMPARE(actual.Grad, expected.Grad);
    // The sizes come first because the loop indexes both models by the expected KoeffRe; a shorter
    // actual array would be read past its end.
    QCOMPARE(actual.KoeffRe.size(), expected.KoeffRe.size());
    QCOMPARE(actual.KoeffIm.size(), expected.KoeffIm.size());
    for (std::size_t k = 0; k < expected.KoeffRe.size(); ++k) {
        COMPARE_BITS(actual.KoeffRe[k], expected.KoeffRe[k]);
        COMPARE_BITS(actual.KoeffIm[k], expected.KoeffIm[k]);
    }
    QCOMPARE(actual.NennerRe.size(), expected.NennerRe.size());
    QCOMPARE(actual.NennerIm.size(), expected.NennerIm.size());
    for (std::size_t k = 0; k < expected.NennerRe.size(); ++k) {
        COMPARE_BITS(actual.NennerRe[k], expected.NennerRe[k]);
        COMPARE_BITS(actual.NennerIm[k], expected.NennerIm[k]);
    }
    // A failure here prints both values, but not which field differed.
    for (double modKomplex::*field :
         {&modKomplex::Radius, &modKomplex::ZentrumRe, &modKomplex::ZentrumIm,
          &modKomplex::RandLinks, &modKomplex::RandRechts, &modKomplex::RandUnten,
          &modKomplex::RandOben, &modKomplex::RasterRe, &modKomplex::RasterIm}) {
        COMPARE_BITS(actual.*field, expected.*field);
    }
    QCOMPARE(actual.FarbeHintergrund, expected.FarbeHintergrund);
    QCOMPARE(actual.FarbeKoordinaten, expected.FarbeKoordinaten);
    QCOMPARE(actual.FarbeUrbild, expected.FarbeUrbild);
    QCOMPARE(actual.FarbeBild, expected.FarbeBild);
}
