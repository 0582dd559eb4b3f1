/*
 * Drives the picture export from the menu item through the settings dialog and the save dialog to
 * the finished file, and compares it with what the command line writes. openSquareMinusOne() opens
 * a session file in a window, exportAs() queues the save dialog's answer and operates the settings
 * dialog, and the tests then read the file, the recorded dialogs and the warnings. Failures are
 * provoked with a file size limit, a small disk and folders that occupy a file's name.
 * runProgram() starts the real program on the same session, so that both ways can be compared byte
 * by byte.
 */
#include "ApplicationLook.h"
#include "ExportDialog.h"
#include "FileContents.h"
#include "FileSizeLimit.h"
#include "FullDisk.h"
#include "MainWindowFixture.h"
#include "Poppler.h"
#include "SessionExample.h"
#include "SessionFile.h"
#include "modKomplex.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Set as default before each test, since the expected captions and messages are German and the
// program started by runProgram() gets a German locale too.
const QLocale german(QLocale::German, QLocale::Germany);

// Every view there is, all of them shown.
const std::vector<std::pair<QString, bool>> everyView{
    {"menStatusleiste", true},        {"menNullstellen", true}, {"menGleicherMassstab", true},
    {"menDurchlaufsinn", true},       {"menRegler", true},      {"menPhasenportrait", true},
    {"menEinfacheSchreibweise", true}};

// The session of squareMinusOne() written into `dir` with `views` and opened
// as a teacher would; the session's file.
QString openSquareMinusOne(MainWindowFixture& w, const QTemporaryDir& dir,
                           const std::vector<std::pair<QString, bool>>& views) {
    const QString file = dir.filePath("sitzung.orbiskop");
    writeSession(file, {squareMinusOne(), false, views});
    w.openSession(file);
    return file;
}

// The same with the zeros shown or not.
QString openSquareMinusOne(MainWindowFixture& w, const QTemporaryDir& dir, bool zeros = true) {
    return openSquareMinusOne(w, dir, {{"menNullstellen", zeros}});
}

// A PDF's contents less its time of making.
QByteArray timeless(QByteArray pdf) {
    static const QRegularExpression made("/CreationDate \\(D:[0-9]+Z\\)");
    return QString::fromLatin1(pdf).replace(made, "/CreationDate ()").toLatin1();
}

// The menu's export with the dialog's settings changed by `choose`; true
// when the dialog opened and took them.
bool exportAs(MainWindowFixture& w, const QString& file,
              std::function<void(ExportDialog&)> choose = {}) {
    // Queued before the trigger, because the save dialog follows within the same call as soon as
    // the settings are accepted.
    w.cdg.saveAnswers = {file};
    return w.triggerAnswering("menExportieren",
                              answers::as<ExportDialog>([choose](ExportDialog& dialog) {
                                  if (choose) {
                                      choose(dialog);
                                  }
                                  answers::clicked("cmdOK")(dialog);
                              }));
}

// Looks the entry up by its stored format value, so the order of the list does not matter. A
// format missing from the list would give index -1 and leave nothing selected.
void chooseFormat(ExportDialog& dialog, PictureFormat format) {
    auto* box = dialog.findChild<QComboBox*>("cboFormat");
    box->setCurrentIndex(box->findData(int(format)));
}

void withNotes(ExportDialog& dialog) {
    dialog.findChild<QCheckBox*>("chkFormel")->setChecked(true);
    dialog.findChild<QCheckBox*>("chkZaehlungen")->setChecked(true);
}

// The program itself, without a display, in a home of its own.
int runProgram(const QStringList& arguments, const QString& home) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    // A platform chosen for the test itself must not be inherited, as the program has to manage
    // without a display by its own means.
    env.remove("QT_QPA_PLATFORM");
    // QSettings looks for its files below this folder on Unix. An empty one keeps the settings of
    // the test and of the user out of the result.
    env.insert("XDG_CONFIG_HOME", home);
    env.insert("LC_ALL", "de_DE.UTF-8");
    program.setProcessEnvironment(env);
    program.start(ORBISKOP_PROGRAM, arguments);
    if (!program.waitForFinished(60000)) {
        return -1;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

} // namespace

// The tests share no window. Settings are cleared before each one, because an export leaves its
// choices behind for the next, as nextExportStartsFromTheLast() shows.
class ExportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QLocale::setDefault(german);
        QSettings("Orbiskop", "Orbiskop").clear();
    }

    void formats_data();
    void formats();
    void saveDialogOfItsOwn();
    void nextExportStartsFromTheLast();
    void cancelledDialogsWriteNothing();
    void tooSmallForTheNotesIsRefusedInTheDialog();
    void beforeThePolynomialWarns();
    void failedWriteKeepsTheOlderFile();
    void partlyFullDiskSaysSo();
    void tikzFailureLeavesNeitherFile_data();
    void tikzFailureLeavesNeitherFile();
    void zerosComeAlong();
    void notesHoldFormulaAndCounts_data();
    void notesHoldFormulaAndCounts();
    void menuAndCommandLineAgree_data();
    void menuAndCommandLineAgree();
};

void ExportCommandTest::formats_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("start");
    // The opening bytes identify each format. The escape ends after 89, since P is no hexadecimal
    // digit.
    QTest::newRow("PNG") << int(PictureFormat::Png) << QByteArray("\x89PNG");
    QTest::newRow("SVG") << int(PictureFormat::Svg) << QByteArray("<?xml");
    QTest::newRow("PDF") << int(PictureFormat::Pdf) << QByteArray("%PDF");
    QTest::newRow("TikZ") << int(PictureFormat::Tikz) << QByteArray("% Orbiskop");
}

void ExportCommandTest::formats() {
    QFETCH(int, format);
    QFETCH(QByteArray, start);
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    openSquareMinusOne(w, dir);
    // Without a suffix the name cannot decide the format; only the choice in the dialog can.
    const QString file = dir.filePath("bild");
    QVERIFY(
        exportAs(w, file, [format](ExportDialog& d) { chooseFormat(d, PictureFormat(format)); }));
    QVERIFY(w.prompts.warned.empty());
    QVERIFY(contents(file).startsWith(start));
    // The suffix of the chosen format is handed to the save dialog, for names typed without one.
    QCOMPARE(w.cdg.shown.back().defaultExt, suffixOf(PictureFormat(format)));
}

void ExportCommandTest::saveDialogOfItsOwn() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    openSquareMinusOne(w, dir);
    // Stands for a name left behind by saving a picture in the window's shared dialog. The export
    // must neither offer it nor change it.
    w.cdg.FileName = dir.filePath("bild.bmp");
    const QString file = dir.filePath("blatt.png");
    QVERIFY(exportAs(w, file, [](ExportDialog& d) {
        d.findChild<QSpinBox*>("spnBreitePixel")->setValue(1200);
        d.findChild<QSpinBox*>("spnHoehePixel")->setValue(800);
    }));
    QVERIFY(w.prompts.warned.empty());
    QCOMPARE(QImage(file).size(), QSize(1200, 800));
    // The record holds what the dialog was shown with, not what was answered: its file name is
    // empty although blatt.png was chosen.
    const auto& save = w.cdg.shown.back();
    QCOMPARE(save.dialog, QString("save"));
    QCOMPARE(save.title, QString("Bild exportieren"));
    QCOMPARE(save.filter, QString("PNG-Bild (*.png)|*.png"));
    QCOMPARE(save.fileName, QString());
    // The shared dialog keeps its own title, suffix and name, so an export in between does not
    // disturb the next ordinary save.
    QCOMPARE(w.cdg.DialogTitle, QString("Bild speichern"));
    QCOMPARE(w.cdg.DefaultExt, QString("bmp"));
    QCOMPARE(w.cdg.FileName, dir.filePath("bild.bmp"));
}

void ExportCommandTest::nextExportStartsFromTheLast() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    openSquareMinusOne(w, dir);
    QVERIFY(exportAs(w, dir.filePath("blatt.png"), [](ExportDialog& d) {
        chooseFormat(d, PictureFormat::Png);
        d.findChild<QSpinBox*>("spnAufloesung")->setValue(600);
    }));
    PictureSettings shown;
    QVERIFY(exportAs(w, dir.filePath("blatt.svg"), [&shown](ExportDialog& d) {
        // Read before anything is changed, and copied out, because the dialog is gone once
        // exportAs() returns.
        shown = d.settings();
        chooseFormat(d, PictureFormat::Svg);
    }));
    QCOMPARE(shown.dpi, 600);
    // The name offered is the last one with its suffix exchanged for the new format's: blatt.png
    // becomes blatt.svg.
    QCOMPARE(w.cdg.shown.back().fileName, dir.filePath("blatt.svg"));
    QCOMPARE(w.cdg.shown.back().filter, QString("SVG-Bild (*.svg)|*.svg"));
}

void ExportCommandTest::cancelledDialogsWriteNothing() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    openSquareMinusOne(w, dir);
    // Dialogs are counted from here, so that only those of the export matter.
    const std::size_t dialogs = w.cdg.shown.size();
    QVERIFY(w.triggerAnswering("menExportieren",
                               answers::as<ExportDialog>([](ExportDialog& d) { d.reject(); })));
    // Rejecting the settings must end the export before a save dialog appears.
    QCOMPARE(w.cdg.shown.size(), dialogs);

    // No value stands for a cancelled save dialog. The settings were accepted this time, so
    // exactly one more dialog is shown, yet no file may appear.
    w.cdg.saveAnswers = {std::nullopt};
    QVERIFY(w.triggerAnswering("menExportieren",
                               answers::as<ExportDialog>([](ExportDialog& d) { d.accept(); })));
    QCOMPARE(w.cdg.shown.size(), dialogs + 1);
    QVERIFY(w.prompts.warned.empty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"sitzung.orbiskop"});
}

void ExportCommandTest::tooSmallForTheNotesIsRefusedInTheDialog() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    openSquareMinusOne(w, dir);
    const std::size_t dialogs = w.cdg.shown.size();
    const QString file = dir.filePath("blatt.png");
    w.cdg.saveAnswers = {file};
    // Has to be noted while the dialog is being operated; after the trigger returns it is closed
    // either way.
    bool stayedOpen = false;
    QVERIFY(w.triggerAnswering("menExportieren", answers::as<ExportDialog>([&](ExportDialog& d) {
                                   withNotes(d);
                                   // At a height of 80 pixels the formula and counts would take
                                   // more than half of the picture, so the first OK must be
                                   // refused with a warning and no save dialog.
                                   d.findChild<QSpinBox*>("spnHoehePixel")->setValue(80);
                                   answers::clicked("cmdOK")(d);
                                   stayedOpen = d.isVisible() && w.cdg.shown.size() == dialogs;
                                   // The same dialog is corrected and confirmed again. The queued
                                   // file name is still unused, because the refused attempt never
                                   // asked for it.
                                   d.findChild<QSpinBox*>("spnHoehePixel")->setValue(1200);
                                   answers::clicked("cmdOK")(d);
                               })));
    QVERIFY(stayedOpen);
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Bild exportieren"));
    QCOMPARE(w.prompts.warned[0].text,
             QString("Formel und Zählungen nehmen mehr als die halbe Höhe des Bildes ein. Wählen "
                     "Sie ein größeres Bild oder lassen Sie sie weg."));
    // Corrected in the dialog, the export goes on.
    QCOMPARE(w.cdg.shown.size(), dialogs + 1);
    // 1800 is the width the dialog started with; only the height was touched.
    QCOMPARE(QImage(file).size(), QSize(1800, 1200));
}

void ExportCommandTest::beforeThePolynomialWarns() {
    // Nothing is opened or drawn here, so there is no polynomial yet. A plain trigger is enough,
    // since no settings dialog is expected.
    MainWindowFixture w;
    w.trigger("menExportieren");
    QVERIFY(w.cdg.shown.empty());
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Bild exportieren"));
}

void ExportCommandTest::failedWriteKeepsTheOlderFile() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    openSquareMinusOne(w, dir);
    const QString file = dir.filePath("alt.png");
    QVERIFY(writeFile(file, "older picture"));
    {
        // Kept to this block so that only the export runs under the limit. 4096 bytes are too few
        // for the picture, so writing fails after it has begun, when an older file overwritten in
        // place would already be lost.
        FileSizeLimit full(4096);
        QVERIFY(exportAs(w, file));
    }
    QCOMPARE(contents(file), QByteArray("older picture"));
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Bild exportieren"));
    QVERIFY2(w.prompts.warned[0].text.contains(QDir::toNativeSeparators(file)),
             qPrintable(w.prompts.warned[0].text));
}

void ExportCommandTest::partlyFullDiskSaysSo() {
    // The picture is larger than the whole disk: the first part still fits.
    const FullDisk disk(FullDisk::Partly);
    if (!disk.mounted()) {
        QSKIP("a disk of the test's own can only be mounted by root");
    }
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    openSquareMinusOne(w, dir);
    QVERIFY(exportAs(w, disk.olderFile(), [](ExportDialog& d) {
        // Nine million pixels, to outgrow the small disk after a first part has been written.
        d.findChild<QSpinBox*>("spnBreitePixel")->setValue(3000);
        d.findChild<QSpinBox*>("spnHoehePixel")->setValue(3000);
    }));
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].text,
             QString("Das Bild konnte nicht als „%1“ exportiert werden.\nDer Datenträger ist voll.")
                 .arg(QDir::toNativeSeparators(disk.olderFile())));
    QCOMPARE(contents(disk.olderFile()), FullDisk::olderContents());
    // Only the older file may remain: a half-written file under another name would show up in this
    // listing.
    QCOMPARE(disk.entries(), QStringList{"alt"});
}

void ExportCommandTest::tikzFailureLeavesNeitherFile_data() {
    QTest::addColumn<QString>("refused");
    // Each of the two files is blocked in turn, so that the export is tested for cleaning up
    // whichever of them could be written.
    QTest::newRow("the document") << "blatt.tex";
    QTest::newRow("the portrait beside it") << "blatt-phase.png";
}

void ExportCommandTest::tikzFailureLeavesNeitherFile() {
    QFETCH(QString, refused);
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    openSquareMinusOne(w, dir, everyView);
    // A folder of that name takes no file.
    QVERIFY(QDir(dir.path()).mkdir(refused));
    // Taken after the folder is made, so it holds the session and the folder. An equal list
    // afterwards means that no .tex, no portrait and no leftover was added.
    const QStringList before = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    QVERIFY(exportAs(w, dir.filePath("blatt.tex"),
                     [](ExportDialog& d) { chooseFormat(d, PictureFormat::Tikz); }));
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    // The message must name the actual obstacle, a folder, and there must be just one, although
    // two files were wanted.
    QVERIFY2(w.prompts.warned[0].text.contains("ein Ordner"), qPrintable(w.prompts.warned[0].text));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

void ExportCommandTest::zerosComeAlong() {
    QTemporaryDir dir;
    // Both rounds use the same folder and differ in the zeros alone, so any difference between the
    // pictures comes from them.
    for (const bool zeros : {true, false}) {
        // One window at a time, so that its own driver answers its dialog.
        MainWindowFixture w;
        QVERIFY(w.show());
        openSquareMinusOne(w, dir, zeros);
        QVERIFY(exportAs(w, dir.filePath(zeros ? "mit.png" : "ohne.png")));
    }
    const QImage with(dir.filePath("mit.png"));
    const QImage without(dir.filePath("ohne.png"));
    QCOMPARE(with.size(), without.size());
    QVERIFY(with != without);
    // The zero at 1 + 0i: the cross's arm a few pixels off the axis.
    const QPoint zero(qRound((1 + 2.5) / 4 * 1800), qRound(1.75 / 3 * 1200));
    int dark = 0;
    // Steps diagonally from (1579, 704) to (1582, 707), clear of the horizontal axis. Three dark
    // pixels of four suffice, which leaves room for smoothed edges; without zeros all four must be
    // light.
    for (int d = 4; d <= 7; ++d) {
        dark += qGray(with.pixel(zero + QPoint(d, d))) < 128;
        QVERIFY(qGray(without.pixel(zero + QPoint(d, d))) > 128);
    }
    QVERIFY(dark >= 3);
}

void ExportCommandTest::notesHoldFormulaAndCounts_data() {
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("formula");
    QTest::newRow("designed") << false << "w = f(z) = (1 + 0i) * z^2 + (0 + 0i) * z^1 + (-1 + 0i)";
    QTest::newRow("readable") << true << "w = f(z) = z² − 1";
}

void ExportCommandTest::notesHoldFormulaAndCounts() {
    QFETCH(bool, readable);
    QFETCH(QString, formula);
    if (!Poppler::available()) {
        QSKIP("poppler-utils are missing (scripts/install-packages test installs them)");
    }
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    openSquareMinusOne(w, dir, {{"menNullstellen", true}, {"menEinfacheSchreibweise", readable}});
    // Settles first that the window shows the expected spelling, since the PDF is then compared
    // with this caption.
    QCOMPARE(w.caption("lblPolynom"), formula);
    const QString file = dir.filePath("blatt.pdf");
    QVERIFY(exportAs(w, file, [](ExportDialog& d) {
        chooseFormat(d, PictureFormat::Pdf);
        withNotes(d);
    }));
    QVERIFY(w.prompts.warned.empty());
    // The dash sends the text to standard output. simplified() turns line breaks and repeated
    // spaces into single spaces, so the layout on the page does not matter.
    const QString text = Poppler::run("pdftotext", {file, "-"}).simplified();
    QVERIFY2(text.contains(w.caption("lblPolynom")), qPrintable(text));
    // Both zeros of z² - 1, 1 and -1, lie inside the circle, and the image curve winds round 0 as
    // often as there are zeros inside: twice.
    QVERIFY2(text.contains("Umlaufzahl um 0: 2; Nullstellen im Kreis: 2"), qPrintable(text));
}

void ExportCommandTest::menuAndCommandLineAgree_data() {
    QTest::addColumn<bool>("notes");
    QTest::addColumn<bool>("allViews");
    QTest::addColumn<int>("format");
    // PNG only; none for the dialog's own.
    QTest::addColumn<QSize>("pixels");
    const int png = int(PictureFormat::Png);
    // An empty QSize is invalid, so neither the dialog's size nor --size is set and both ways have
    // to arrive at the same default.
    QTest::newRow("picture alone") << false << false << png << QSize();
    QTest::newRow("with formula and counts") << true << false << png << QSize();
    // With equal scale a picture whose short side is not the screen's must
    // widen the view asked for, not the one the screen shows; under the
    // curves the portrait turns the smallest shift into many pixels.
    QTest::newRow("every view, 3000 x 2000") << false << true << png << QSize(3000, 2000);
    QTest::newRow("every view, with formula and counts")
        << true << true << png << QSize(3000, 2000);
    QTest::newRow("every view, SVG") << false << true << int(PictureFormat::Svg) << QSize();
    QTest::newRow("every view, PDF") << false << true << int(PictureFormat::Pdf) << QSize();
}

void ExportCommandTest::menuAndCommandLineAgree() {
    QFETCH(bool, notes);
    QFETCH(bool, allViews);
    QFETCH(int, format);
    QFETCH(QSize, pixels);
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    const QString session =
        allViews ? openSquareMinusOne(w, dir, everyView) : openSquareMinusOne(w, dir);
    // The command line gets no format option, so the suffix of the file name is what tells it the
    // format.
    const QString suffix = "." + suffixOf(PictureFormat(format));
    const QString menu = dir.filePath("menue" + suffix);
    QVERIFY(exportAs(w, menu, [&](ExportDialog& d) {
        chooseFormat(d, PictureFormat(format));
        if (pixels.isValid()) {
            d.findChild<QSpinBox*>("spnBreitePixel")->setValue(pixels.width());
            d.findChild<QSpinBox*>("spnHoehePixel")->setValue(pixels.height());
        }
        if (notes) {
            withNotes(d);
        }
    }));
    QVERIFY(w.prompts.warned.empty());

    QTemporaryDir home;
    const QString batch = dir.filePath("stapel" + suffix);
    QStringList arguments{"--export", batch, session};
    if (pixels.isValid()) {
        arguments << "--size" << QString("%1x%2").arg(pixels.width()).arg(pixels.height());
    }
    if (notes) {
        arguments << "--formula"
                  << "--counts";
    }
    QCOMPARE(runProgram(arguments, home.path()), 0);
    // Two empty contents would compare equal, so the menu's file is first shown to hold something.
    QVERIFY(!contents(menu).isEmpty());
    // PDF alone carries the time of its making; the other formats must agree to the last byte.
    if (PictureFormat(format) == PictureFormat::Pdf) {
        QVERIFY(timeless(contents(batch)) == timeless(contents(menu)));
    } else {
        QVERIFY(contents(batch) == contents(menu));
    }
}

// Written out instead of QTEST_MAIN because the look has to be applied once the QApplication
// exists and before the first window is built. The returned value is the number of failed tests,
// so 0 means success.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The labels in the program's own font, as the command line writes them.
    applyApplicationLook(app);
    ExportCommandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_export_command.moc"
