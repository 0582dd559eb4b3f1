/*
 * Tests the two written forms of f in the caption, a designed one that repeats the numbers as
 * typed and a readable one switched on by a menu item, and the LaTeX text copied to the clipboard.
 * Most tests enter (1 - 2i)z^2 + 0.5z - 3 through the coefficient dialog, toggle the view and
 * compare the caption with one of two helpers that build the expected text. The default locale and
 * the stored settings are shared by the tests: init() clears the settings and cleanup() sets the
 * locale to English.
 */
#include "MainWindowFixture.h"
#include "RememberedView.h"
#include "SessionExample.h"
#include "SessionFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);
const char* const view = "menEinfacheSchreibweise";

// (1 - 2i)z^2 + `half` z - 3 typed into the designed dialog, `half` as typed.
bool typeExample(MainWindowFixture& w, const QString& half) {
    return w.enterPolynomial("2", answers::coefficients({{"txtRe(2)", "1"},
                                                         {"txtIm(2)", "-2"},
                                                         {"txtRe(1)", half},
                                                         {"txtIm(1)", "0"},
                                                         {"txtRe(0)", "-3"},
                                                         {"txtIm(0)", "0"}}));
}

// The text of the half goes in unchanged, so "0,50" keeps its comma and its last zero.
QString designedExample(const QString& half) {
    return "w = f(z) = (1 + -2i) * z^2 + (" + half + " + 0i) * z^1 + (-3 + 0i)";
}

// Written from the numbers: 0,50 becomes 0,5 with the decimal sign of the locale, parts that are 0
// are left out, and the minus is the mathematical sign and not a hyphen.
QString readableExample(const QLocale& locale) {
    return "w = f(z) = (1 − 2i)z² + 0" + QString(locale.decimalPoint()) + "5z − 3";
}

QString formula(const MainWindowFixture& w) {
    return w.caption("lblPolynom");
}

// Rows for the tests that run in both locales; the text typed for the half has to suit the locale
// of its row.
void addLocales() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("half");
    QTest::newRow("de") << german << "0,50";
    QTest::newRow("en") << english << "0.50";
}

} // namespace

class FormulaTextsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QSettings("Orbiskop", "Orbiskop").clear(); }
    void cleanup() { QLocale::setDefault(english); }

    void offAtFirstStartAndRemembered();
    void readableWhileShown_data() { addLocales(); }
    void readableWhileShown();
    void tooltipShowsWhatIsCutOff();
    void failedPolynomialKeepsBothForms();
    void followsTheLocaleInForce();
    void sessionSwitchesItOn();
    void latexOnTheClipboard_data() { addLocales(); }
    void latexOnTheClipboard();
    void latexBeforeThePolynomialWarns();
};

void FormulaTextsTest::offAtFirstStartAndRemembered() {
    {
        MainWindowFixture w;
        QVERIFY(w.show());
        const QList<QAction*> views = rememberedViews(w.control<QMenu>("menAnsicht"));
        const qsizetype at = views.indexOf(w.item(view));
        // indexOf gives -1 for an item that is not in the list and 0 for the first; both would
        // make views[at - 1] below go out of range.
        QVERIFY(at > 0);
        QCOMPARE(views[at - 1]->objectName(), QString("menPhasenportrait"));
        QVERIFY(!w.item(view)->isChecked());
        w.trigger(view);
    }
    // Read while no window exists, so the value comes from the stored settings and not from a menu
    // item.
    QVERIFY(QSettings("Orbiskop", "Orbiskop").value(QString("Ansicht/") + view).toBool());
    MainWindowFixture again;
    QVERIFY(again.show());
    QVERIFY(again.item(view)->isChecked());
    // Nothing entered yet: the designed caption.
    QCOMPARE(formula(again), QString("w = f(z) ="));
    QVERIFY(typeExample(again, "0.50"));
    QCOMPARE(formula(again), readableExample(english));
}

void FormulaTextsTest::readableWhileShown() {
    QFETCH(QLocale, locale);
    QFETCH(QString, half);
    QLocale::setDefault(locale);
    MainWindowFixture w;
    QVERIFY(w.show());
    QVERIFY(typeExample(w, half));
    QCOMPARE(formula(w), designedExample(half));
    w.trigger(view);
    QCOMPARE(formula(w), readableExample(locale));
    w.trigger(view);
    QCOMPARE(formula(w), designedExample(half));

    // Entered while shown, the designed caption is kept for when it is off.
    w.trigger(view);
    // With 1 in all four boxes the readable form shortens 1i to i and z^1 to z, but keeps the
    // brackets around 1 + i.
    QVERIFY(w.enterPolynomial("1", answers::everyCoefficient("1")));
    QCOMPARE(formula(w), QString("w = f(z) = (1 + i)z + (1 + i)"));
    w.trigger(view);
    QCOMPARE(formula(w), QString("w = f(z) = (1 + 1i) * z^1 + (1 + 1i)"));
}

void FormulaTextsTest::tooltipShowsWhatIsCutOff() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QVERIFY(w.enterPolynomial("10", answers::everyCoefficient("1")));
    const auto* label = w.control<QLabel>("lblPolynom");
    const QString designed = label->text();
    QCOMPARE(label->toolTip(), designed);
    w.trigger(view);
    // Powers are written as raised digits, two of them for 10. The start is enough here; the
    // tooltip below is compared in full.
    QVERIFY(label->text().startsWith("w = f(z) = (1 + i)z¹⁰ + (1 + i)z⁹"));
    QCOMPARE(label->toolTip(), label->text());
    w.trigger(view);
    QCOMPARE(label->toolTip(), designed);
}

void FormulaTextsTest::failedPolynomialKeepsBothForms() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QVERIFY(typeExample(w, "0.50"));
    w.trigger(view);
    // Too large to draw: the dialog comes back and is left.
    w.prompts.answers = {"2"};
    w.modal.expect({answers::everyCoefficient("1e308"), answers::clicked("cmdAbbrechen")});
    w.trigger("menPolynom");
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(formula(w), readableExample(english));
    // Both forms must still belong to the last polynomial that could be drawn, so the hidden one
    // is checked as well.
    w.trigger(view);
    QCOMPARE(formula(w), designedExample("0.50"));
}

void FormulaTextsTest::followsTheLocaleInForce() {
    QLocale::setDefault(german);
    MainWindowFixture w;
    QVERIFY(w.show());
    QVERIFY(typeExample(w, "0,50"));
    w.trigger(view);
    QCOMPARE(formula(w), readableExample(german));
    QLocale::setDefault(english);
    // Off and on again, so that the readable text is set anew under the new locale: 0,5 becomes
    // 0.5.
    w.trigger(view);
    w.trigger(view);
    QCOMPARE(formula(w), readableExample(english));
    // The designed caption is the text as typed, whatever the locale now.
    w.trigger(view);
    QCOMPARE(formula(w), designedExample("0,50"));
}

void FormulaTextsTest::sessionSwitchesItOn() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    const QString file = dir.filePath("einfach.orbiskop");
    // init() emptied the settings, so the view being on after opening must come from this file.
    writeSession(file, {squareMinusOne(), false, {{view, true}}});
    w.openSession(file);
    QVERIFY(w.prompts.warned.empty());
    QVERIFY(w.item(view)->isChecked());
    QCOMPARE(formula(w), QString("w = f(z) = z² − 1"));
    w.trigger(view);
    // Nothing was typed here, so the designed caption has to be built from the numbers in the
    // session, zeros included.
    QCOMPARE(formula(w), QString("w = f(z) = (1 + 0i) * z^2 + (0 + 0i) * z^1 + (-1 + 0i)"));
}

void FormulaTextsTest::latexOnTheClipboard() {
    QFETCH(QLocale, locale);
    QFETCH(QString, half);
    QLocale::setDefault(locale);
    MainWindowFixture w;
    QVERIFY(w.show());
    QVERIFY(typeExample(w, half));
    w.trigger("menLatexKopieren");
    QVERIFY(w.prompts.warned.empty());
    // The same text in both locales: LaTeX gets a decimal point and a plain hyphen even where 0,50
    // was typed.
    QCOMPARE(QApplication::clipboard()->text(),
             QString("f(z) = (1 - 2\\mathrm{i}) z^{2} + 0.5 z - 3"));
}

void FormulaTextsTest::latexBeforeThePolynomialWarns() {
    MainWindowFixture w;
    QVERIFY(w.show());
    // A known text put there first shows whether the refused command touched the clipboard.
    QApplication::clipboard()->setText("vorher");
    w.trigger("menLatexKopieren");
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Formel"));
    QCOMPARE(QApplication::clipboard()->text(), QString("vorher"));
}

QTEST_MAIN(FormulaTextsTest)
#include "tst_formula_texts.moc"
