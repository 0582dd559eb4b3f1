/*
 * Compares three texts made from a polynomial's coefficients: the readable formula, the same with
 * NumberForm::shortest, and the LaTeX form. texts_data() holds a table of coefficients with their
 * English texts, builds a modKomplex from each entry through polynomial(), and adds it twice, for
 * English and for German. texts() then makes the locale of the row the default and compares. The
 * default locale is shared state, which cleanup() puts back after each row.
 */
#include "FormulaCaption.h"

#include <QLocale>
#include <QTest>

#include <cfloat>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

struct Coefficient {
    double re;
    double im;
};

// The highest power first, as the coefficients are typed.
modKomplex polynomial(const QList<Coefficient>& coefficients) {
    modKomplex model;
    // The degree is one less than the number of coefficients, so the list must not be empty: three
    // entries give degree 2.
    model.setDegree(std::int16_t(coefficients.size() - 1));
    for (qsizetype i = 0; i < coefficients.size(); ++i) {
        // Turns the list around, since the index in the model is the power: of four entries the
        // first goes to index 3, the last to index 0.
        const std::size_t k = std::size_t(coefficients.size() - 1 - i);
        model.KoeffRe[k] = coefficients[i].re;
        model.KoeffIm[k] = coefficients[i].im;
    }
    return model;
}

} // namespace

// Registers the model as a metatype, which a QTest column of that type needs.
Q_DECLARE_METATYPE(modKomplex)

class FormulaCaptionTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(english); }

    void texts_data();
    void texts();
};

void FormulaCaptionTest::texts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<modKomplex>("model");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("shortest");
    QTest::addColumn<QString>("latex");

    // The largest double below 1. Rounded it becomes 1, which is not written before z; the
    // shortest form has to keep all sixteen digits.
    const double belowOne = 0.9999999999999999;
    QList<Coefficient> degree66(67, {0, 0});
    degree66[0] = {1, 0};
    degree66[1] = {-2, 0};
    // With the highest power first, index 57 is the power 66 - 57 = 9 and gives the term 0.5iz⁹.
    degree66[57] = {0, 0.5};

    // The English texts; under German the decimal point becomes a comma, the LaTeX
    // stays as it is.
    const struct {
        const char* name;
        QList<Coefficient> coefficients;
        const char* program;
        const char* shortest;
        const char* latex;
    } rows[] = {
        {"cube minus one",
         {{1, 0}, {0, 0}, {0, 0}, {-1, 0}},
         "z³ − 1",
         "z³ − 1",
         "f(z) = z^{3} - 1"},
        {"minus z", {{-1, 0}, {0, 0}}, "−z", "−z", "f(z) = -z"},
        {"i z", {{0, 1}, {0, 0}}, "iz", "iz", "f(z) = \\mathrm{i} z"},
        {"minus i z", {{0, -1}, {0, 0}}, "−iz", "−iz", "f(z) = -\\mathrm{i} z"},
        {"every kind of term",
         {{1, -2}, {0.5, 0}, {-3, 0}},
         "(1 − 2i)z² + 0.5z − 3",
         "(1 − 2i)z² + 0.5z − 3",
         "f(z) = (1 - 2\\mathrm{i}) z^{2} + 0.5 z - 3"},
        {"imaginary coefficient",
         {{0, 2.5}, {-1, 0}},
         "2.5iz − 1",
         "2.5iz − 1",
         "f(z) = 2.5\\mathrm{i} z - 1"},
        {"z alone among zeros", {{0, 0}, {0, 0}, {1, 0}, {0, 0}}, "z", "z", "f(z) = z"},
        {"only the constant", {{0, 0}, {0, 0}, {-3, 0}}, "−3", "−3", "f(z) = -3"},
        {"only the constant, complex",
         {{0, 0}, {1, 1}},
         "(1 + i)",
         "(1 + i)",
         "f(z) = (1 + \\mathrm{i})"},
        {"only the constant, one", {{0, 0}, {1, 0}}, "1", "1", "f(z) = 1"},
        {"only the constant, i", {{0, 0}, {0, -1}}, "−i", "−i", "f(z) = -\\mathrm{i}"},
        {"every coefficient zero", {{0, 0}, {0, 0}}, "0", "0", "f(z) = 0"},
        {"degree 66", degree66, "z⁶⁶ − 2z⁶⁵ + 0.5iz⁹", "z⁶⁶ − 2z⁶⁵ + 0.5iz⁹",
         "f(z) = z^{66} - 2 z^{65} + 0.5\\mathrm{i} z^{9}"},
        {"tiny", {{1e-300, 0}, {0, 0}}, "1E-300z", "1E-300z", "f(z) = 1 \\cdot 10^{-300} z"},
        {"huge", {{1e300, 0}, {0, 0}}, "1E+300z", "1E+300z", "f(z) = 1 \\cdot 10^{300} z"},
        {"negative exponent with fraction",
         {{-2.5e-7, 0}, {0, 0}},
         "−2.5E-07z",
         "−2.5E-07z",
         "f(z) = -2.5 \\cdot 10^{-7} z"},
        {"negative zeros left out", {{1, -0.0}, {-0.0, -0.0}}, "z", "z", "f(z) = z"},
        {"negative zero beside a part",
         {{-0.0, -1}, {2, -0.0}},
         "−iz + 2",
         "−iz + 2",
         "f(z) = -\\mathrm{i} z + 2"},
        {"program form rounds",
         {{1, 0}, {0.1 + 0.2, 0}},
         "z + 0.3",
         "z + 0.30000000000000004",
         "f(z) = z + 0.3"},
        {"program form rounds to one",
         {{belowOne, 0}, {0, 0}},
         "z",
         "0.9999999999999999z",
         "f(z) = z"},
        {"both parts in brackets",
         {{2.5, 1.5}, {1, -1}},
         "(2.5 + 1.5i)z + (1 − i)",
         "(2.5 + 1.5i)z + (1 − i)",
         "f(z) = (2.5 + 1.5\\mathrm{i}) z + (1 - \\mathrm{i})"},
        {"both parts negative",
         {{-1, -1}, {0, 0}},
         "(−1 − i)z",
         "(−1 − i)z",
         "f(z) = (-1 - \\mathrm{i}) z"},
        {"both parts, second term",
         {{1, 0}, {-1, -1}, {0, 0}},
         "z² + (−1 − i)z",
         "z² + (−1 − i)z",
         "f(z) = z^{2} + (-1 - \\mathrm{i}) z"},
    };
    // Replaces each point, which works because the points in these texts are all decimal points.
    const auto inGerman = [](const char* text) { return QString(text).replace('.', ','); };
    for (const auto& row : rows) {
        const modKomplex model = polynomial(row.coefficients);
        QTest::addRow("en %s", row.name) << english << model << QString(row.program)
                                         << QString(row.shortest) << QString(row.latex);
        QTest::addRow("de %s", row.name) << german << model << inGerman(row.program)
                                         << inGerman(row.shortest) << QString(row.latex);
    }
}

void FormulaCaptionTest::texts() {
    QFETCH(QLocale, locale);
    QFETCH(modKomplex, model);
    QFETCH(QString, program);
    QFETCH(QString, shortest);
    QFETCH(QString, latex);

    // Has to come first: the functions take no locale, so the decimal sign follows the default
    // one.
    QLocale::setDefault(locale);
    QCOMPARE(readableFormula(model), program);
    QCOMPARE(readableFormula(model, NumberForm::shortest), shortest);
    QCOMPARE(latexFormula(model), latex);
    // The typographic minus and the raised digits of the readable form must not slip into the
    // LaTeX, which is to stay plain ASCII.
    for (const QChar c : latex) {
        QVERIFY2(c.unicode() < 0x80, qPrintable(latex));
    }
}

// No widgets are made, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(FormulaCaptionTest)
#include "tst_formula_caption.moc"
