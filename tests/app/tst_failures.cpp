/*
 * Checks that a command which fails, is refused or is interrupted leaves the window and its model
 * in agreement. Two tests take a Seen snapshot and a copy of the model, run a menu command with
 * scripted prompt answers, and compare both afterwards. Others push zooming, captions and the
 * pointer to the limits of number ranges and space, or resize the window while a prompt is still
 * open. Commands travel through the data tables as std::function values, and prompts, warnings and
 * dialogs are all scripted through the fixture, whose answers must be set before the menu item is
 * triggered.
 */
#include "MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

// Everything a user can see of the view: the picture, the captions and the
// number under a fixed pixel, plus the edges and steps behind them.
struct Seen {
    QImage picture;
    QString formula, centre, radius, pointer;
    double left, right, bottom, top, stepRe, stepIm;
    // Compares member by member, the doubles exactly and the picture by its pixels, so the
    // smallest drift counts as a change. A NaN in an edge or step would make even two identical
    // snapshots unequal.
    bool operator==(const Seen&) const = default;
};

// What the window shows, the pointer over the pixel (100, 80) of the plot.
Seen seen(const MainWindowFixture& w) {
    const modKomplex& m = w.model;
    // Comes before the tooltip is read, since the tooltip follows the pointer. Taking a snapshot
    // therefore moves the pointer, always to the same pixel, so that two snapshots can be
    // compared.
    w.hover(w.inner(100, 80));
    // The values fill Seen by position and must stay in the order of its members.
    return {w.plot->image(),
            w.caption("lblPolynom"),
            w.caption("lblZentrum"),
            w.caption("lblRadius"),
            w.plot->toolTip(),
            m.RandLinks,
            m.RandRechts,
            m.RandUnten,
            m.RandOben,
            m.RasterRe,
            m.RasterIm};
}

void markCentre(const MainWindowFixture& w) {
    // Marks a small rectangle, 8 by 6 pixels, around the centre.
    w.drag(w.centre() - QPoint(4, 3), w.centre() + QPoint(4, 3));
}

} // namespace

class FailuresTest : public QObject {
    Q_OBJECT

private slots:
    void failedCommandChangesNothing_data();
    void failedCommandChangesNothing();
    void fittedEdgesStayFinite();
    void zoomStopsWhereTicksMerge();
    void longCaptionsGetTooltips();
    void pointerBeyondSingleRangeStaysFinite();
    void redrawDuringCommandShowsWhatIsDrawn_data();
    void redrawDuringCommandShowsWhatIsDrawn();
    void unexpectedFaultChangesNothing_data();
    void unexpectedFaultChangesNothing();
};

using Command = std::function<void(MainWindowFixture&)>;
// Lets a Command be stored in a test table column, which keeps its values as QVariant. It has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Command)

void FailuresTest::failedCommandChangesNothing_data() {
    QTest::addColumn<int>("degree");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("messages");

    const auto prompted = [](const char* item, QStringList answers) {
        // Copies `answers`, because the row runs long after this function has returned, and sets
        // them afresh on each call, because the test runs the command twice.
        return Command([item, answers](MainWindowFixture& w) {
            w.prompts.answers = answers;
            w.trigger(item);
        });
    };
    // The fifth power of 1e200 would be 1e1000, far past the largest double of about 1.8e308.
    QTest::newRow("radius 1e200 at degree 5")
        << 5 << prompted("menRadius", {"1e200"})
        << QStringList{"Mit diesem Radius werden die Werte des Bildes zu groß. Wählen Sie einen "
                       "kleineren Radius. (Überlauf)"};
    QTest::newRow("radius 1e-308")
        << 5 << prompted("menRadius", {"1e-308"})
        << QStringList{"Der Radius ist zu klein: Das Bild lässt sich nicht mehr auflösen. Wählen "
                       "Sie einen größeren Radius. (Division durch Null)"};
    // Near 1e20 neighbouring doubles lie 16384 apart, so adding a radius of ordinary size no
    // longer changes the centre.
    QTest::newRow("centre 1e20 with f(z) = z")
        << 1 << prompted("menZentrum", {"1e20", "0"})
        << QStringList{"Der Radius ist zu klein gegenüber diesem Zentrum: Das Bild lässt sich "
                       "nicht mehr auflösen. Wählen Sie ein Zentrum näher bei 0 oder einen "
                       "größeren Radius. (Ungültige Rechenoperation)"};
    // The prompt refuses a window wider than any number; one edge nearer 0
    // passes it, and then the picture cannot be scaled.
    QTest::newRow("view window -1e308 .. 1e308")
        << 5 << prompted("menAusschnitt", {"-1e308", "1e308", "0", "-1", "1", "1e306", "0.5"})
        << QStringList{"Der rechte Rand liegt zu weit vom linken Rand entfernt: Die Breite des "
                       "Ausschnitts übersteigt den Zahlenbereich.",
                       "Der Ausschnitt ist zu groß. Wählen Sie Ränder näher bei 0. (Überlauf)"};
    // Both 1e-320 and 1e-322 lie below the smallest normal double, about 2.2e-308, where only a
    // few digits remain.
    QTest::newRow("view window 0 .. 1e-320")
        << 5 << prompted("menAusschnitt", {"0", "1e-320", "-1", "1", "1e-322", "0.5"})
        << QStringList{"Der Ausschnitt ist zu klein gegenüber seiner Lage in der Ebene. Wählen "
                       "Sie einen breiteren und höheren Ausschnitt oder Ränder näher bei 0. "
                       "(Division durch Null)"};
    // The empty message list marks this row as the polynomial case: its command only prepares the
    // centre and is run once, and the test itself enters the polynomial that fails.
    QTest::newRow("degree 66, coefficients 1e10, centre 2")
        << 5 << Command([](MainWindowFixture& w) {
               w.prompts.answers = {"2", "0"};
               w.trigger("menZentrum");
           })
        << QStringList{};
}

void FailuresTest::failedCommandChangesNothing() {
    QFETCH(int, degree);
    QFETCH(Command, command);
    QFETCH(QStringList, messages);

    MainWindowFixture w;
    QVERIFY(w.show());
    w.drawPower(degree);
    QVERIFY(w.prompts.warned.empty());
    const bool polynomial = messages.isEmpty();
    if (polynomial) {
        // The setting is drawable; the polynomial entered next is not.
        command(w);
        QVERIFY(w.prompts.warned.empty());
        messages = {"Mit diesen Koeffizienten werden die Werte des Bildes zu groß. Wählen Sie "
                    "kleinere Koeffizienten, oder verkleinern Sie vorher den Radius oder den "
                    "Abstand des Zentrums von 0. (Überlauf)"};
    }
    // Taken after any preparation, so the state to return to includes the moved centre of the
    // polynomial row.
    const Seen before = seen(w);
    const modKomplex model = w.model;

    // The second round must fail with the same messages, which shows that the first left nothing
    // behind that alters the command.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        w.prompts.warned.clear();
        if (polynomial) {
            const int answered = w.modal.answered;
            // Two answers for one command: the first fills in coefficients that cannot be drawn,
            // the second cancels the dialog when it opens again. The counter is read beforehand
            // because it keeps growing over both rounds.
            w.modal.expect({answers::everyCoefficient("1e10"), answers::clicked("cmdAbbrechen")});
            w.prompts.answers = {"66"};
            w.trigger("menPolynom");
            // The dialog came back with the entries to mend.
            QCOMPARE(w.modal.answered - answered, 2);
        } else {
            command(w);
        }
        QStringList texts;
        for (const auto& warned : w.prompts.warned) {
            texts << warned.text;
        }
        // The prompt's own refusal, then the box of the failed picture.
        QStringList expected = messages;
        // Only the last message comes from drawing and carries this prefix. In the row -1e308 ..
        // 1e308 the width would be 2e308, so the prompt refuses the right edge with its own text;
        // the next answer, 0, is accepted, and the drawing then fails.
        expected.back().prepend("Das Bild konnte nicht gezeichnet werden. ");
        QCOMPARE(texts, expected);
        QCOMPARE(w.prompts.warned.back().title, QString("Orbiskop"));
        const Seen after = seen(w);
        // The single fields are compared before the whole snapshot, so that a failure names the
        // caption that changed.
        QCOMPARE(after.pointer, before.pointer);
        QCOMPARE(after.formula, before.formula);
        QCOMPARE(after.centre, before.centre);
        QCOMPARE(after.radius, before.radius);
        QVERIFY(after.picture == before.picture);
        QVERIFY(after == before);
        // The model is checked besides the view, as a value could stay wrong there without showing
        // until the next drawing.
        QCOMPARE(w.model.Grad, model.Grad);
        QCOMPARE(w.model.KoeffRe, model.KoeffRe);
        QCOMPARE(w.model.Radius, model.Radius);
        QCOMPARE(w.model.ZentrumRe, model.ZentrumRe);
    }
}

void FailuresTest::fittedEdgesStayFinite() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.drawPower(1);
    const Seen before = seen(w);
    // The circle's box alone reaches past the largest double.
    w.model.ZentrumRe = 1e308;
    // Centre and radius add up to 2e308, beyond the largest double, although with degree 1 each
    // alone is in range.
    w.prompts.answers = {"1e308"};
    w.trigger("menRadius");
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QVERIFY(w.prompts.warned[0].text.endsWith("(Überlauf)"));
    QCOMPARE(seen(w).right, before.right);
    // The centre was written straight into the model, without a drawing. A failed command has to
    // restore what the model held when it began, not what was last drawn.
    QCOMPARE(w.model.ZentrumRe, 1e308);

    // So the view-window prompt never offers an infinity as its default.
    w.prompts.answers = {"-1", "1", "-1", "1", "0.5", "0.5"};
    w.trigger("menAusschnitt");
    // An infinite edge in the model would turn up here as the default text of a prompt.
    for (const auto& asked : w.prompts.asked) {
        QVERIFY2(!asked.defaultText.contains("inf"), qPrintable(asked.defaultText));
    }
}

void FailuresTest::zoomStopsWhereTicksMerge() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.drawPower(1);
    w.prompts.answers = {"1", "0"};
    w.trigger("menZentrum");

    // Into 1 + 0i until the tick labels can no longer tell their places apart.
    int zooms = 0;
    // Ends at the first warning; the cap of 40 keeps the loop finite should none ever come.
    while (w.prompts.warned.empty() && zooms < 40) {
        // The mark is set anew in each round, since every zoom works on a fresh one.
        markCentre(w);
        w.trigger("menMarkierung");
        ++zooms;
    }
    // The refused try is counted too, so more than 5 means that at least five zooms went through.
    QVERIFY2(zooms > 5 && zooms < 40, qPrintable(QString::number(zooms)));
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].text,
             QString("Der markierte Bereich ist zu klein, um ihn zu vergrößern: Seine "
                     "Teilstriche ließen sich nicht mehr unterscheiden. Markieren Sie einen "
                     "größeren Bereich."));
    // The refusal also takes the mark away and disables the menu item with it, which is why the
    // next try has to mark again.
    QVERIFY(!w.plot->isRahmenVisible());
    QVERIFY(!w.item("menMarkierung")->isEnabled());

    // Further tries change nothing at all.
    const Seen before = seen(w);
    // A repeated try earns a second warning, and the view has to match the snapshot exactly.
    markCentre(w);
    w.trigger("menMarkierung");
    QCOMPARE(w.prompts.warned.size(), std::size_t(2));
    QVERIFY(seen(w) == before);
}

void FailuresTest::longCaptionsGetTooltips() {
    MainWindowFixture w;
    QVERIFY(w.show());
    // Before anything is drawn the caption is short and has no tooltip, so the one found later
    // comes from the long centre.
    QVERIFY(w.control<QLabel>("lblZentrum")->toolTip().isEmpty());
    w.drawPower(1);
    w.prompts.answers = {"0.123456789012345", "-0.123456789012345"};
    w.trigger("menZentrum");
    const auto* centre = w.control<QLabel>("lblZentrum");
    // The tooltip repeats the full caption, so digits that do not fit the label can still be read.
    QCOMPARE(centre->toolTip(), centre->text());
    QCOMPARE(centre->toolTip(),
             QString("Zentrum des Urbidkreises: 0.123456789012345 + -0.123456789012345i"));

    // Degree 10 with every coefficient 1 gives eleven terms, too long for the label.
    QVERIFY(w.enterPolynomial("10", answers::everyCoefficient("1")));
    const auto* formula = w.control<QLabel>("lblPolynom");
    QVERIFY(formula->text().contains("z^10"));
    QCOMPARE(formula->toolTip(), formula->text());
    // A short caption needs none.
    QVERIFY(w.control<QLabel>("lblRadius")->toolTip().isEmpty());
}

void FailuresTest::pointerBeyondSingleRangeStaysFinite() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.drawPower(1);
    // A view close to the single-precision limit: past its right edge the
    // pointer would stand at an infinity.
    w.prompts.answers = {"0", "3e38", "0", "1", "1e38", "0.5"};
    w.trigger("menAusschnitt");
    QVERIFY(w.prompts.warned.empty());
    const QPoint inside = w.plot->contentsRect().center();
    // Single precision ends at about 3.4e38 and the right edge stands at 3e38. On a plot 500
    // pixels wide, for example, 100 pixels more would mean 3.6e38.
    const QPoint beyond(w.plot->contentsRect().right() + 100, inside.y());
    // Press, move and release form one drag: the press inside makes the plot receive the later
    // events even though they lie beyond its edge.
    QTest::mousePress(w.plot, Qt::LeftButton, {}, inside);
    QTest::mouseMove(w.plot, beyond);
    QTest::mouseRelease(w.plot, Qt::LeftButton, {}, beyond);
    QVERIFY2(!w.plot->toolTip().contains("inf"), qPrintable(w.plot->toolTip()));
    // The marked frame is checked besides the tooltip, because its width is derived from the same
    // pointer position.
    const Rahmen marked = w.plot->rahmen();
    QVERIFY(std::isfinite(marked.left) && std::isfinite(marked.width));
}

void FailuresTest::redrawDuringCommandShowsWhatIsDrawn_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("warnings");

    // The window is resized while the coefficient dialog for degree 2 is
    // open, then the dialog is left with Escape.
    QTest::newRow("coefficient dialog left") << Command([](MainWindowFixture& w) {
        w.modal.expect({[&w](QWidget& dialog) {
            w.window.resize(683, 532);
            // Handles the pending events, so that the redraw for the new size happens while the
            // dialog is still open.
            QTest::qWait(0);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }});
        w.prompts.answers = {"2"};
        w.trigger("menPolynom");
    }) << 0;
    // Resized at the second centre prompt; the centre then overflows f, so
    // the command fails, and the first answer was drawable on its own.
    QTest::newRow("centre prompts failing") << Command([](MainWindowFixture& w) {
        // Called while a prompt is being asked, so the resize falls between the first answer and
        // the end of the command.
        w.prompts.onAsk = [&w](const QString& prompt) {
            if (prompt.startsWith("Imäginärteil")) {
                w.window.resize(683, 532);
                QTest::qWait(0);
            }
        };
        // The squares tell the two apart: 1e150 gives 1e300, still a double, while 1e160 gives
        // 1e320, which is not.
        w.prompts.answers = {"1e150", "1e160"};
        w.trigger("menZentrum");
    }) << 1;
    QTest::newRow("view prompts") << Command([](MainWindowFixture& w) {
        w.prompts.onAsk = [&w](const QString& prompt) {
            // The lower edge is the third question, so left and right are already answered when
            // the window redraws, but the command has not finished.
            if (prompt.startsWith("Unterer")) {
                w.window.resize(683, 532);
                QTest::qWait(0);
            }
        };
        w.prompts.answers = {"-4", "-3", "-1", "1", "0.5", "0.5"};
        w.trigger("menAusschnitt");
    }) << 0;
}

void FailuresTest::redrawDuringCommandShowsWhatIsDrawn() {
    QFETCH(Command, command);
    QFETCH(int, warnings);

    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 2});
    w.setFit(false);

    command(w);
    QCOMPARE(int(w.prompts.warned.size()), warnings);
    // Makes sure that the resize inside the command really took place; otherwise the picture check
    // below would prove little.
    QCOMPARE(w.window.size(), QSize(683, 532));
    // Kept before the window changes again: this is the picture the command left on screen.
    const QImage shown = w.plot->image();
    // Drawn anew from what the model holds at the end, at the same size.
    w.window.resize(584, 449);
    QTest::qWait(0);
    // Going through another size is needed because setting the present size again would cause no
    // redraw. Each step waits for its events, so both sizes are really drawn.
    w.window.resize(683, 532);
    QTest::qWait(0);
    QVERIFY(w.plot->image() == shown);
}

void FailuresTest::unexpectedFaultChangesNothing_data() {
    // `answers` holds just the replies given before the failing prompt: the view window asks six
    // questions, five are answered and the sixth throws.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("failingPrompt");
    QTest::addColumn<bool>("outOfMemory");
    QTest::addColumn<QString>("message");

    const QString memory =
        "Für diesen Befehl ist nicht genug Arbeitsspeicher frei; es wurde nichts "
        "geändert. Schließen Sie andere Programme und versuchen Sie es noch "
        "einmal.";
    QTest::newRow("radius, out of memory")
        << "menRadius" << QStringList{} << "Neuer Radius:" << true << memory;
    QTest::newRow("centre, second prompt out of memory")
        << "menZentrum" << QStringList{"5"} << "Imäginärteil des Zentrums:" << true << memory;
    QTest::newRow("view window, last prompt out of memory")
        << "menAusschnitt" << QStringList{"-4", "4", "-2", "2", "1"}
        << "Raster imaginäre Achse:" << true << memory;
    QTest::newRow("degree, out of memory")
        << "menPolynom" << QStringList{} << "Grad des Polynoms:" << true << memory;
    QTest::newRow("centre, another fault")
        << "menZentrum" << QStringList{"5"} << "Imäginärteil des Zentrums:" << false
        << "Der Befehl wurde wegen eines unerwarteten Fehlers abgebrochen (kaputt). Es wurde "
           "nichts geändert.";
}

void FailuresTest::unexpectedFaultChangesNothing() {
    QFETCH(QString, item);
    QFETCH(QStringList, answers);
    QFETCH(QString, failingPrompt);
    QFETCH(bool, outOfMemory);
    QFETCH(QString, message);

    MainWindowFixture w;
    QVERIFY(w.show());
    w.drawPower(3);
    const Seen before = seen(w);
    const modKomplex model = w.model;

    // Throws from inside the prompt, so the exception has to pass through the half-finished
    // command and be caught there or above it.
    w.prompts.onAsk = [&](const QString& prompt) {
        if (prompt == failingPrompt) {
            if (outOfMemory) {
                throw std::bad_alloc();
            }
            // The text of the exception reappears in brackets in the expected message, whereas
            // bad_alloc has a message of its own.
            throw std::runtime_error("kaputt");
        }
    };
    w.prompts.answers = answers;
    w.trigger(qPrintable(item));
    // Removed once the command is over, so that no later prompt throws.
    w.prompts.onAsk = nullptr;

    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].text, message);
    QCOMPARE(w.prompts.warned[0].title, QString("Orbiskop"));
    // Covers the view; the three checks after it cover model values that the commands in the table
    // were about to set.
    QVERIFY(seen(w) == before);
    QCOMPARE(w.model.ZentrumRe, model.ZentrumRe);
    QCOMPARE(w.model.RasterRe, model.RasterRe);
    QCOMPARE(w.model.Grad, model.Grad);
}

QTEST_MAIN(FailuresTest)
#include "tst_failures.moc"
