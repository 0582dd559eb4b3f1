/*
 * Checks pages printed to PDF: what a finished page looks like, and which files remain when
 * printing fails, is dropped or draws nothing. PdfPage ties a printer and a page canvas to a
 * temporary folder of its own, and drawRealAxis draws the same figure for the tests, after which
 * endDoc finishes the document or killDoc drops it. The look of the page is measured with the
 * poppler tools, so that test is skipped where they are missing; the failure tests inspect the
 * folder and the file's bytes.
 */
#include "DeviceError.h"
#include "FileContents.h"
#include "FileSizeLimit.h"
#include "ImageChecks.h"
#include "Numbers.h"
#include "PageCanvas.h"
#include "Poppler.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Hands back the printer it was given so that PdfPage can set format and file name inside its
// initialiser list, before the canvas is constructed on it.
QPrinter& writingPdf(QPrinter& printer, const QString& pdf) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return printer;
}

// A page on a printer that writes the PDF file `name` in a folder of its own.
struct PdfPage {
    explicit PdfPage(const QString& name = "page.pdf")
        : pdf(dir.filePath(name)), page(writingPdf(printer, pdf), QApplication::font()) {}

    // Members are built in this order: the path needs the folder, and the canvas needs the printer
    // and the path. They are destroyed in reverse, so the folder is removed last, when canvas and
    // printer are gone.
    QTemporaryDir dir;
    QString pdf;
    QPrinter printer{QPrinter::HighResolution};
    PageCanvas page;
};

// What a printed view of -2.5 .. 2.5 both ways starts with: its scale, the
// real axis across the page through its middle, and the labels of that axis
// in steps of 0.5, each below its tick.
void drawRealAxis(PageCanvas& page) {
    // The page counts 5 units each way, so a value u stands at x = u + 2.5: the first tick, for i
    // = -4, is -2 at x = 0.5.
    page.resetScale();
    page.userScale();
    page.setScaleHeight(5);
    page.setScaleWidth(5);
    page.line(0, 2.5, 5, 2.5, 0x000000);
    for (int i = -4; i <= 5; ++i) {
        const double u = 0.5 * i;
        page.lineBy(u + 2.5, 2.5 - 0.05, 0, 0.1, 0x000000);
        // print takes no position, so it has to follow directly on the tick it labels.
        page.print(numbers::printForm(u));
    }
}

} // namespace

class PageCanvasTest : public QObject {
    Q_OBJECT
private slots:
    void linesAndLabelsReadable();
    void unwritablePdfLeavesNoFile_data();
    void unwritablePdfLeavesNoFile();
    void droppedDocumentKeepsOlderFile();
    void fullDiskKeepsOlderFile();
    void nothingDrawnWritesNoFile_data();
    void nothingDrawnWritesNoFile();
};

void PageCanvasTest::linesAndLabelsReadable() {
    if (!Poppler::available()) {
        QSKIP("poppler-utils is missing (scripts/install-packages test installs it)");
    }
    PdfPage target;
    QVERIFY(target.dir.isValid());
    const QString& pdf = target.pdf;
    const QFont screenFont = QApplication::font();

    drawRealAxis(target.page);
    target.page.endDoc();

    // A label takes the share of the page's printable width that it takes of
    // the 569 pixels of the designed plot area on the screen.
    const QRectF pageRect = target.printer.pageRect(QPrinter::Point);
    const std::vector<Poppler::Word> words = Poppler::words(pdf);
    QVERIFY(!words.empty());
    const auto widest = std::max_element(
        words.begin(), words.end(), [](auto& a, auto& b) { return a.box.width() < b.box.width(); });
    const double onScreen = QFontMetricsF(screenFont).horizontalAdvance(widest->text) / 569;
    const double onPage = widest->box.width() / pageRect.width();
    QVERIFY2(std::abs(onPage / onScreen - 1) < 0.15,
             qPrintable(QString("'%1' takes %2 of the page, %3 of the screen")
                            .arg(widest->text)
                            .arg(onPage)
                            .arg(onScreen)));

    // The real axis, seen at 600 dpi between two ticks: about 0.25 mm thick.
    const int dpi = 600;
    // 5 % of the width is 0.25 units, halfway between the left edge and the first tick at 0.5, so
    // no tick crosses the sample.
    const QPointF between(pageRect.left() + 0.05 * pageRect.width(),
                          pageRect.top() + 0.5 * pageRect.height());
    const QPoint at = (between * dpi / 72).toPoint();
    // Renders a strip one pixel wide and 40 high, starting 20 pixels above the axis. Without
    // vector anti-aliasing its pixels are either ink or paper and can be counted, and -singlefile
    // keeps a page number out of the file name.
    Poppler::run("pdftoppm", {"-r", QString::number(dpi), "-png", "-aaVector", "no", "-singlefile",
                              "-x", QString::number(at.x()), "-y", QString::number(at.y() - 20),
                              "-W", "1", "-H", "40", pdf, target.dir.filePath("axis")});
    const QImage axis =
        QImage(target.dir.filePath("axis.png")).convertToFormat(QImage::Format_RGB32);
    // An image that failed to load has size 0 x 0 and stops here, rather than being reported as a
    // line of no thickness.
    QCOMPARE(axis.size(), QSize(1, 40));
    int thickness = 0;
    for (int y = 0; y < axis.height(); ++y) {
        thickness += isBlack(axis.pixel(0, y)) ? 1 : 0;
    }
    // 0.25 mm at 600 dpi is about 5.9 pixels, so counts from 5 to 7 pass.
    const double expected = 0.25 / 25.4 * dpi;
    QVERIFY2(std::abs(thickness - expected) <= 1.5, qPrintable(QString::number(thickness)));
}

void PageCanvasTest::unwritablePdfLeavesNoFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "missing/page.pdf"
                                    << "Den Ordner „%1/missing“ gibt es nicht.";
    QTest::newRow("file in the way") << "plain.txt/page.pdf"
                                     << "Den Ordner „%1/plain.txt“ gibt es nicht.";
    QTest::newRow("a folder") << "folder"
                              << "„%1/folder“ ist ein Ordner.";
}

void PageCanvasTest::unwritablePdfLeavesNoFile() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // The target comes first since it makes the folder in which the obstacles are then placed.
    PdfPage target(path);
    const QTemporaryDir& dir = target.dir;
    QVERIFY(dir.isValid());
    QFile plain(dir.filePath("plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    try {
        drawRealAxis(target.page);
        target.page.endDoc();
        // Reached if neither drawing nor endDoc throws; either may be the one to report the
        // failure.
        QFAIL("printing into an unwritable file raised nothing");
    } catch (const DeviceError& error) {
        QCOMPARE(error.code(), DeviceError::Printer);
        QCOMPARE(error.reason(), reason.arg(QDir::toNativeSeparators(dir.path())));
    }

    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(QDir(dir.filePath("folder")).isEmpty());
    QCOMPARE(QFileInfo(dir.filePath("plain.txt")).size(), 0);
}

void PageCanvasTest::droppedDocumentKeepsOlderFile() {
    PdfPage target;
    const QTemporaryDir& dir = target.dir;
    const QString& pdf = target.pdf;
    PageCanvas& page = target.page;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(pdf, "an older page"));

    // As the printed plot drops its page when an error ends it half way.
    drawRealAxis(page);
    page.killDoc();

    QCOMPARE(contents(pdf), QByteArray("an older page"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.pdf"});
    // The next document starts afresh and is one whole page.
    drawRealAxis(page);
    page.endDoc();
    QVERIFY(contents(pdf).endsWith("%%EOF\n"));
    if (Poppler::available()) {
        QCOMPARE(Poppler::pages(pdf), 1);
    }
}

void PageCanvasTest::fullDiskKeepsOlderFile() {
    PdfPage target;
    const QTemporaryDir& dir = target.dir;
    const QString& pdf = target.pdf;
    PageCanvas& page = target.page;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(pdf, "an older page"));

    try {
        // Lives in the try block alone, so unwinding has destroyed it before the handler and the
        // checks after it run.
        const FileSizeLimit full(4096);
        drawRealAxis(page);
        page.endDoc();
        QFAIL("a page the disk could not hold was reported as printed");
    } catch (const DeviceError& error) {
        QCOMPARE(error.code(), DeviceError::Printer);
        QVERIFY2(error.reason().contains("Datenträger"), qPrintable(error.reason()));
    }

    QCOMPARE(contents(pdf), QByteArray("an older page"));
    // An exact list also shows that no partly written second file stays behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.pdf"});
    // The printer must still name the file its owner chose, even after a failure.
    QCOMPARE(target.printer.outputFileName(), pdf);
}

void PageCanvasTest::nothingDrawnWritesNoFile_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("nothing at all") << "nothing";
    // A printed plot with no polynomial sets its scale and stops.
    QTest::newRow("scale and background only") << "scale";
    QTest::newRow("after a dropped document") << "dropped";
}

void PageCanvasTest::nothingDrawnWritesNoFile() {
    QFETCH(QString, before);
    PdfPage target;
    QVERIFY(target.dir.isValid());
    PageCanvas& page = target.page;
    // Setting a colour and a scale, and clearing, must not count as drawing. The value "nothing"
    // matches neither branch and goes straight to endDoc.
    if (before == "scale") {
        page.setBackColor(0x123456);
        page.clear();
        page.userScale();
        page.setScaleHeight(2);
        page.setScaleWidth(2);
    } else if (before == "dropped") {
        drawRealAxis(page);
        page.killDoc();
    }

    page.endDoc();

    QVERIFY(QDir(target.dir.path()).isEmpty());
}

QTEST_MAIN(PageCanvasTest)
#include "tst_page_canvas.moc"
