#include "FormulaCaption.h"

#include "Numbers.h"

#include <cmath>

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

namespace {

// How one way of writing f spells its parts; the terms are laid out alike.
struct Notation {
    QString minus;
    QString unit;
    // Between a coefficient and the power of z.
    QString times;
    // A part's magnitude.
    QString (*number)(double);
    // z^k for k >= 1.
    QString (*power)(int);
};

QString superscriptPower(int k) {
    static const QString digits = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString shown = "z";
    if (k > 1) {
        for (const QChar c : QString::number(k)) {
            shown += digits[c.digitValue()];
        }
    }
    return shown;
}

QString bracedPower(int k) {
    return k > 1 ? QString("z^{%1}").arg(k) : QString("z");
}

// A number text with an exponent as a worksheet shows it: 1e-07 as 1 \cdot 10^{-7}.
QString latexNumber(double magnitude) {
    const QString shown = numbers::pointText(magnitude);
    const qsizetype e = shown.indexOf('e');
    if (e < 0) {
        return shown;
    }
    return shown.left(e) + QString(" \\cdot 10^{%1}").arg(shown.mid(e + 1).toInt());
}

QString programNumber(double magnitude) {
    return numbers::text(magnitude);
}

QString shortestNumber(double magnitude) {
    return numbers::shortest(magnitude);
}

QString terms(const modKomplex& model, const Notation& notation) {
    QString shown;
    for (std::size_t k = model.termCount(); k-- > 0;) {
        const double re = model.KoeffRe[k];
        const double im = model.KoeffIm[k];
        const QString reText = notation.number(std::fabs(re));
        const QString imText = notation.number(std::fabs(im));
        const bool hasRe = re != 0.0;
        const bool hasIm = im != 0.0;
        if (!hasRe && !hasIm) {
            continue;
        }
        // A part written as 1 is i alone, or the sign alone before z.
        const QString imPart = (imText == "1" ? QString() : imText) + notation.unit;
        bool negative = false;
        QString coefficient;
        if (hasRe && hasIm) {
            coefficient = "(" + (re < 0 ? notation.minus : QString()) + reText +
                          (im < 0 ? " " + notation.minus + " " : QString(" + ")) + imPart + ")";
        } else if (hasRe) {
            negative = re < 0;
            coefficient = k > 0 && reText == "1" ? QString() : reText;
        } else {
            negative = im < 0;
            coefficient = imPart;
        }
        if (!shown.isEmpty()) {
            shown += negative ? " " + notation.minus + " " : QString(" + ");
        } else if (negative) {
            shown += notation.minus;
        }
        shown += coefficient;
        if (k > 0) {
            shown += (coefficient.isEmpty() ? QString() : notation.times) + notation.power(int(k));
        }
    }
    return shown.isEmpty() ? notation.number(0.0) : shown;
}

} // namespace

QString readableFormula(const modKomplex& model, NumberForm form) {
    const Notation notation{QString(QChar(0x2212)), "i", "",
                            form == NumberForm::program ? programNumber : shortestNumber,
                            superscriptPower};
    return terms(model, notation);
}

// Plain ASCII so that a worksheet takes it under pdflatex without inputenc
// or unicode-math, and the decimal point whatever the locale, since a comma
// in TeX's math mode is punctuation with a space after it.
QString latexFormula(const modKomplex& model) {
    const Notation notation{"-", "\\mathrm{i}", " ", latexNumber, bracedPower};
    return "f(z) = " + terms(model, notation);
}
