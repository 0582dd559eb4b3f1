/*
 * Checks the polynomial command from the question for a degree to the redraw. askDegree() repeats
 * until an answer is valid; then frmPolynom takes two coefficients for each power, and a good OK
 * writes them to the model, calls showFormula and then redrawFitted. Until then the model must
 * keep the polynomial it had. The tests script the prompts, hand the clicks for the modal dialog
 * to m_modal before the command blocks, and note the hook calls in a HookLog. Texts run from the
 * highest power down, the model's vectors from power 0 up.
 */
#include "ModalDriver.h"
#include "PolynomCommand.h"
#include "QtPrompts.h"
#include "ScriptedPrompts.h"
#include "Twips.h"
#include "frmPolynom.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include <bit>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// The warnings are compared word for word, so a changed wording in the program has to be changed
// here too.
const QString positiveWhole = "Der Grad des Polynoms muß eine positive Ganzzahl sein.";
const QString atMost66 = "Der Grad des Polynoms darf höchstens 66 sein.";
const QString notNumeric = "Alle Koeffizienten müssen numerisch sein.";

QLocale english() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
QLocale german() {
    return QLocale(QLocale::German, QLocale::Germany);
}

// k is the power of z that the box belongs to, not its place in the dialog: txtRe(0) is in the
// last row. The result is null if there is no such box.
QLineEdit* box(QWidget* dialog, const char* family, int k) {
    return dialog->findChild<QLineEdit*>(QString("%1(%2)").arg(family).arg(k));
}

// Texts in focus order: txtRe(n), txtIm(n), ..., txtRe(0), txtIm(0).
void fill(QWidget* dialog, int n, const QStringList& texts) {
    // A failed check in here leaves only this helper. The test is marked as failed, but its caller
    // goes on.
    QCOMPARE(texts.size(), 2 * (n + 1));
    for (int i = 0; i < texts.size(); ++i) {
        // Even places are real parts, odd ones imaginary parts, and each pair moves one power
        // down. With n = 2, text 3 goes to txtIm(2 - 1), that is txtIm(1).
        QLineEdit* edit = box(dialog, i % 2 == 0 ? "txtRe" : "txtIm", n - i / 2);
        QVERIFY(edit);
        edit->setText(texts[i]);
    }
}

// Reads in the order in which fill() writes, so the two lists can be compared directly.
QStringList typed(QWidget* dialog, int n) {
    QStringList texts;
    for (int k = n; k >= 0; --k) {
        texts << box(dialog, "txtRe", k)->text() << box(dialog, "txtIm", k)->text();
    }
    return texts;
}

void press(QWidget* dialog, const char* button) {
    auto* b = dialog->findChild<QPushButton*>(button);
    QVERIFY(b);
    // A simulated click takes the way of a user's click, so a disabled button would not react to
    // it.
    QTest::mouseClick(b, Qt::LeftButton);
}

// x() and y() count from the parent widget, so a box keeps its numbers when the area around it
// scrolls.
QRect inTwips(const QWidget* w) {
    return QRect(twips::fromPixels(w->x()), twips::fromPixels(w->y()),
                 twips::fromPixels(w->width()), twips::fromPixels(w->height()));
}

// Compares the stored bits, because == takes -0 and 0 for equal. With this a sign lost from a zero
// coefficient is noticed.
QList<quint64> bits(const std::vector<double>& values) {
    QList<quint64> out;
    for (double v : values) {
        out << std::bit_cast<quint64>(v);
    }
    return out;
}

QList<double> asList(const std::vector<double>& values) {
    return QList<double>(values.begin(), values.end());
}

// What the dialog did outside itself, and what the model and the dialog looked
// like when the redraw came.
struct HookLog {
    QStringList calls;
    QString formula;
    // Set only by a test that wants to follow the dialog. It turns null when the dialog is
    // destroyed, and while it is null hiddenAtRedraw stays false.
    QPointer<QDialog> dialog;
    bool hiddenAtRedraw = false;
    std::vector<double> reAtRedraw;
    std::vector<double> imAtRedraw;

    // The hooks keep a pointer to this log and a reference to the model, so both must outlive the
    // command or dialog that holds the hooks.
    PolynomHooks hooks(const modKomplex& model) {
        return {[this](const QString& f) {
                    calls << "showFormula";
                    formula = f;
                },
                [this, &model] {
                    calls << "redrawFitted";
                    hiddenAtRedraw = dialog && !dialog->isVisible();
                    // Copies, not references: they keep what the model held at the redraw, even if
                    // it were changed afterwards.
                    reAtRedraw = model.KoeffRe;
                    imAtRedraw = model.KoeffIm;
                    return true;
                }};
    }
};

} // namespace

class PolynomTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rejectedDegree_data();
    void rejectedDegree();
    void acceptedDegree_data();
    void acceptedDegree();
    void modelUnchangedUntilValidDegree();

    void layout_data();
    void layout();
    void tallDialogScrollsToFocus_data();
    void tallDialogScrollsToFocus();
    void focusAndTabOrder_data();
    void focusAndTabOrder();

    void badCoefficientsKeepDialogOpen_data();
    void badCoefficientsKeepDialogOpen();
    void acceptedCoefficients_data();
    void acceptedCoefficients();
    void leavingRestoresPreviousPolynomial_data();
    void leavingRestoresPreviousPolynomial();

    void realPrompts();

private:
    // Answers the dialogs of each test; a dialog that never opened, or that
    // an answer left open, fails the test.
    std::unique_ptr<ModalDriver> m_modal;
};

void PolynomTest::init() {
    // Most rows are written with a decimal point. Tests with a locale column set their own default
    // after this.
    QLocale::setDefault(english());
    m_modal = std::make_unique<ModalDriver>();
}

void PolynomTest::cleanup() {
    // The text has to be fetched before the driver is destroyed. It is compared last, and only if
    // the test has not failed yet, so that one failure does not bring a second message.
    const QString unfinished = m_modal->unfinished();
    m_modal.reset();
    QLocale::setDefault(english());
    if (!QTest::currentTestFailed()) {
        QCOMPARE(unfinished, QString());
    }
}

void PolynomTest::rejectedDegree_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("warning");

    // An empty answer gets the same warning and a new question, so cancelling the prompt does not
    // leave the command.
    QTest::newRow("empty, also a cancel") << english() << "" << positiveWhole;
    QTest::newRow("blanks") << english() << "   " << positiveWhole;
    QTest::newRow("letters") << english() << "abc" << positiveWhole;
    QTest::newRow("number with a tail") << english() << "3x" << positiveWhole;
    QTest::newRow("zero") << english() << "0" << positiveWhole;
    QTest::newRow("minus zero") << english() << "-0" << positiveWhole;
    QTest::newRow("negative") << english() << "-1" << positiveWhole;
    QTest::newRow("fraction") << english() << "2.5" << positiveWhole;
    QTest::newRow("fraction, decimal comma") << german() << "2,5" << positiveWhole;
    // A point groups digits in German. Read that way, 2.5 would become 25 and be accepted; it has
    // to count as two and a half.
    QTest::newRow("fraction, point in de_DE") << german() << "2.5" << positiveWhole;
    // The mirror case: a comma groups digits in English, and 2,5 must not pass as 25.
    QTest::newRow("comma is no separator in en_US") << english() << "2,5" << positiveWhole;
    QTest::newRow("infinity") << english() << "inf" << positiveWhole;
    QTest::newRow("one above the limit") << english() << "67" << atMost66;
    // Far too large for a 16-bit degree, so the limit has to be checked on the number as read,
    // before it is narrowed.
    QTest::newRow("far above the limit") << english() << "1e300" << atMost66;
    QTest::newRow("above the limit, decimal comma") << german() << "67,0" << atMost66;
}

void PolynomTest::rejectedDegree() {
    QFETCH(QLocale, locale);
    QFETCH(QString, answer);
    QFETCH(QString, warning);
    QLocale::setDefault(locale);

    ScriptedPrompts prompts;
    // The valid 3 at the end lets the loop in askDegree() finish, so exactly two questions and one
    // warning are due.
    prompts.answers = {answer, "3"};
    QCOMPARE(askDegree(prompts), std::int16_t(3));

    QCOMPARE(prompts.asked.size(), std::size_t(2));
    for (const auto& asked : prompts.asked) {
        QCOMPARE(asked.prompt, "Grad des Polynoms:");
        QCOMPARE(asked.title, "Polynom");
        // The second question starts empty as well: the rejected text is not offered again.
        QCOMPARE(asked.defaultText, QString());
    }
    QCOMPARE(prompts.warned.size(), std::size_t(1));
    QCOMPARE(prompts.warned[0].text, warning);
    QCOMPARE(prompts.warned[0].title, "Polynom");
}

void PolynomTest::acceptedDegree_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("degree");

    QTest::newRow("three") << english() << "3" << 3;
    QTest::newRow("smallest") << english() << "1" << 1;
    QTest::newRow("largest") << english() << "66" << 66;
    QTest::newRow("zero fraction") << english() << "2.0" << 2;
    QTest::newRow("zero fraction, decimal comma") << german() << "2,0" << 2;
    // Both separators count as decimal in German, so 2.0 is the whole number 2 and not 20.
    QTest::newRow("zero fraction, point in de_DE") << german() << "2.0" << 2;
    QTest::newRow("blanks and sign") << english() << " +4 " << 4;
    // What counts is the value, not the spelling: 1e1 is the whole number 10.
    QTest::newRow("exponent") << english() << "1e1" << 10;
}

void PolynomTest::acceptedDegree() {
    QFETCH(QLocale, locale);
    QFETCH(QString, answer);
    QFETCH(int, degree);
    QLocale::setDefault(locale);

    ScriptedPrompts prompts;
    prompts.answers = {answer};
    QCOMPARE(askDegree(prompts), std::int16_t(degree));
    QCOMPARE(prompts.asked.size(), std::size_t(1));
    QCOMPARE(prompts.warned.size(), std::size_t(0));
}

void PolynomTest::modelUnchangedUntilValidDegree() {
    modKomplex model;
    model.setDegree(1);
    model.KoeffRe = {1.5, -2};
    model.KoeffIm = {0.25, 3};

    ScriptedPrompts prompts;
    // All six are invalid, and no valid one follows. The seventh question finds the script used
    // up, and the std::logic_error this raises is the way out of a loop that would otherwise go on
    // asking.
    prompts.answers = {"", "abc", "0", "-1", "2.5", "67"};
    HookLog log;
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             runPolynomCommand(nullptr, model, prompts, log.hooks(model)));

    QCOMPARE(prompts.warned.size(), std::size_t(6));
    QCOMPARE(model.Grad, std::int16_t(1));
    QCOMPARE(asList(model.KoeffRe), QList<double>({1.5, -2}));
    QCOMPARE(asList(model.KoeffIm), QList<double>({0.25, 3}));
    // No dialog was announced to m_modal either: without a valid degree the command must not get
    // as far as opening one.
    QVERIFY(log.calls.isEmpty());
}

void PolynomTest::layout_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("66, the largest") << 66;
}

void PolynomTest::layout() {
    QFETCH(int, n);
    modKomplex model;
    model.setDegree(static_cast<std::int16_t>(n));
    ScriptedPrompts prompts;
    HookLog log;
    // Built directly and shown without blocking, so the controls can be measured from here. The
    // degree is passed on its own, next to the model.
    frmPolynom dialog(nullptr, model.Grad, model, prompts, log.hooks(model));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), "Polynom");
    // The designed client area, which scrolls inside a dialog as high as
    // the screen when the screen is lower.
    const QWidget* client = dialog.findChild<QWidget*>("client");
    QVERIFY(client);
    QCOMPARE(twips::fromPixels(client->width()), 3720);
    // Each row takes 480 twips, and there are n + 1 of them. For n = 2 the area is 2040 twips
    // high, for n = 66 it is 32760, which is 2184 pixels at 15 twips each.
    QCOMPARE(twips::fromPixels(client->height()), 480 * n + 1080);
    // The scroll area exists only when the dialog is too high for the screen. Then the dialog,
    // frame included, has to fit; otherwise it is exactly as large as the client area.
    if (dialog.findChild<QScrollArea*>("scroll")) {
        QVERIFY(dialog.height() < client->height());
        QVERIFY(dialog.frameGeometry().height() <= dialog.screen()->availableGeometry().height());
    } else {
        QCOMPARE(dialog.size(), client->size());
    }

    QCOMPARE(dialog.findChildren<QLineEdit*>().size(), 2 * (n + 1));
    QCOMPARE(dialog.findChildren<QLabel*>().size(), 3 * (n + 1));
    QCOMPARE(dialog.findChildren<QPushButton*>().size(), 2);

    for (int k = 0; k <= n; ++k) {
        // The highest power stands on top. For n = 2 the rows of z^2, z^1 and z^0 start at 120,
        // 600 and 1080.
        const int top = 120 + (n - k) * 480;
        const QString index = QString("(%1)").arg(k);
        const auto label = [&](const char* family) {
            return dialog.findChild<QLabel*>(family + index);
        };
        QLabel* a = label("lblA");
        QLabel* b = label("lblB");
        QLabel* c = label("lblC");
        QLineEdit* re = box(&dialog, "txtRe", k);
        QLineEdit* im = box(&dialog, "txtIm", k);
        QVERIFY(a && b && c && re && im);

        // The five parts of a row join without gaps: 120 + 240 = 360, then 1560, 1920, 3120 and
        // 3600, which leaves 120 of the width of 3720. The labels sit 60 lower than the boxes.
        QCOMPARE(inTwips(a), QRect(120, top + 60, 240, 240));
        QCOMPARE(inTwips(re), QRect(360, top, 1200, 360));
        QCOMPARE(inTwips(b), QRect(1560, top + 60, 360, 240));
        QCOMPARE(inTwips(im), QRect(1920, top, 1200, 360));
        QCOMPARE(inTwips(c), QRect(3120, top + 60, 480, 240));

        // Read together, the rows for n = 2 spell w=( +i* )*z^2, then +( +i* )*z^1 and +( +i* ).
        // The last one has no power.
        QCOMPARE(a->text(), k == n ? "w=(" : "+(");
        QCOMPARE(b->text(), " +i*");
        QCOMPARE(c->text(), k == 0 ? QString(" )") : " )*z^" + QString::number(k));
        for (QWidget* w :
             {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c),
              static_cast<QWidget*>(re), static_cast<QWidget*>(im)}) {
            // isVisible() is also true for a control scrolled out of sight; it just rules out
            // hidden ones. tallDialogScrollsToFocus() checks what can be seen.
            QVERIFY(w->isVisible());
        }
        QVERIFY(re->text().isEmpty());
        QVERIFY(im->text().isEmpty());
    }

    auto* ok = dialog.findChild<QPushButton*>("cmdOK");
    auto* cancel = dialog.findChild<QPushButton*>("cmdAbbrechen");
    QVERIFY(ok && cancel);
    QCOMPARE(ok->text(), "OK");
    QCOMPARE(cancel->text(), "Abbrechen");
    // For n = 2 the buttons start at 1560, which is 480 below the last row at 1080, and end at
    // 1935 of 2040.
    QCOMPARE(inTwips(ok), QRect(360, 480 * n + 600, 1215, 375));
    QCOMPARE(inTwips(cancel), QRect(1920, 480 * n + 600, 1215, 375));
}

void PolynomTest::focusAndTabOrder_data() {
    layout_data();
}

void PolynomTest::focusAndTabOrder() {
    QFETCH(int, n);
    QStringList expected;
    for (int k = n; k >= 0; --k) {
        expected << QString("txtRe(%1)").arg(k) << QString("txtIm(%1)").arg(k);
    }
    // The first box comes again at the end to prove that Tab goes round. For n = 1 the list has 7
    // names: four boxes, two buttons and txtRe(1).
    expected << "cmdOK"
             << "cmdAbbrechen" << QString("txtRe(%1)").arg(n);

    modKomplex model;
    ScriptedPrompts prompts;
    prompts.answers = {QString::number(n)};
    HookLog log;
    QStringList visited;
    // The dialog runs inside runPolynomCommand() below, so its answer has to be registered first.
    // A failed check in the answer leaves just the lambda, and the dialog then stays open, which
    // cleanup() reports.
    m_modal->expect({answers::as<frmPolynom>([&](frmPolynom& dialog) {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), box(&dialog, "txtRe", n));
        visited << QApplication::focusWidget()->objectName();
        // Starts at 1, as the box with the first focus is already noted before any Tab.
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        press(&dialog, "cmdAbbrechen");
    })});
    runPolynomCommand(nullptr, model, prompts, log.hooks(model));
    QCOMPARE(visited, expected);
}

void PolynomTest::badCoefficientsKeepDialogOpen_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("texts");

    // Texts are in the order of fill(): for n = 2 place 0 is txtRe(2), place 3 is txtIm(1) and
    // place 5 is txtIm(0).
    QTest::newRow("txtRe(2) empty") << english() << 2 << QStringList{"", "1", "1", "1", "1", "1"};
    QTest::newRow("txtIm(2) empty") << english() << 2 << QStringList{"1", "", "1", "1", "1", "1"};
    QTest::newRow("txtIm(1) empty") << english() << 2 << QStringList{"1", "1", "1", "", "1", "1"};
    QTest::newRow("txtRe(0) empty") << english() << 2 << QStringList{"1", "1", "1", "1", "", "1"};
    QTest::newRow("txtIm(0) empty") << english() << 2 << QStringList{"1", "1", "1", "1", "1", ""};
    QTest::newRow("only blanks") << english() << 1 << QStringList{"1", "  ", "1", "1"};
    QTest::newRow("all empty") << english() << 1 << QStringList{"", "", "", ""};
    // Four of the six texts are bad, yet one click on OK must give a single warning.
    QTest::newRow("several bad rows")
        << english() << 2 << QStringList{"abc", "1", "1", "", "1e", "x"};
    QTest::newRow("decimal comma in en_US") << english() << 1 << QStringList{"1", "1", "2,5", "1"};
    // With both separators read as decimal ones, a number that holds the two has no meaning left
    // and is refused.
    QTest::newRow("grouping in de_DE") << german() << 1 << QStringList{"1.000,5", "1", "1", "1"};
}

void PolynomTest::badCoefficientsKeepDialogOpen() {
    QFETCH(QLocale, locale);
    QFETCH(int, n);
    QFETCH(QStringList, texts);
    QLocale::setDefault(locale);

    modKomplex model;
    ScriptedPrompts prompts;
    prompts.answers = {QString::number(n)};
    HookLog log;
    m_modal->expect({answers::as<frmPolynom>([&](frmPolynom& dialog) {
        fill(&dialog, n, texts);
        press(&dialog, "cmdOK");
        QCOMPARE(prompts.warned.size(), std::size_t(1));
        QCOMPARE(prompts.warned[0].text, notNumeric);
        QCOMPARE(prompts.warned[0].title, "Polynom");
        QVERIFY(dialog.isVisible());
        // The texts must stand as they were typed, bad ones included, so the user can correct
        // them.
        QCOMPARE(typed(&dialog, n), texts);
        // Still the polynomial drawn before the command: none.
        QCOMPARE(model.Grad, std::int16_t(0));
        QVERIFY(model.KoeffRe.empty() && model.KoeffIm.empty());
        QVERIFY(log.calls.isEmpty());

        // Nothing was changed, so the same click must warn again: the first refusal must not have
        // switched the check off.
        press(&dialog, "cmdOK");
        QCOMPARE(prompts.warned.size(), std::size_t(2));
        QVERIFY(dialog.isVisible());

        // Ends the dialog by the regular way. The count of warnings below stays at 2, so good
        // numbers add none.
        fill(&dialog, n, QStringList(2 * (n + 1), "1"));
        press(&dialog, "cmdOK");
    })});
    runPolynomCommand(nullptr, model, prompts, log.hooks(model));

    QCOMPARE(prompts.warned.size(), std::size_t(2));
    QCOMPARE(log.calls, QStringList({"showFormula", "redrawFitted"}));
    QCOMPARE(asList(model.KoeffRe), QList<double>(n + 1, 1.0));
    QCOMPARE(asList(model.KoeffIm), QList<double>(n + 1, 1.0));
}

void PolynomTest::acceptedCoefficients_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QList<double>>("re");
    QTest::addColumn<QList<double>>("im");

    // Texts go down from z^1 and the expected lists go up from power 0: 2, 0, 1, -3 gives the real
    // parts {1, 2} and the imaginary parts {-3, 0}.
    QTest::newRow("worked example")
        << english() << 1 << QStringList{"2", "0", "1", "-3"}
        << "w = f(z) = (2 + 0i) * z^1 + (1 + -3i)" << QList<double>{1, 2} << QList<double>{-3, 0};
    // The formula takes the texts over unchanged, with blanks, signs and exponents, while the
    // model gets the numbers: " 1 " stays padded in the formula but is stored as 1.
    QTest::newRow("texts as typed")
        << english() << 2 << QStringList{" 1 ", "+4", "1e2", "-0.5", "0", ".5"}
        << "w = f(z) = ( 1  + +4i) * z^2 + (1e2 + -0.5i) * z^1 + (0 + .5i)"
        << QList<double>{0, 100, 1} << QList<double>{0.5, -0.5, 4};
    QTest::newRow("decimal comma and point in de_DE")
        << german() << 1 << QStringList{"2,5", "2.5", "-0,1", "1e-1"}
        << "w = f(z) = (2,5 + 2.5i) * z^1 + (-0,1 + 1e-1i)" << QList<double>{-0.1, 2.5}
        << QList<double>{0.1, 2.5};
    QTest::newRow("decimal point in en_US")
        << english() << 1 << QStringList{"2.5", "-0.1", "0.1", "7"}
        << "w = f(z) = (2.5 + -0.1i) * z^1 + (0.1 + 7i)" << QList<double>{0.1, 2.5}
        << QList<double>{7, -0.1};
}

void PolynomTest::acceptedCoefficients() {
    QFETCH(QLocale, locale);
    QFETCH(int, n);
    QFETCH(QStringList, texts);
    QFETCH(QString, formula);
    QFETCH(QList<double>, re);
    QFETCH(QList<double>, im);
    QLocale::setDefault(locale);

    modKomplex model;
    ScriptedPrompts prompts;
    prompts.answers = {QString::number(n)};
    HookLog log;
    m_modal->expect({answers::as<frmPolynom>([&](frmPolynom& dialog) {
        // Lets the redraw hook see whether the dialog is hidden, and shows at the end that it was
        // destroyed.
        log.dialog = &dialog;
        fill(&dialog, n, texts);
        press(&dialog, "cmdOK");
    })});
    runPolynomCommand(nullptr, model, prompts, log.hooks(model));

    QVERIFY(prompts.warned.empty());
    QCOMPARE(log.calls, QStringList({"showFormula", "redrawFitted"}));
    QCOMPARE(log.formula, formula);
    // The dialog has to be gone from the screen before the redraw, and the new coefficients have
    // to be in the model by then.
    QVERIFY(log.hiddenAtRedraw);
    QCOMPARE(asList(log.reAtRedraw), re);
    QCOMPARE(asList(log.imAtRedraw), im);
    QCOMPARE(model.Grad, std::int16_t(n));
    QCOMPARE(asList(model.KoeffRe), re);
    QCOMPARE(asList(model.KoeffIm), im);
    // The pointer was set in the answer, so null means that the command has destroyed its dialog
    // by the time it returns.
    QVERIFY(!log.dialog);
}

void PolynomTest::leavingRestoresPreviousPolynomial_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("earlierPolynomial");

    // Four ways of leaving, each with and without an earlier polynomial, make eight rows.
    for (const char* how : {"Abbrechen", "close", "reject", "Escape"}) {
        QTest::addRow("%s after a polynomial", how) << QString(how) << true;
        QTest::addRow("%s before any polynomial", how) << QString(how) << false;
    }
}

void PolynomTest::leavingRestoresPreviousPolynomial() {
    QFETCH(QString, how);
    QFETCH(bool, earlierPolynomial);

    modKomplex model;
    model.setStartValues();
    QWidget owner;
    ScriptedPrompts prompts;
    HookLog log;
    if (earlierPolynomial) {
        prompts.answers = {"1"};
        m_modal->expect({answers::as<frmPolynom>([&](frmPolynom& dialog) {
            // Chosen to show any rounding or conversion on the way back: -0 differs from 0 in its
            // bits alone, and 1e-300 is easily lost.
            fill(&dialog, 1, {"0.1", "-0", "1e-300", "-3"});
            press(&dialog, "cmdOK");
        })});
        runPolynomCommand(&owner, model, prompts, log.hooks(model));
        QCOMPARE(model.Grad, std::int16_t(1));
    }
    // A full copy taken before the second command; the model itself may be touched while the
    // dialog is open.
    const modKomplex before = model;
    const QStringList callsBefore = log.calls;

    // Degree 2 differs from the earlier 1 or 0, so a degree stored too early would be noticed.
    prompts.answers = {"2"};
    m_modal->expect({answers::as<frmPolynom>([&](frmPolynom& dialog) {
        QCOMPARE(dialog.parentWidget(), &owner);
        // A redraw while the dialog is open draws what the captions show.
        QCOMPARE(model.Grad, before.Grad);
        QCOMPARE(bits(model.KoeffRe), bits(before.KoeffRe));
        QCOMPARE(bits(model.KoeffIm), bits(before.KoeffIm));
        // The boxes start empty even when a polynomial exists: the earlier coefficients are not
        // offered.
        QCOMPARE(typed(&dialog, 2), QStringList(6, QString()));
        // Valid numbers in all boxes, so that it is the way of leaving, and not a bad text, that
        // keeps them out of the model.
        fill(&dialog, 2, {"1", "2", "3", "4", "5", "6"});
        if (how == "Abbrechen") {
            press(&dialog, "cmdAbbrechen");
        } else if (how == "close") {
            dialog.close();
        } else if (how == "reject") {
            dialog.reject();
        } else {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
    })});
    runPolynomCommand(&owner, model, prompts, log.hooks(model));

    QCOMPARE(model.Grad, before.Grad);
    QCOMPARE(bits(model.KoeffRe), bits(before.KoeffRe));
    QCOMPARE(bits(model.KoeffIm), bits(before.KoeffIm));
    // Leaving calls neither hook: the list is still the one from the first command, or empty.
    QCOMPARE(log.calls, callsBefore);
    QVERIFY(prompts.warned.empty());
    // The comparisons above only prove that nothing changed. Here the state itself is checked: no
    // polynomial at all.
    if (!earlierPolynomial) {
        QCOMPARE(model.Grad, std::int16_t(0));
        QVERIFY(model.KoeffRe.empty());
        QVERIFY(model.KoeffIm.empty());
    }
}

void PolynomTest::realPrompts() {
    QLocale::setDefault(german());
    QWidget owner;
    QtPrompts prompts(&owner);
    modKomplex model;
    HookLog log;
    // Two dialogs come one after the other, the question for the degree and then the coefficients,
    // and the answers are listed in that order. Here a real QInputDialog takes the place of the
    // scripted prompts.
    m_modal->expect({answers::as<QInputDialog>([&](QInputDialog& input) {
                         QCOMPARE(input.labelText(), "Grad des Polynoms:");
                         QCOMPARE(input.windowTitle(), "Polynom");
                         QCOMPARE(input.textValue(), QString());
                         input.setTextValue("1");
                         input.accept();
                     }),
                     answers::as<frmPolynom>([&](frmPolynom& dialog) {
                         fill(&dialog, 1, {"2,5", "0", "1", "-3"});
                         press(&dialog, "cmdOK");
                     })});
    runPolynomCommand(&owner, model, prompts, log.hooks(model));

    QCOMPARE(model.Grad, std::int16_t(1));
    QCOMPARE(asList(model.KoeffRe), QList<double>({1, 2.5}));
    QCOMPARE(asList(model.KoeffIm), QList<double>({-3, 0}));
    // The formula keeps the comma as typed, while the model holds 2.5.
    QCOMPARE(log.formula, "w = f(z) = (2,5 + 0i) * z^1 + (1 + -3i)");
    QCOMPARE(log.calls, QStringList({"showFormula", "redrawFitted"}));
}

// main() can stand ahead of the two definitions below, because the class already declares them.
QTEST_MAIN(PolynomTest)
void PolynomTest::tallDialogScrollsToFocus_data() {
    QTest::addColumn<int>("n");
    // The client area is 480 * 10 + 1080 = 5880 twips or 392 pixels high, against 2184 pixels for
    // n = 66.
    QTest::newRow("10 fits") << 10;
    QTest::newRow("66 scrolls") << 66;
}

void PolynomTest::tallDialogScrollsToFocus() {
    QFETCH(int, n);
    modKomplex model;
    model.setDegree(static_cast<std::int16_t>(n));
    ScriptedPrompts prompts;
    HookLog log;
    frmPolynom dialog(nullptr, model.Grad, model, prompts, log.hooks(model));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Shown without exec(), so the window is activated by hand; without an active window no box
    // has the focus and Tab has nowhere to start.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const QWidget* client = dialog.findChild<QWidget*>("client");
    const bool scrolls = client->height() > dialog.screen()->availableGeometry().height();
    QCOMPARE(dialog.findChild<QScrollArea*>("scroll") != nullptr, scrolls);
    // Ties the rows to the screen: its usable height has to be at least 392 pixels and less than
    // 2184, or one of the rows fails here.
    QCOMPARE(scrolls, n == 66);

    // Tab walks every box and both buttons, each one in sight when it has the focus.
    const QRect visible(QPoint(0, 0), dialog.size());
    // Two boxes for each of the n + 1 powers and two buttons: 24 stops for n = 10 and 136 for n =
    // 66.
    for (int i = 0; i < 2 * (n + 1) + 2; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        // Mapped to the dialog after any scrolling, so this is where the control stands now.
        // contains() asks for all of it, not just a part.
        const QRect at(focused->mapTo(&dialog, QPoint(0, 0)), focused->size());
        QVERIFY2(visible.contains(at), qPrintable(QString("%1 at %2, %3 is out of sight in %4 x %5")
                                                      .arg(focused->objectName())
                                                      .arg(at.x())
                                                      .arg(at.y())
                                                      .arg(visible.width())
                                                      .arg(visible.height())));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // The last Tab left cmdAbbrechen, so the focus has gone round and the view must have scrolled
    // back up.
    QCOMPARE(QApplication::focusWidget(), box(&dialog, "txtRe", n));
}

#include "tst_polynom.moc"
