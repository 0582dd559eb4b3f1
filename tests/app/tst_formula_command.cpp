/*
 * Tests the menu command that reads f(z) from one typed line, mostly by comparing two states of a
 * window. drawn() builds a window showing f(z) = z, shown() copies its model, picture and
 * captions, and compareShown() checks such a copy against another, taken earlier or from a window
 * that went through the coefficient dialog. Prompts are scripted: answers are queued before a menu
 * item is triggered, and the questions and warnings it caused are read afterwards. Further tests
 * cover what a session file keeps of the line, whether written formulas parse back to their
 * coefficients, and quotients.
 */
#include "CompareBits.h"
#include "CompareModels.h"
#include "Document.h"
#include "FileContents.h"
#include "Formula.h"
#include "FormulaCaption.h"
#include "MainWindowFixture.h"
#include "Numbers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <variant>

namespace {

// The boxes of the coefficient dialog not named hold 0.
using Boxes = QList<std::pair<QString, QString>>;

// Builds the answer for a coefficient dialog of the given degree. boxes(3, {{"txtRe(3)", "1"}})
// lists eight zeros, txtRe(0) to txtIm(3), and then txtRe(3) once more with 1.
ModalDriver::Answer boxes(int degree, const Boxes& named) {
    Boxes all;
    for (int k = 0; k <= degree; ++k) {
        all << std::pair{QString("txtRe(%1)").arg(k), QString("0")}
            << std::pair{QString("txtIm(%1)").arg(k), QString("0")};
    }
    // The named boxes come after the zeros, so a named box occurs twice and the later text has to
    // win. Swapping the two lists would put the zeros last.
    return answers::coefficients(all + named);
}

// A window showing f(z) = z on the unit circle, its view fitted.
std::unique_ptr<MainWindowFixture> drawn() {
    auto w = std::make_unique<MainWindowFixture>();
    w->show();
    w->draw({0, 1});
    // Forgets the questions asked while drawing, so that tests can count from the first question
    // of their own command.
    w->prompts.asked.clear();
    return w;
}

// A copy of what a command could change, taken by value so that it stays as it was while the
// window goes on.
struct Shown {
    modKomplex model;
    QImage picture;
    QString polynom;
    QString zentrum;
    QString radius;
};

Shown shown(const MainWindowFixture& w) {
    return {w.model, w.picture(), w.caption("lblPolynom"), w.caption("lblZentrum"),
            w.caption("lblRadius")};
}

// A failing QCOMPARE returns from this function but not from the test that called it. The tests
// therefore call it last, where nothing more depends on the outcome.
void compareShown(const Shown& actual, const Shown& expected) {
    compareModels(actual.model, expected.model);
    QCOMPARE(actual.picture, expected.picture);
    QCOMPARE(actual.polynom, expected.polynom);
    QCOMPARE(actual.zentrum, expected.zentrum);
    QCOMPARE(actual.radius, expected.radius);
}

} // namespace

// Lets QTest store Boxes in a data column and QFETCH get it back. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Boxes)

class FormulaCommandTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void sameAsTheDialog_data();
    void sameAsTheDialog();
    void refused_data();
    void refused();
    void cancelled();
    void offeredLineChangesNothing();
    void sessionKeepsTheFormula();
    void readsItsOwnTexts_data();
    void readsItsOwnTexts();
    void quotientThenDialog();
    void constantNumerator();
};

void FormulaCommandTest::init() {
    // The formulas and box texts below are written with a decimal comma. readsItsOwnTexts() sets
    // another locale for some rows, and this puts German back before the next test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void FormulaCommandTest::sameAsTheDialog_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("degree");
    QTest::addColumn<Boxes>("typed");

    QTest::newRow("z³ − 1") << "z³ − 1" << 3 << Boxes{{"txtRe(3)", "1"}, {"txtRe(0)", "-1"}};
    QTest::newRow("complex") << "(1 − 2i)z² + 0,5z − 3" << 2
                             << Boxes{{"txtRe(2)", "1"},
                                      {"txtIm(2)", "-2"},
                                      {"txtRe(1)", "0,5"},
                                      {"txtRe(0)", "-3"}};
    // Multiplied out this is z³ − 0,3z² + 0,03z − 0,001. In doubles 0.1 * 0.1 is
    // 0.010000000000000002, so plain multiplication can miss the typed numbers in the last digits.
    QTest::newRow("(z − 0,1)^3") << "(z − 0,1)^3" << 3
                                 << Boxes{{"txtRe(3)", "1"},
                                          {"txtRe(2)", "-0,3"},
                                          {"txtRe(1)", "0,03"},
                                          {"txtRe(0)", "-0,001"}};
    // The left side "w = f(z) =" may be typed too. 1/2z counts as (1/2)z and gives 0,5 for z, not
    // 1/(2z); iz^2/4 gives 0,25i for z².
    QTest::newRow("prefix and quotients")
        << "w = f(z) = 1/2z + iz^2/4" << 2 << Boxes{{"txtIm(2)", "0,25"}, {"txtRe(1)", "0,5"}};
    // The highest degree accepted, since z^67 is refused below. Squaring gives z^66 − 2i z^33 +
    // i², and i² is the −1 in txtRe(0).
    QTest::newRow("degree 66") << "(z³³ − i)²" << 66
                               << Boxes{
                                      {"txtRe(66)", "1"}, {"txtIm(33)", "-2"}, {"txtRe(0)", "-1"}};
}

// "OK" of "&Formel..." and of the coefficient dialog with the number texts
// of the same coefficients leave the same model, picture and captions.
void FormulaCommandTest::sameAsTheDialog() {
    QFETCH(QString, formula);
    QFETCH(int, degree);
    QFETCH(Boxes, typed);

    const auto byFormula = drawn();
    byFormula->prompts.answers = {formula};
    byFormula->trigger("menFormel");
    // Checked before comparing, so that a refused formula shows up as a warning and not as a
    // difference between pictures.
    QCOMPARE(byFormula->prompts.warned.size(), std::size_t(0));

    const auto byDialog = drawn();
    QVERIFY(byDialog->enterPolynomial(QString::number(degree), boxes(degree, typed)));
    QCOMPARE(byDialog->prompts.warned.size(), std::size_t(0));

    QCOMPARE(byFormula->model.Grad, std::int16_t(degree));
    compareShown(shown(*byFormula), shown(*byDialog));
}

// Places in the messages count from 1, the cursor from 0: the x of "z^2 x" is at place 5 and the
// cursor goes to 4. Where no single character is at fault, the cursor goes to the end of the line,
// as with 6 for "3 + 4i".
void FormulaCommandTest::refused_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("cursor");

    QTest::newRow("letter") << "z^2 x"
                            << "Unerwartetes Zeichen „x“ an Stelle 5." << 4;
    QTest::newRow("bracket") << "(z − 1"
                             << "Es fehlt eine schließende Klammer." << 6;
    QTest::newRow("degree") << "z^67 + 1"
                            << "Der Grad des Polynoms darf höchstens 66 sein." << 1;
    QTest::newRow("constant") << "3 + 4i"
                              << "f ist konstant; das Polynom braucht mindestens den Grad 1." << 6;
    // Neither part is constant by itself; the refusal comes from the quotient, which is 1 wherever
    // it is defined.
    QTest::newRow("quotient cancelling to a constant")
        << "(z - 1)/(z - 1)"
        << "f ist konstant; das Polynom braucht mindestens den Grad 1." << 15;
    QTest::newRow("power of a power")
        << "z^2^3"
        << "Bitte Klammern setzen: an Stelle 4 folgt eine Potenz auf eine Potenz; gemeint ist "
           "etwa (z^2)^3 oder z^6."
        << 3;
    QTest::newRow("division by zero") << "z/0"
                                      << "Division durch Null an Stelle 2." << 1;
    QTest::newRow("huge number") << "(1e999999999 z)"
                                 << "Die Zahl an Stelle 2 liegt außerhalb des Zahlenbereichs." << 1;
    // This character takes two UTF-16 units, and the message must show it whole and not one half
    // of it.
    QTest::newRow("character beyond 16 bits") << "z + 😀"
                                              << "Unerwartetes Zeichen „😀“ an Stelle 5." << 4;
    // The line parses, as both coefficients fit a double. At z = 1, however, the sum is 2e308,
    // above the largest double of about 1.8e308, so it is the drawing that fails.
    QTest::newRow("picture impossible")
        << "1e308 z^2 + 1e308 z"
        << "Das Bild konnte nicht gezeichnet werden. Mit diesen Koeffizienten werden die Werte "
           "des Bildes zu groß. Wählen Sie kleinere Koeffizienten, oder verkleinern Sie vorher "
           "den Radius oder den Abstand des Zentrums von 0. (Überlauf)"
        << 19;
}

// One warning titled "Formel", the line back as typed with the cursor at the
// fault, and nothing changed.
void FormulaCommandTest::refused() {
    QFETCH(QString, formula);
    QFETCH(QString, message);
    QFETCH(int, cursor);

    const auto w = drawn();
    const Shown before = shown(*w);
    // The first answer is refused and the line is asked for again; the second answer leaves that
    // prompt.
    w->prompts.answers = {formula, QString()};
    w->trigger("menFormel");

    QCOMPARE(w->prompts.warned.size(), std::size_t(1));
    QCOMPARE(w->prompts.warned[0].text, message);
    // A picture that cannot be drawn is told as for the coefficient dialog.
    QCOMPARE(
        w->prompts.warned[0].title,
        QString(QTest::currentDataTag() == QString("picture impossible") ? "Orbiskop" : "Formel"));
    // Two questions: the first prompt and the one after the warning. The size is checked first
    // because asked[1] is read next.
    QCOMPARE(w->prompts.asked.size(), std::size_t(2));
    QCOMPARE(w->prompts.asked[1].title, QString("Formel"));
    QCOMPARE(w->prompts.asked[1].defaultText, formula);
    QCOMPARE(w->prompts.asked[1].cursor, cursor);
    compareShown(shown(*w), before);
}

void FormulaCommandTest::cancelled() {
    const auto w = drawn();
    const Shown before = shown(*w);
    w->prompts.answers = {QString()};
    w->trigger("menFormel");

    QCOMPARE(w->prompts.asked.size(), std::size_t(1));
    QCOMPARE(w->prompts.asked[0].title, QString("Formel"));
    // The prompt opens with the current function as its text, here the f(z) = z of drawn().
    QCOMPARE(w->prompts.asked[0].defaultText, QString("z"));
    QCOMPARE(w->prompts.warned.size(), std::size_t(0));
    compareShown(shown(*w), before);
}

// Coefficients whose number texts would not read back, in a zoomed view that
// a fitted redraw would lose: "OK" on the line as it comes changes nothing.
void FormulaCommandTest::offeredLineChangesNothing() {
    const auto w = drawn();
    w->prompts.answers = {"0,1", "0,2"};
    w->trigger("menZentrum");
    w->setFit(false);
    w->typeView({"-3", "3", "-2", "2", "1", "1"});
    // Set in the model directly, since typed texts could not be relied on for these values: 0.1 +
    // 0.2 is 0.30000000000000004, which 15 digits would turn into 0.3.
    w->model.KoeffRe = {0.1 + 0.2, 1.0 / 3};
    w->model.KoeffIm = {-2.0 / 3, 1e-300};
    // Giving the radius again has the window take up the coefficients just set, so the copy below
    // shows them in picture and captions.
    w->prompts.answers = {"1"};
    w->trigger("menRadius");
    const Shown before = shown(*w);

    // Answers a prompt with the very text it offers. Installed after the centre and radius
    // commands, as it would replace their queued answers too.
    w->prompts.onAsk = [&w](const QString&) {
        w->prompts.answers = {w->prompts.asked.back().defaultText};
    };
    w->trigger("menFormel");
    QCOMPARE(w->prompts.warned.size(), std::size_t(0));
    compareShown(shown(*w), before);
}

// The formula goes into a session as typed and comes back with it, while it
// still describes f; a change through the coefficient dialog drops it.
void FormulaCommandTest::sessionKeepsTheFormula() {
    QTemporaryDir dir;
    const QString typed = dir.filePath("getippt.orbiskop");
    const QString changed = dir.filePath("geaendert.orbiskop");
    const QString formula = "(z − 0,5)²(z + i)";
    // Reads the entry from the file itself and not through the program. A missing key comes back
    // as Undefined, which differs from an empty text.
    const auto entryOf = [](const QString& file) {
        return QJsonDocument::fromJson(contents(file)).object().value("Formel");
    };

    const auto w = drawn();
    w->prompts.answers = {formula};
    w->trigger("menFormel");
    w->cdg.saveAnswers = {typed};
    w->trigger("menSitzungSichern");
    QCOMPARE(entryOf(typed).toString(), formula);

    // f becomes z³, so the typed line no longer describes it and the second file must not have the
    // entry.
    QVERIFY(w->enterPolynomial("3", boxes(3, {{"txtRe(3)", "1"}})));
    w->cdg.saveAnswers = {changed};
    w->trigger("menSitzungSichern");
    QVERIFY(entryOf(changed).isUndefined());

    w->openSession(typed);
    QCOMPARE(w->window.document().formula(), formula);
    // Opened after the session that has a formula, so the text left from that one has to be
    // cleared.
    w->openSession(changed);
    QCOMPARE(w->window.document().formula(), QString());
    QCOMPARE(w->prompts.warned.size(), std::size_t(0));
}

void FormulaCommandTest::readsItsOwnTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<std::vector<double>>("re");
    QTest::addColumn<std::vector<double>>("im");

    // Each entry has the real parts and then the imaginary parts, lowest power first. The last
    // pair is not 0 + 0i in any of them, so the degree can be read back from the text.
    const std::vector<std::pair<const char*, std::pair<std::vector<double>, std::vector<double>>>>
        polynomials = {
            {"z³ − 1", {{-1, 0, 0, 1}, {0, 0, 0, 0}}},
            {"(1 − 2i)z² + 0,5z − 3", {{-3, 0.5, 1}, {0, 0, -2}}},
            {"imaginary alone", {{0, 0, 0}, {-1, 0, 0.25}}},
            {"minus one", {{-1, -1}, {-1, 0}}},
            {"awkward doubles", {{0.1 + 0.2, 1.0 / 3, -2.0 / 3}, {1e-300, -1e300, 4.9e-324}}},
            {"largest", {{-1.7976931348623157e308, 2.2250738585072014e-308}, {5e-324, 0}}},
        };
    for (const auto& [name, f] : polynomials) {
        for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::English, QLocale::UnitedStates)}) {
            QTest::addRow("%s, %s", name, qPrintable(locale.name()))
                << locale << f.first << f.second;
        }
    }
}

// Every text of f the program writes reads back: the shortest one to the
// same doubles, the program's to the doubles its 15-digit numbers give.
void FormulaCommandTest::readsItsOwnTexts() {
    QFETCH(QLocale, locale);
    QFETCH(std::vector<double>, re);
    QFETCH(std::vector<double>, im);
    QLocale::setDefault(locale);
    modKomplex model;
    // Three coefficients mean degree 2; the vectors assigned next have to match the degree.
    model.setDegree(std::int16_t(re.size() - 1));
    model.KoeffRe = re;
    model.KoeffIm = im;

    for (const NumberForm form : {NumberForm::shortest, NumberForm::program}) {
        const QString text = readableFormula(model, form);
        // The parser gets whole code points, and is told whether the comma is the decimal sign in
        // the locale set above.
        const auto read = formula::parse(text.toStdU32String(), numbers::decimalComma());
        QVERIFY2(std::holds_alternative<formula::Polynomial>(read), qPrintable(text));
        const auto& f = std::get<formula::Polynomial>(read);
        // Stops the test when the degree differs, before the loop indexes the coefficients that
        // were read.
        QCOMPARE(f.re.size(), re.size());
        for (std::size_t k = 0; k < re.size(); ++k) {
            // The program's form loses digits, so the comparison is with the number after one trip
            // through its text: 0.30000000000000004 is expected back as 0.3.
            const auto expected = [form](double x) {
                return form == NumberForm::shortest ? x : *numbers::parse(numbers::text(x));
            };
            COMPARE_BITS(f.re[k], expected(re[k]));
            COMPARE_BITS(f.im[k], expected(im[k]));
        }
    }
}

// A quotient from the formula line is drawn with its designed caption, and
// the coefficient dialog afterwards sets a polynomial, q = 1, exactly as in
// a window that never had a quotient.
void FormulaCommandTest::quotientThenDialog() {
    const auto w = drawn();
    w->prompts.answers = {"z^2/((z-1)(z+2i))"};
    w->trigger("menFormel");
    QCOMPARE(w->prompts.warned.size(), std::size_t(0));
    QCOMPARE(w->model.KoeffRe, (std::vector<double>{0, 0, 1}));
    // (z-1)(z+2i) multiplied out is z² + (−1 + 2i)z − 2i, stored lowest power first and split into
    // real and imaginary parts.
    QCOMPARE(w->model.NennerRe, (std::vector<double>{0, -1, 1}));
    QCOMPARE(w->model.NennerIm, (std::vector<double>{-2, 2, 0}));
    QCOMPARE(w->caption("lblPolynom"),
             QString("w = f(z) = ((1 + 0i) * z^2 + (0 + 0i) * z^1 + (0 + 0i)) / ((1 + 0i) * z^2 + "
                     "(-1 + 2i) * z^1 + (0 + -2i))"));
    // The pole 1 lies on the unit circle; the fit still shows the picture.
    QVERIFY(w->model.RandRechts - w->model.RandLinks < 1000);

    const Boxes typed{{"txtRe(2)", "1"}, {"txtRe(0)", "-1"}};
    // The same degree as the denominator before it, so denominator coefficients left behind would
    // fit the new polynomial and go unnoticed without the check below.
    QVERIFY(w->enterPolynomial("2", boxes(2, typed)));
    QVERIFY(!w->model.isQuotient());
    const auto byDialog = drawn();
    QVERIFY(byDialog->enterPolynomial("2", boxes(2, typed)));
    compareShown(shown(*w), shown(*byDialog));
}

// A constant numerator is a quotient all the same: 2/z is drawn like any
// other.
void FormulaCommandTest::constantNumerator() {
    const auto w = drawn();
    const QImage before = w->picture();
    w->prompts.answers = {"2/z"};
    w->trigger("menFormel");
    QCOMPARE(w->prompts.warned.size(), std::size_t(0));
    // Degree 0 is accepted here although "3 + 4i" is refused as constant: with z below the line, f
    // still varies.
    QCOMPARE(w->model.Grad, std::int16_t(0));
    QCOMPARE(w->model.NennerRe, (std::vector<double>{0, 1}));
    QCOMPARE(w->caption("lblPolynom"),
             QString("w = f(z) = ((2 + 0i)) / ((1 + 0i) * z^1 + (0 + 0i))"));
    QVERIFY(w->picture() != before);

    QVERIFY(w->enterPolynomial("1", boxes(1, {{"txtRe(1)", "1"}})));
    QVERIFY(!w->model.isQuotient());
    // Back at f(z) = z, the picture must match the one from before the quotient pixel by pixel.
    QCOMPARE(w->picture(), before);
}

QTEST_MAIN(FormulaCommandTest)
#include "tst_formula_command.moc"
