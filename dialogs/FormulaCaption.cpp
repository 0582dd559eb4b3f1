/*
 * Writes a polynomial as one line of text, from given strings or from a model's coefficients.
 */
#include "FormulaCaption.h"

#include "Numbers.h"

QString formulaCaption(const QStringList& re, const QStringList& im) {
    QString s = "w = f(z) = ";
    // k is signed so the loop can end below 0. Parts {1, 2} and {0, 3} give "(2 + 3i) * z^1 + (1 +
    // 0i)".
    for (qsizetype k = re.size() - 1; k >= 0; --k) {
        s += "(" + re[k] + " + " + im[k];
        s += k == 0 ? QString("i)") : QString("i) * z^%1 + ").arg(k);
    }
    return s;
}

QString formulaCaption(const modKomplex& model) {
    QStringList re;
    QStringList im;
    for (std::size_t k = 0; k < model.KoeffRe.size() && k < model.KoeffIm.size(); ++k) {
        re << numbers::text(model.KoeffRe[k]);
        im << numbers::text(model.KoeffIm[k]);
    }
    return formulaCaption(re, im);
}
