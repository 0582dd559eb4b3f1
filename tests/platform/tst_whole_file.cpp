/*
 * Checks that a failed write raises DeviceError and leaves the folder as it was. One data-driven
 * test passes each kind of output, as a callable, through the same steps: create an older file,
 * write over it under a size limit, lift the limit, then inspect the folder. The other two tests
 * look at the reason carried by the error, for a disk that fills midway and for names that cannot
 * be written.
 */
#include "BitmapFile.h"
#include "DeviceError.h"
#include "FileContents.h"
#include "FileSaving.h"
#include "FileSizeLimit.h"
#include "FullDisk.h"
#include "PageCanvas.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// A disk that fills up while a file is written: whatever is written, small or
// large, the older file of that name stays as it was and nothing else is left.
class WholeFileTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the slot of the same name without _data and calls it first, so
    // renaming one means renaming both.
    void fullDiskKeepsTheOlderFile_data();
    void fullDiskKeepsTheOlderFile();
    void diskFilledOnTheWaySaysSo();
    void refusedNameSaysWhy();
};

// Each lambda is wrapped in std::function because the type streamed into a row must match the
// column's type exactly.
void WholeFileTest::fullDiskKeepsTheOlderFile_data() {
    QTest::addColumn<std::function<void(const QString&)>>("write");
    QTest::addColumn<int>("room");
    // Small enough to stay in Qt's write buffer until the commit.
    QTest::newRow("short file") << std::function<void(const QString&)>([](const QString& file) {
        saveWholeFile(file, QByteArray(1500, 'x'));
    }) << 64;
    QTest::newRow("long file") << std::function<void(const QString&)>([](const QString& file) {
        // More than the write buffer holds, so data reaches the limit of 4096 before the commit.
        saveWholeFile(file, QByteArray(200000, 'x'));
    }) << 4096;
    QTest::newRow("small bitmap") << std::function<void(const QString&)>([](const QString& file) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        writeBitmap(image, file);
    }) << 64;
    QTest::newRow("small printed page")
        << std::function<void(const QString&)>([](const QString& file) {
               QPrinter printer(QPrinter::HighResolution);
               printer.setOutputFormat(QPrinter::PdfFormat);
               printer.setOutputFileName(file);
               PageCanvas page(printer, QApplication::font());
               page.line(0, 0, 100, 100, 0xFF);
               // Ending the document here keeps its errors inside the caller's try block and under
               // the limit.
               page.endDoc();
           })
        << 256;
}

void WholeFileTest::fullDiskKeepsTheOlderFile() {
    QFETCH(std::function<void(const QString&)>, write);
    QFETCH(int, room);
    QTemporaryDir dir;
    const QString file = dir.filePath("alt");
    QVERIFY(writeFile(file, "older contents"));
    bool refused = false;
    {
        // The inner scope ends the limit before the checks run; the older file was written before
        // it began.
        FileSizeLimit full(room);
        try {
            write(file);
        } catch (const DeviceError&) {
            refused = true;
        }
    }
    QVERIFY(refused);
    QCOMPARE(contents(file), QByteArray("older contents"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt"});
}

void WholeFileTest::diskFilledOnTheWaySaysSo() {
    // Larger than Qt's write buffer and than the disk: the first part fits.
    const FullDisk disk(FullDisk::Partly);
    if (!disk.mounted()) {
        QSKIP("a disk of the test's own can only be mounted by root");
    }
    try {
        saveWholeFile(disk.olderFile(), QByteArray(200000, 'x'));
        // QFAIL records the failure and returns, so the checks below run only after a DeviceError.
        QFAIL("written beyond the disk");
    } catch (const DeviceError& error) {
        QCOMPARE(error.reason(), QString("Der Datenträger ist voll."));
    }
    QCOMPARE(contents(disk.olderFile()), FullDisk::olderContents());
    QCOMPARE(disk.entries(), QStringList{"alt"});
}

void WholeFileTest::refusedNameSaysWhy() {
    QTemporaryDir dir;
    try {
        // The temporary folder is new and empty, so the subfolder cannot exist.
        saveWholeFile(dir.filePath("fehlt/datei"), "x");
        QFAIL("written into a folder that does not exist");
    } catch (const DeviceError& error) {
        QCOMPARE(error.code(), DeviceError::FileAccess);
        QVERIFY2(error.reason().contains("gibt es nicht"), qPrintable(error.reason()));
    }
    try {
        saveWholeFile(QString(), "x");
        QFAIL("written without a name");
    } catch (const DeviceError& error) {
        QCOMPARE(error.reason(), QString("Es wurde kein Dateiname angegeben."));
    }
}

// The printed page needs the application object this macro creates.
QTEST_MAIN(WholeFileTest)
#include "tst_whole_file.moc"
