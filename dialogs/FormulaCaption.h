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
