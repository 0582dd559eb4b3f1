#pragma once

#include "modKomplex.h"

#include <QString>
#include <QStringList>

// The formula caption: each power's real and imaginary part as written,
// the highest power first, "w = f(z) = (a + bi) * z^n + ... + (a + bi)".
// `re[k]` and `im[k]` belong to z^k.
QString formulaCaption(const QStringList& re, const QStringList& im);

// The same for the model's coefficients, each in its number text.
QString formulaCaption(const modKomplex& model);

enum class NumberForm { program, shortest };

// "z³ − 1", "(1 − 2i)z² + 0,5z − 3": zero terms left out, 1 and −1 as the sign, real or
// imaginary part alone where the other is 0, U+2212 minus, superscript powers, the
// locale's decimal separator; numbers by numbers::text (program) or in the shortest form
// that numbers::parse reads back to the same double (shortest). No "w = f(z) = " prefix.
QString readableFormula(const modKomplex& model, NumberForm form = NumberForm::program);

// "f(z) = z^{3} - 1": decimal point, \mathrm{i}, braces for every power, plain ASCII.
QString latexFormula(const modKomplex& model);
