/*
 * Runs the print command from its dialog to the finished page and checks which window is printed,
 * when nothing is, and that screen, model and marking stay as they were. PrintSetup holds the plot
 * area and whatever runPrintCommand() is given; a test draws, may set a marking, puts the dialog's
 * answer in place and then calls print(). The result is either a RecordingPage, compared with the
 * one a direct Drucken call gives, or a PDF read back through Poppler.
 */
#include "CommonDialog.h"
#include "Drucken.h"
#include "ModalDriver.h"
#include "PlotArea.h"
#include "Poppler.h"
#include "PrintCommand.h"
#include "QtCommonDialog.h"
#include "RecordingPage.h"
#include "ScriptedCommonDialog.h"
#include "ScriptedPrompts.h"
#include "TwipsOracle.h"
#include "Zeichnen.h"
#include "modKomplex.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cstdint>
#include <optional>

namespace {

using Kind = RecordingPage::Kind;
using Op = RecordingPage::Op;

// Fixed locales, so the decimal sign in labels does not depend on the machine running the tests.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// What a row expects on the page: no operation at all, the whole view or the marked rectangle.
enum class Printed { Nothing, View, Marking };

// The plot area as the window lays it out, on a model of its own, with what
// the print command is given: scripted prompts and, unless Qt's own print
// dialog is asked for, a scripted dialog component.
struct PrintSetup {
    // With qtDialog the real dialog component is created with the plot as its argument; otherwise
    // qtCdg stays empty and print() uses the scripted one.
    explicit PrintSetup(bool qtDialog = false) {
        model.setStartValues();
        plot.resize(569, 345);
        if (qtDialog) {
            qtCdg.emplace(&plot);
        }
    }

    modKomplex model;
    ScriptedPrompts prompts;
    ScriptedCommonDialog cdg;
    PlotArea plot;
    // Declared after plot, whose address it is given, so it is destroyed before the plot is.
    std::optional<QtCommonDialog> qtCdg;
    // Kept for the whole setup, as the window keeps its printer.
    QPrinter printer{QPrinter::HighResolution};

    // False if the window has not appeared within QTest's waiting time, so callers wrap it in
    // QVERIFY before they draw.
    bool show() {
        plot.show();
        return QTest::qWaitForWindowExposed(&plot);
    }
    // f(z) = 2z on the unit circle, fitted.
    void drawDoubling() {
        model.setDegree(1);
        model.KoeffRe[1] = 2;
        // With true the view is fitted to the drawing, while showView() passes false to keep the
        // limits it has just set.
        Zeichnen(model, plot, true);
    }
    // The view window and its steps as "Aus&schnitt..." leaves them.
    void showView(double left, double right, double bottom, double top, double stepRe,
                  double stepIm) {
        model.setView(left, right, bottom, top, stepRe, stepIm);
        Zeichnen(model, plot, false);
    }
    // The marking of a drag from 60 pixels left of and 40 above the centre,
    // `width` pixels to the right and 110 down, in the plot's scale.
    void mark(int width) {
        // Pixel positions become twips first, as fromDefaultUnits() turns those into the plot's
        // scale. For a width of 150 the drag runs from (222, 130) to (372, 240); a width of 0
        // leaves a vertical stroke.
        const QPointF from = plot.fromDefaultUnits(QPointF(282 - 60, 170 - 40) * twipsPerPixel);
        const QPointF to =
            plot.fromDefaultUnits(QPointF(282 - 60 + width, 170 + 70) * twipsPerPixel);
        // Left, top, width and height in single precision. The differences are formed in double
        // and narrowed afterwards.
        plot.setRahmen(
            {float(from.x()), float(from.y()), float(to.x() - from.x()), float(to.y() - from.y())});
        plot.setRahmenVisible(true);
    }
    // "Bild &drucken" as the window runs it, onto `page` unless the printer's own.
    void print(PrinterPage* page = nullptr) {
        // The cast gives both branches the common base type, without which the conditional
        // expression would not compile.
        CommonDialog& dialogs = qtCdg ? static_cast<CommonDialog&>(*qtCdg) : cdg;
        runPrintCommand(model, plot.marking(), plot.font(), dialogs, printer, prompts, page);
    }
    // Brought to one format, so that two pictures are compared by their colours and not by how
    // they are stored.
    QImage picture() { return plot.image().convertToFormat(QImage::Format_RGB32); }
};

// Everything printing must leave as it found it.
struct Untouched {
    // Doubles are kept as their bit patterns, which makes the comparison exact: 0 and -0 count as
    // different, and a NaN equals itself.
    std::vector<std::uint64_t> model;
    QImage picture;
    bool marked;
    std::vector<std::uint32_t> rahmen;

    // Takes the snapshot from the view, its steps, the circle, both coefficient arrays, the degree
    // and the colours, together with the picture and the marking. Called before and after
    // printing, it gives two values to compare with ==.
    static Untouched of(PrintSetup& w) {
        const modKomplex& m = w.model;
        std::vector<std::uint64_t> values;
        for (double v : {m.RandLinks, m.RandRechts, m.RandUnten, m.RandOben, m.RasterRe, m.RasterIm,
                         m.Radius, m.ZentrumRe, m.ZentrumIm}) {
            values.push_back(std::bit_cast<std::uint64_t>(v));
        }
        for (const auto* coefficients : {&m.KoeffRe, &m.KoeffIm}) {
            for (double v : *coefficients) {
                values.push_back(std::bit_cast<std::uint64_t>(v));
            }
        }
        values.insert(values.end(), {std::uint64_t(m.Grad), m.FarbeHintergrund, m.FarbeKoordinaten,
                                     m.FarbeUrbild, m.FarbeBild});
        const Rahmen r = w.plot.rahmen();
        return {values,
                w.picture(),
                w.plot.isRahmenVisible(),
                {std::bit_cast<std::uint32_t>(r.left), std::bit_cast<std::uint32_t>(r.top),
                 std::bit_cast<std::uint32_t>(r.width), std::bit_cast<std::uint32_t>(r.height)}};
    }
    // Compares member by member; for the picture that means its pixels.
    bool operator==(const Untouched&) const = default;
};

// Compares the recorded fields exactly, without a tolerance, so the expected page has to be
// computed from identical limits. The sizes are checked first because std::equal would otherwise
// read past the end of a shorter b.
bool sameOps(const std::vector<Op>& a, const std::vector<Op>& b) {
    const auto same = [](const Op& x, const Op& y) {
        return x.kind == y.kind && x.from == y.from && x.to == y.to && x.color == y.color &&
               x.text == y.text && x.user == y.user && x.scaleWidth == y.scaleWidth &&
               x.scaleHeight == y.scaleHeight;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

// The page that the window left .. right, bottom .. top gives.
std::vector<Op> pageOf(const modKomplex& m, double left, double right, double bottom, double top) {
    // Calls Drucken directly, past the dialog and the choice of a window, and so supplies the
    // reference for what the command should have put on its page.
    RecordingPage page;
    Drucken(m, page, left, right, bottom, top);
    return page.ops;
}

} // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before every test and every data row, so a row that switches to German does
    // not affect the next.
    void init() { QLocale::setDefault(english); }

    void printedWindow_data();
    void printedWindow();
    void viewPromptStepsStayOffPage();
    void printsPdfOfTheView_data();
    void printsPdfOfTheView();
    void unwritablePdfWarnsOnce();
    void silentWithoutPage_data();
    void silentWithoutPage();
    void realPrintDialog_data();
    void realPrintDialog();
};

// The dialog is shown with flags 12 when there is no marking and 9 when there is one. Choosing
// everything despite a marking turns 9 into 8; cancelling leaves the value as shown.
void PrintCommandTest::printedWindow_data() {
    QTest::addColumn<bool>("marked");
    QTest::addColumn<int>("markWidth");
    QTest::addColumn<std::optional<bool>>("selection");
    QTest::addColumn<int>("flagsShown");
    QTest::addColumn<int>("flagsAfter");
    QTest::addColumn<Printed>("printed");
    // An empty answer means cancelled, false means print all and true means print the selection.
    // The named variable gives the empty case the type of the column.
    const std::optional<bool> cancel;
    QTest::newRow("no marking") << false << 0 << std::optional(false) << 12 << 12 << Printed::View;
    QTest::newRow("marking kept") << true << 150 << std::optional(true) << 9 << 9
                                  << Printed::Marking;
    QTest::newRow("marking, all chosen")
        << true << 150 << std::optional(false) << 9 << 8 << Printed::View;
    QTest::newRow("marking, cancelled") << true << 150 << cancel << 9 << 9 << Printed::Nothing;
    QTest::newRow("no marking, cancelled") << false << 0 << cancel << 12 << 12 << Printed::Nothing;
    // A vertical stroke, as Ctrl+P finds it while the button is still held.
    QTest::newRow("zero-width marking")
        << true << 0 << std::optional(true) << 9 << 9 << Printed::Nothing;
}

// Runs the command with one scripted answer and compares the recorded page with pageOf() for the
// window the row expects. Whatever the answer, there is one dialog, no warning and no change to
// the setup.
void PrintCommandTest::printedWindow() {
    QFETCH(bool, marked);
    QFETCH(int, markWidth);
    QFETCH(std::optional<bool>, selection);
    QFETCH(int, flagsShown);
    QFETCH(int, flagsAfter);
    QFETCH(Printed, printed);
    PrintSetup w;
    QVERIFY(w.show());
    w.drawDoubling();
    if (marked) {
        w.mark(markWidth);
    }
    QCOMPARE(w.plot.isRahmenVisible(), marked);
    // Taken after the marking is set, so that the marking itself is part of what must survive.
    const Untouched before = Untouched::of(w);
    w.cdg.printAnswers = {selection};
    RecordingPage page;

    w.print(&page);

    QCOMPARE(w.cdg.shown.size(), std::size_t(1));
    QCOMPARE(w.cdg.shown[0].dialog, QString("print"));
    QCOMPARE(w.cdg.shown[0].flags, flagsShown);
    // The flags now, after the answer; the line above looks at those the dialog was opened with.
    QCOMPARE(w.cdg.Flags, flagsAfter);
    const modKomplex& m = w.model;
    switch (printed) {
    case Printed::Nothing:
        QVERIFY(page.ops.empty());
        break;
    case Printed::View:
        QVERIFY(sameOps(page.ops, pageOf(m, m.RandLinks, m.RandRechts, m.RandUnten, m.RandOben)));
        break;
    case Printed::Marking: {
        // The rectangle's single-precision values, widened, through the
        // inverse of the plot convention.
        const Rahmen r = w.plot.rahmen();
        // The rectangle counts from the view's left edge to the right and from its top edge down,
        // so its top is RandOben - T. The values are widened before any arithmetic, and the order
        // of the sums matters, as another order could differ in the last bit and sameOps() would
        // notice.
        const double L = r.left;
        const double T = r.top;
        const double top = m.RandOben - T;
        const double bottom = (m.RandOben - T) - double(r.height);
        const double right = (L + m.RandLinks) + double(r.width);
        const double left = L + m.RandLinks;
        // The marking lies strictly inside the view, so a page of the whole view could not pass
        // for it.
        QVERIFY(left > m.RandLinks && right < m.RandRechts && bottom > m.RandUnten &&
                top < m.RandOben);
        QVERIFY(sameOps(page.ops, pageOf(m, left, right, bottom, top)));
        break;
    }
    }
    // A page that was begun must also have been ended.
    QVERIFY(page.ops.empty() || page.ops.back().kind == Kind::EndDoc);
    QVERIFY(w.prompts.warned.empty());
    QVERIFY(Untouched::of(w) == before);
}

// The steps chosen for the screen's axes are 1 and 0.25, which would give quite different labels
// from the ones expected here. The page has to work out its own and leave the model's alone.
void PrintCommandTest::viewPromptStepsStayOffPage() {
    PrintSetup w;
    QVERIFY(w.show());
    w.drawDoubling();
    // The view -1 .. 1 both ways with steps of 1 and 0.25.
    w.showView(-1, 1, -1, 1, 1, 0.25);
    // Makes sure the steps arrived in the model, or finding them unchanged at the end would prove
    // nothing.
    QCOMPARE(w.model.RasterRe, 1.0);
    QCOMPARE(w.model.RasterIm, 0.25);
    w.cdg.printAnswers = {false};
    RecordingPage page;

    w.print(&page);

    QStringList labels;
    for (const Op& op : page.texts()) {
        labels << op.text;
    }
    // Both axes in steps of 0.2, as the printed window gives them.
    const QStringList axis{"-0.8 ", "-0.6 ", "-0.4 ", "-0.2 ", " 0 ",
                           " 0.2 ", " 0.4 ", " 0.6 ", " 0.8 ", " 1 "};
    QCOMPARE(labels, axis + axis);
    QCOMPARE(w.model.RasterRe, 1.0);
    QCOMPARE(w.model.RasterIm, 0.25);
}

// The same view under two locales: the labels differ just in the decimal sign. They have no blanks
// here because the text is split at white space.
void PrintCommandTest::printsPdfOfTheView_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("en_US") << english << QStringList{"-2",  "-1.5", "-1",  "-0.5", "0",
                                                     "0.5", "1",    "1.5", "2",    "2.5"};
    QTest::newRow("de_DE") << german << QStringList{"-2",  "-1,5", "-1",  "-0,5", "0",
                                                    "0,5", "1",    "1,5", "2",    "2,5"};
}

void PrintCommandTest::printsPdfOfTheView() {
    if (!Poppler::available()) {
        QSKIP("poppler-utils is missing (scripts/install-packages test installs it)");
    }
    QFETCH(QLocale, locale);
    QFETCH(QStringList, labels);
    // Set before the setup is built, so that everything in it already works under this locale.
    QLocale::setDefault(locale);
    PrintSetup w;
    QVERIFY(w.show());
    w.drawDoubling();
    w.showView(-2.5, 2.5, -2.5, 2.5, 1, 1);
    const Untouched before = Untouched::of(w);
    QTemporaryDir dir;
    // The file the scripted dialog directs the printer to; print() without a page then goes
    // through the real printer.
    w.cdg.printerOutput = dir.filePath("Orbiskop.pdf");
    w.cdg.printAnswers = {false};

    w.print();

    QCOMPARE(Poppler::pages(w.cdg.printerOutput), 1);
    // The "-" makes pdftotext write to its standard output instead of a file.
    QStringList words = Poppler::run("pdftotext", {w.cdg.printerOutput, "-"})
                            .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    // Every label of both axes in steps of 0.5, but the real axis's last one:
    // standing on the right edge it runs off the paper, cut to what is left.
    for (const QStringList& axis : {labels, labels.mid(0, labels.size() - 1)}) {
        for (const QString& label : axis) {
            // Takes out one occurrence at a time, so a number that both axes carry has to be on
            // the page twice. Ten labels and then nine are removed.
            QVERIFY2(words.removeOne(label), qPrintable(label + " missing in " + words.join(' ')));
        }
    }
    // What remains is the cut label at the right edge, of which just the beginning can be read:
    // "2.5" may be left as "2." or "2".
    QCOMPARE(words.size(), 1);
    QVERIFY2(labels.back().startsWith(words[0]), qPrintable(words[0]));
    QVERIFY(w.prompts.warned.empty());
    QVERIFY(Untouched::of(w) == before);
}

void PrintCommandTest::unwritablePdfWarnsOnce() {
    PrintSetup w;
    QVERIFY(w.show());
    w.drawDoubling();
    QTemporaryDir dir;
    // The folder "fehlt" is not created, so the printer has nowhere to write.
    w.cdg.printerOutput = dir.filePath("fehlt/Orbiskop.pdf");
    w.cdg.printAnswers = {false};

    w.print();

    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Bild drucken"));
    QCOMPARE(w.prompts.warned[0].text,
             QString("Das Bild konnte nicht gedruckt werden.\nDen Ordner „%1“ gibt es nicht.")
                 .arg(QDir::toNativeSeparators(dir.filePath("fehlt"))));
    // Neither the missing folder nor a file may have been made by the attempt.
    QVERIFY(QDir(dir.path()).isEmpty());
    QCOMPARE(w.cdg.Flags, 12);
}

// Four ways to end without a page that are no error to the user, in contrast to the file that
// cannot be written.
void PrintCommandTest::silentWithoutPage_data() {
    QTest::addColumn<QString>("situation");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("no polynomial") << "no polynomial";
    QTest::newRow("zero-height marking") << "zero-height marking";
    QTest::newRow("overflow") << "overflow";
}

void PrintCommandTest::silentWithoutPage() {
    QFETCH(QString, situation);
    PrintSetup w;
    QVERIFY(w.show());
    // False accepts the dialog and prints everything. "no polynomial" has no branch below: it
    // keeps this answer and the model's start values, with nothing drawn.
    std::optional<bool> answer = false;
    if (situation == "cancel") {
        w.drawDoubling();
        answer.reset();
    } else if (situation == "zero-height marking") {
        w.drawDoubling();
        // Left 100, top 40, width 200 and height 0, so the marking is visible but encloses no
        // area, and the answer asks for exactly that selection.
        w.plot.setRahmen({100, 40, 200, 0});
        w.plot.setRahmenVisible(true);
        answer = true;
    } else if (situation == "overflow") {
        // The drawing is made with the factor 2 before it is raised to 1e39, a number that a
        // double holds easily but that lies beyond the largest float, about 3.4e38.
        w.drawDoubling();
        // The screen keeps its picture; the page's image curve overflows.
        w.model.KoeffRe[1] = 1e39;
    }
    QTemporaryDir dir;
    w.cdg.printerOutput = dir.filePath("Orbiskop.pdf");
    w.cdg.printAnswers = {answer};

    w.print();

    // The dialog is shown in every case, and nothing else.
    QCOMPARE(w.cdg.shown.size(), std::size_t(1));
    // The folder started out empty, so even an empty or half-written PDF would be found here.
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(w.prompts.warned.empty());
}

// The flags after the dialog match the scripted rows: 9 with a marking, whether accepted or
// cancelled, and 12 without one.
void PrintCommandTest::realPrintDialog_data() {
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("flagsAfter");
    QTest::newRow("marking, selection preselected") << true << true << 9;
    QTest::newRow("no marking, no selection offered") << false << true << 12;
    QTest::newRow("cancelled") << true << false << 9;
}

// Lets Qt's own print dialog open and operates its widgets from a ModalDriver. The state found
// inside is copied to local variables and judged after print() has returned, since a QVERIFY in
// the lambda leaves just the lambda.
void PrintCommandTest::realPrintDialog() {
    QFETCH(bool, marked);
    QFETCH(bool, accept);
    QFETCH(int, flagsAfter);
    if (!Poppler::available()) {
        QSKIP("poppler-utils is missing (scripts/install-packages test installs it)");
    }
    PrintSetup w(true);
    QVERIFY(w.show());
    w.drawDoubling();
    if (marked) {
        w.mark(150);
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Arbeitsblatt.pdf");
    bool seen = false;
    bool selectionShown = false;
    bool selectionChecked = false;
    bool allChecked = false;
    // Starts as true, so the check below fails if the dialog never got as far as being examined.
    bool rangeChoosable = true;
    QString defaultFile;
    ModalDriver modal;
    // Has to be arranged before print(), which does not return while the modal dialog is open.
    modal.expect({answers::as<QPrintDialog>([&](QPrintDialog& dialog) {
        seen = true;
        auto* selection = dialog.findChild<QRadioButton*>("printSelection");
        auto* all = dialog.findChild<QRadioButton*>("printAll");
        auto* fileName = dialog.findChild<QLineEdit*>("filename");
        QVERIFY(selection && all && fileName);
        // isHidden() asks whether the button itself was hidden, without regard to whether its
        // parents are on the screen yet.
        selectionShown = !selection->isHidden();
        selectionChecked = selection->isChecked();
        allChecked = all->isChecked();
        rangeChoosable = false;
        // Looks for the page range under two object names. A button that does not exist counts as
        // not choosable, the same as a disabled one.
        for (const char* name : {"printRange", "pagesRadioButton"}) {
            auto* range = dialog.findChild<QRadioButton*>(name);
            rangeChoosable = rangeChoosable || (range && range->isEnabled());
        }
        defaultFile = fileName->text();
        // Replaces the proposed name only after it has been read, and leads the output into the
        // temporary folder.
        fileName->setText(pdf);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        // Closes the dialog and so lets the waiting print command go on.
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    })});

    w.print();

    QVERIFY(seen);
    QCOMPARE(selectionShown, marked);
    QCOMPARE(selectionChecked, marked);
    QCOMPARE(allChecked, !marked);
    QVERIFY(!rangeChoosable);
    // Without a system printer the dialog starts on a PDF file of the program's name.
    QVERIFY2(defaultFile.endsWith("/Orbiskop.pdf"), qPrintable(defaultFile));
    QCOMPARE(w.qtCdg->Flags, flagsAfter);
    // After a cancel there is no file to count pages in, and -1 is expected instead.
    QCOMPARE(Poppler::pages(pdf), accept ? 1 : -1);
    QVERIFY(w.prompts.warned.empty());
    QCOMPARE(modal.unfinished(), QString());
}

QTEST_MAIN(PrintCommandTest)
#include "tst_print_command.moc"
