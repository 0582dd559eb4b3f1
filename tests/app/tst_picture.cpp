/*
 * Tests what the main window does with a finished picture: saving, copying and printing it,
 * changing its colours, and opening the help. Each test builds its own window, queues the answers
 * a user would give, triggers the menu item and then looks at the files, the model, the plot and
 * the recorded warnings. Answers must be queued before the trigger, because the command asks for
 * them while it runs. Most dialogs are scripted through `cdg`; a few tests ask the fixture for the
 * real Qt dialogs and operate those instead.
 */
#include "CommonDialog.h"
#include "FileContents.h"
#include "FileSizeLimit.h"
#include "FullDisk.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <sys/stat.h>

namespace {

constexpr QRgb white = 0xFFFFFFFF;

// A marking around the centre of the plot.
void markCentre(const MainWindowFixture& w) {
    w.drag(w.centre() - QPoint(40, 30), w.centre() + QPoint(50, 20));
}

// The comparison includes the alpha byte, so `color` needs 0xFF on top, as in 0xFFFF0000 for red.
int countPixels(const QImage& image, QRgb color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == color;
        }
    }
    return count;
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void saveBeforeDrawingIsWhite();
    void saveIsThePictureWithoutOutline();
    void saveStartsFromLastName();
    void cancelledSaveWritesNothing();
    void failedSaveKeepsOlderFileAndWarns();
    void saveToMissingFolderWarns();
    void saveOntoLinkToDeviceIsRefused();
    void saveOntoFullDiskSaysSo();
    void failedNameIsNotOfferedAgain_data();
    void failedNameIsNotOfferedAgain();
    void realSaveDialogAddsExtension();
    void copyPutsPictureOnClipboard();
    void printGetsTheWindowsMarking_data();
    void printGetsTheWindowsMarking();

    void colourCommand_data();
    void colourCommand();
    void cancelledColourDoesNotRedraw();
    void colourBeforeFirstDrawing();
    void colourRedrawErrorIsSilent();
    void realColourDialog();

    void helpThroughComponent();
    void helpWindowIsOneAndFollowsLinks();
    void missingHelpWarns();
};

void PictureTest::saveBeforeDrawingIsWhite() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    const QString path = dir.filePath("leer.bmp");
    w.cdg.saveAnswers = {path};
    w.trigger("menBild");

    // Naming the format makes the load fail if the file is anything but a bitmap, whatever its
    // extension says.
    const QImage saved(path, "BMP");
    QVERIFY(!saved.isNull());
    // The file holds device pixels: a plot of 400 by 300 at a pixel ratio of 2 is saved as 800 by
    // 600.
    QCOMPARE(saved.size(), w.plot->contentsRect().size() * w.plot->devicePixelRatioF());
    QCOMPARE(countPixels(saved.convertToFormat(QImage::Format_RGB32), white),
             saved.width() * saved.height());
    QVERIFY(w.prompts.warned.empty());
}

void PictureTest::saveIsThePictureWithoutOutline() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 2});
    markCentre(w);
    QVERIFY(w.plot->isRahmenVisible());
    QTemporaryDir dir;
    const QString path = dir.filePath("bild.bmp");
    // An arbitrary value that the end of the test expects to find again.
    w.cdg.Flags = 9;
    w.cdg.saveAnswers = {path};
    w.trigger("menBild");

    const QImage saved = QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved, w.picture());
    // The outline is on the screen but not in the file.
    const QImage screen =
        w.plot->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(w.plot->contentsRect());
    QVERIFY(screen != saved);
    // The image curve is red, so the file holds the drawing and not just a blank background.
    QVERIFY(countPixels(saved, 0xFFFF0000) > 0);
    // The resolution field tells the pixel ratio, 96 dpi at 1.
    const int expected = qRound(96 * w.plot->devicePixelRatioF() / 0.0254);
    QCOMPARE(QImage(path).dotsPerMeterX(), expected);
    // The marking and the print options are the window's, not the save's.
    QVERIFY(w.plot->isRahmenVisible());
    QCOMPARE(w.cdg.Flags, 9);
}

void PictureTest::saveStartsFromLastName() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    // The second answer cancels; that dialog is opened only to see which name it offers.
    w.cdg.saveAnswers = {dir.filePath("eins.bmp"), std::nullopt};
    w.trigger("menBild");
    w.trigger("menBild");
    QCOMPARE(w.cdg.shown.size(), std::size_t(2));
    QCOMPARE(w.cdg.shown[0].fileName, QString());
    QCOMPARE(w.cdg.shown[1].fileName, dir.filePath("eins.bmp"));
}

void PictureTest::cancelledSaveWritesNothing() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    const QString path = dir.filePath("alt.bmp");
    w.cdg.saveAnswers = {path};
    w.trigger("menBild");
    // The first save made this the remembered name. Replacing the content by hand makes a write by
    // the cancelled save visible.
    QVERIFY(writeFile(path, "older picture"));

    w.draw({0, 2});
    w.cdg.saveAnswers = {std::nullopt};
    w.trigger("menBild");
    QCOMPARE(contents(path), QByteArray("older picture"));
    QVERIFY(w.prompts.warned.empty());
}

void PictureTest::failedSaveKeepsOlderFileAndWarns() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 2});
    QTemporaryDir dir;
    const QString path = dir.filePath("alt.bmp");
    QVERIFY(writeFile(path, "older picture"));
    w.cdg.saveAnswers = {path};
    {
        // The picture is several hundred kilobytes.
        FileSizeLimit full(4096);
        w.trigger("menBild");
    }
    QCOMPARE(contents(path), QByteArray("older picture"));
    // A half-written or temporary file left in the folder would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.bmp"});
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Bild speichern"));
    QVERIFY2(w.prompts.warned[0].text.contains(QDir::toNativeSeparators(path)),
             qPrintable(w.prompts.warned[0].text));
}

void PictureTest::saveToMissingFolderWarns() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    // The folder "fehlt" is never created, so the file cannot be either.
    const QString path = dir.filePath("fehlt/bild.bmp");
    w.cdg.saveAnswers = {path};
    w.trigger("menBild");
    QVERIFY(!QFile::exists(path));
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Bild speichern"));
    QVERIFY(w.prompts.warned[0].text.contains("Ordner"));
}

void PictureTest::saveOntoLinkToDeviceIsRefused() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 2});
    QTemporaryDir dir;
    const QString link = dir.filePath("bild.bmp");
    // Opening /dev/full succeeds, but writing to it reports a full disk. The expected message
    // names the device instead, so the save has to recognise the link's target.
    QVERIFY(QFile::link("/dev/full", link));
    w.cdg.saveAnswers = {link};
    w.trigger("menBild");

    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Bild speichern"));
    QCOMPARE(w.prompts.warned[0].text,
             QString("Das Bild konnte nicht als „%1“ gespeichert werden.\n"
                     "„%1“ verweist auf „/dev/full“, und das ist ein Gerät.")
                 .arg(QDir::toNativeSeparators(link)));
    // QDir::System is needed to list a link to a device, which does not count as an ordinary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"bild.bmp"});
    // The link must not have been replaced by a picture, nor the device behind it by a regular
    // file.
    QCOMPARE(QFileInfo(link).symLinkTarget(), QString("/dev/full"));
    struct stat device {};
    QCOMPARE(stat("/dev/full", &device), 0);
    QVERIFY(S_ISCHR(device.st_mode));
}

void PictureTest::saveOntoFullDiskSaysSo() {
    const FullDisk disk;
    if (!disk.mounted()) {
        QSKIP("a disk of the test's own can only be mounted by root");
    }
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 2});
    w.cdg.saveAnswers = {disk.olderFile()};
    w.trigger("menBild");

    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(
        w.prompts.warned[0].text,
        QString("Das Bild konnte nicht als „%1“ gespeichert werden.\nDer Datenträger ist voll.")
            .arg(QDir::toNativeSeparators(disk.olderFile())));
    QCOMPARE(contents(disk.olderFile()), FullDisk::olderContents());
    // The older file is alone on the disk, so the failed save left nothing behind.
    QCOMPARE(disk.entries(), QStringList{"alt"});
}

void PictureTest::failedNameIsNotOfferedAgain_data() {
    QTest::addColumn<bool>("savedBefore");
    QTest::newRow("after a saved picture") << true;
    QTest::newRow("before any") << false;
}

void PictureTest::failedNameIsNotOfferedAgain() {
    QFETCH(bool, savedBefore);
    MainWindowFixture w;
    QVERIFY(w.show());
    QTemporaryDir dir;
    // With no earlier save, the name to fall back to is the empty one.
    const QString saved = savedBefore ? dir.filePath("eins.bmp") : QString();
    if (savedBefore) {
        w.cdg.saveAnswers = {saved};
        w.trigger("menBild");
    }
    // The first answer fails because of its folder. The second cancels and serves to record the
    // name offered after the failure.
    w.cdg.saveAnswers = {dir.filePath("fehlt/zwei.bmp"), std::nullopt};
    w.trigger("menBild");
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.cdg.FileName, saved);
    w.trigger("menBild");
    QCOMPARE(w.cdg.shown.back().fileName, saved);
}

void PictureTest::realSaveDialogAddsExtension() {
    MainWindowFixture w({.commonDialogs = true});
    QVERIFY(w.show());
    QTemporaryDir dir;
    QString title;
    QStringList filters;
    // The handler runs while the trigger below is blocked in the dialog, so it fills the captured
    // variables before they are compared.
    w.modal.expect({answers::as<QFileDialog>([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        filters = dialog.nameFilters();
        // This is the object name Qt gives the name field of its own, non-native file dialog.
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        // The name is typed without an extension; the file is expected as "ohne.bmp".
        name->setText(dir.filePath("ohne"));
        QTest::keyClick(name, Qt::Key_Return);
    })});
    w.trigger("menBild");
    QCOMPARE(title, QString("Bild speichern"));
    QCOMPARE(filters, QStringList{"Bitmap (*.bmp)"});
    QVERIFY(QFile::exists(dir.filePath("ohne.bmp")));
    QCOMPARE(w.window.cdgKomplex().FileName, dir.filePath("ohne.bmp"));

    // The next dialog starts from that name; a cancel leaves the file alone.
    QString offered;
    w.modal.expect({answers::as<QFileDialog>([&](QFileDialog& dialog) {
        offered = dialog.selectedFiles().value(0);
        dialog.reject();
    })});
    // Other content replaces the bitmap, so that a write after the cancel would be noticed.
    QVERIFY(writeFile(dir.filePath("ohne.bmp"), "kept"));
    w.trigger("menBild");
    QCOMPARE(offered, dir.filePath("ohne.bmp"));
    QCOMPARE(contents(dir.filePath("ohne.bmp")), QByteArray("kept"));
    QVERIFY(w.prompts.warned.empty());
    QCOMPARE(w.modal.unfinished(), QString());
}

void PictureTest::copyPutsPictureOnClipboard() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 2});
    // The marking is there to show that its outline stays out of the copied picture.
    markCentre(w);
    w.trigger("menKopieren");
    QCOMPARE(pixelsOf(QApplication::clipboard()->image()), w.picture());
}

void PictureTest::printGetsTheWindowsMarking_data() {
    QTest::addColumn<bool>("marked");
    // The dialog has to open with 9 when a marking is shown and with 12 when there is none.
    QTest::addColumn<int>("flags");
    QTest::newRow("no marking") << false << 12;
    QTest::newRow("marking") << true << 9;
}

void PictureTest::printGetsTheWindowsMarking() {
    QFETCH(bool, marked);
    QFETCH(int, flags);
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 2});
    if (marked) {
        markCentre(w);
    }
    QTemporaryDir dir;
    w.cdg.printerOutput = dir.filePath("Orbiskop.pdf");
    // Choose the marked part when there is a marking, the whole plot otherwise.
    w.cdg.printAnswers = {marked};

    w.trigger("menDrucken");

    // The print command itself is tested with the printed plot.
    QCOMPARE(w.cdg.shown.size(), std::size_t(1));
    QCOMPARE(w.cdg.shown[0].dialog, QString("print"));
    QCOMPARE(w.cdg.shown[0].flags, flags);
    // A PDF ends with this marker, so the document was written to its end.
    QVERIFY(contents(w.cdg.printerOutput).endsWith("%%EOF\n"));
    QVERIFY(w.prompts.warned.empty());
}

void PictureTest::colourCommand_data() {
    QTest::addColumn<QString>("item");
    // An index into both arrays of the test below, whose entries must stay in the same order as
    // these rows.
    QTest::addColumn<int>("variable");
    QTest::newRow("background") << "menHgf" << 0;
    QTest::newRow("axes") << "menKof" << 1;
    QTest::newRow("circle") << "menUkf" << 2;
    QTest::newRow("image curve") << "menBkf" << 3;
}

void PictureTest::colourCommand() {
    QFETCH(QString, item);
    QFETCH(int, variable);
    Farbe modKomplex::*const variables[] = {&modKomplex::FarbeHintergrund,
                                            &modKomplex::FarbeKoordinaten, &modKomplex::FarbeUrbild,
                                            &modKomplex::FarbeBild};
    // The default colours of the four parts as the picture shows them, in the order of
    // `variables`.
    const QRgb before[] = {white, 0xFF000000, 0xFF0000FF, 0xFFFF0000};
    Farbe modKomplex::*const farbe = variables[variable];

    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 2});
    const Farbe original = w.model.*farbe;
    const int covered = countPixels(w.picture(), before[variable]);
    // Without a pixel in the old colour, the count after the change would prove nothing.
    QVERIFY(covered > 0);

    // Green, with red in the low byte: 0x00BBGGRR.
    const Farbe green = 0x0000C000;
    w.cdg.Flags = 12;
    w.cdg.colorAnswers = {green};
    w.trigger(qPrintable(item));

    // The dialog must open on the colour in use before the change.
    QCOMPARE(w.cdg.shown.back().color, original);
    QCOMPARE(w.model.*farbe, green);
    const QImage after = w.picture();
    // Every pixel of the old colour took the new one, except the tick labels,
    // which keep the plot area's text colour.
    const int labels = item == "menKof" ? countPixels(after, before[variable]) : 0;
    // At least the real axis across the whole width.
    QVERIFY(countPixels(after, 0xFF00C000) >= after.width());
    QCOMPARE(countPixels(after, 0xFF00C000) + labels, covered);
    QCOMPARE(w.cdg.Flags, 12);
    QVERIFY(w.prompts.warned.empty());
}

void PictureTest::cancelledColourDoesNotRedraw() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 2});
    const QImage before = w.plot->image();
    w.cdg.colorAnswers = {std::nullopt};
    w.trigger("menBkf");
    // Red sits in the low byte, so this is still the default red of the image curve.
    QCOMPARE(w.model.FarbeBild, Farbe(0x000000FF));
    // Not even repainted in place: the image was never touched.
    QCOMPARE(w.plot->image().cacheKey(), before.cacheKey());
}

void PictureTest::colourBeforeFirstDrawing() {
    MainWindowFixture w;
    QVERIFY(w.show());
    // Magenta goes to the background and green to the image curve, in the order of the two
    // triggers.
    w.cdg.colorAnswers = {0x00FF00FF, 0x0000FF00};
    w.trigger("menHgf");
    w.trigger("menBkf");
    QCOMPARE(w.model.FarbeHintergrund, Farbe(0x00FF00FF));
    QCOMPARE(w.model.FarbeBild, Farbe(0x0000FF00));
    // The colours are stored at once, but the plot stays white until there is a polynomial to
    // draw.
    QCOMPARE(countPixels(w.picture(), white), w.picture().width() * w.picture().height());

    w.draw({0, 2});
    const QImage drawn = w.picture();
    QCOMPARE(drawn.pixel(0, 0), QRgb(0xFFFF00FF));
    QVERIFY(countPixels(drawn, 0xFF00FF00) > 0);
    // The default red of the curve must not appear in the first drawing.
    QCOMPARE(countPixels(drawn, 0xFFFF0000), 0);
}

void PictureTest::colourRedrawErrorIsSilent() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 2});
    // A view wider than single precision: the redraw fails at its scale.
    w.model.RandLinks = -1e300;
    w.model.RandRechts = 1e300;
    w.cdg.colorAnswers = {0x00008000};
    w.trigger("menKof");
    // The chosen colour is kept although the picture could not be redrawn with it.
    QCOMPARE(w.model.FarbeKoordinaten, Farbe(0x00008000));
    QVERIFY(w.prompts.warned.empty());
}

void PictureTest::realColourDialog() {
    MainWindowFixture w({.commonDialogs = true});
    QVERIFY(w.show());
    QColor offered;
    w.modal.expect({answers::as<QColorDialog>([&](QColorDialog& dialog) {
        offered = dialog.currentColor();
        dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog.accept();
    })});
    w.trigger("menUkf");
    // The circle's default colour, blue, is offered first.
    QCOMPARE(offered, QColor(0, 0, 255));
    // The model keeps red in the low byte, so 0x12, 0x34, 0x56 is stored as 0x00563412.
    QCOMPARE(w.model.FarbeUrbild, Farbe(0x00563412));

    w.modal.expect({answers::as<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); })});
    w.trigger("menUkf");
    QCOMPARE(w.model.FarbeUrbild, Farbe(0x00563412));
    QCOMPARE(w.modal.unfinished(), QString());
}

void PictureTest::helpThroughComponent() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QVERIFY(w.cdg.HelpFile.endsWith("Hilfe/Orbiskop.html"));
    w.cdg.Flags = 9;
    w.window.activateWindow();
    // F1 acts as a shortcut only in the active window, so the key has to wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTest::keyClick(&w.window, Qt::Key_F1);
    QCOMPARE(w.cdg.shown.size(), std::size_t(1));
    QCOMPARE(w.cdg.shown[0].dialog, QString("help"));
    QCOMPARE(w.cdg.Flags, 9);
    QVERIFY(w.prompts.warned.empty());
}

void PictureTest::helpWindowIsOneAndFollowsLinks() {
    QTemporaryDir dir;
    QVERIFY(
        writeFile(dir.filePath("Orbiskop.html"),
                  "<html><body><h1>Hilfe zu Orbiskop</h1><p><a href=\"zwei.html\">weiter</a></p>"
                  "</body></html>"));
    QVERIFY(writeFile(dir.filePath("zwei.html"), "<html><body><p>Zweite Seite</p></body></html>"));
    // Held by a pointer so that the test can destroy the window itself and watch the help go with
    // it. `window` points into the fixture and must not be used after the reset.
    auto w = std::make_unique<MainWindowFixture>(QtDialogs{.commonDialogs = true});
    frmKomplex* window = &w->window;
    window->cdgKomplex().HelpFile = dir.filePath("Orbiskop.html");
    QVERIFY(w->show());
    QVERIFY(w->activate());

    QTest::keyClick(window, Qt::Key_F1);
    // QPointer turns null when the widget is deleted, which the last check relies on.
    QPointer<QTextBrowser> help = window->findChild<QTextBrowser*>("helpWindow");
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QVERIFY(!help->isModal());
    QVERIFY(help->toPlainText().contains("Hilfe zu Orbiskop"));

    // The link inside the text is followed in the same window.
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    // Tab moves the focus to the link in the text and Return follows it.
    QTest::keyClick(help, Qt::Key_Tab);
    QTest::keyClick(help, Qt::Key_Return);
    QTRY_VERIFY(help->toPlainText().contains("Zweite Seite"));

    // A second F1 raises the same window and starts from the help text again.
    QVERIFY(w->activate());
    QTest::keyClick(window, Qt::Key_F1);
    // A second help window would make this count 2.
    QCOMPARE(window->findChildren<QTextBrowser*>("helpWindow").size(), 1);
    QCOMPARE(window->findChild<QTextBrowser*>("helpWindow"), help.data());
    QVERIFY(help->toPlainText().contains("Hilfe zu Orbiskop"));
    QVERIFY(w->prompts.warned.empty());

    // It closes with the program.
    w.reset();
    QVERIFY(!help);
}

void PictureTest::missingHelpWarns() {
    MainWindowFixture w({.commonDialogs = true});
    QTemporaryDir dir;
    w.window.cdgKomplex().HelpFile = dir.filePath("Hilfe/Orbiskop.html");
    // The window is never shown here: the action is triggered directly and needs no focus.
    w.trigger("menIndex");
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Hilfe"));
    QVERIFY(w.prompts.warned[0].text.contains(
        QDir::toNativeSeparators(dir.filePath("Hilfe/Orbiskop.html"))));
    // The warning replaces the help window; an empty one must not be created as well.
    QVERIFY(!w.control<QTextBrowser>("helpWindow"));
}

QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
