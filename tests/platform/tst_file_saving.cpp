/*
 * Tests how a picture and a PDF page are saved to a name the user chose. write() runs one of the
 * two writers and returns the DeviceError it raised, so the same rows serve both. Ordinary files
 * and links to them must be replaced; folders, pipes, sockets, devices and links that lead to
 * these or into a missing folder must be refused with a German reason. After a refusal or a full
 * disk, the folder must look as it did before, which snapshots or the disk's own listing show.
 */
#include "BitmapFile.h"
#include "DeviceError.h"
#include "FileContents.h"
#include "FullDisk.h"
#include "PageCanvas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The two writers that replace a file the user named.
enum class Writer { Picture, Page };

// Writes a small picture or page to fileName; the failure, if any.
std::optional<DeviceError> write(Writer writer, const QString& fileName) {
    try {
        if (writer == Writer::Picture) {
            QImage image(8, 8, QImage::Format_RGB32);
            // A new QImage has undefined pixels until it is filled.
            image.fill(Qt::white);
            writeBitmap(image, fileName);
        } else {
            QPrinter printer(QPrinter::HighResolution);
            // With PDF output the page goes to the named file, so no printer has to be set up.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(fileName);
            PageCanvas page(printer, QApplication::font());
            page.line(0, 0, 100, 100, 0);
            // Ending the document stands inside the try as well, so a DeviceError raised this late
            // is returned like an earlier one.
            page.endDoc();
        }
    } catch (const DeviceError& error) {
        return error;
    }
    return std::nullopt;
}

// The same cause is reported under a different code by each writer, while the reason text is
// expected to be the same.
DeviceError::Code codeOf(Writer writer) {
    return writer == Writer::Picture ? DeviceError::FileAccess : DeviceError::Printer;
}

// Whether the file is a complete one of that writer.
bool isWritten(Writer writer, const QString& fileName) {
    // A picture counts if it can be decoded as a BMP. A page counts if it ends with the closing
    // mark of a PDF, which a file cut short lacks. Older text in the file meets neither test.
    return writer == Writer::Picture ? !QImage(fileName, "BMP").isNull()
                                     : contents(fileName).endsWith("%%EOF\n");
}

bool makeSocket(const QString& fileName) {
    const QByteArray path = QFile::encodeName(fileName);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path has a fixed size. The >= keeps one byte for the ending zero, which the zeroed
    // address already holds; a longer path is refused rather than cut.
    if (std::size_t(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the entry in the folder. Closing the descriptor does not remove it, so the
    // socket file stays for the test.
    const bool bound =
        fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

// Each entry of the folder with its kind and, for a link, where it leads, for a
// file what it holds.
QStringList snapshot(const QString& folder) {
    QStringList entries;
    // The System filter is needed to list pipes, sockets and links that lead nowhere. The entries
    // come sorted by name, so two snapshots can be compared directly.
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat status {};
        // lstat describes a link itself, where stat would describe its target; a link replaced by
        // a file therefore shows up as a change of kind.
        lstat(QFile::encodeName(entry.filePath()).constData(), &status);
        // Only regular files are read, as opening a pipe without a writer would block. The kind is
        // written in octal and the contents in hex, so that any bytes fit into the string.
        entries << QString("%1 %2 %3 %4")
                       .arg(entry.fileName())
                       .arg(status.st_mode & S_IFMT, 0, 8)
                       .arg(entry.symLinkTarget())
                       .arg(QString::fromLatin1(
                           S_ISREG(status.st_mode) ? contents(entry.filePath()).toHex() : ""));
    }
    return entries;
}

bool isCharacterDevice(const char* path) {
    struct stat status {};
    // stat follows links. The check fails if the device was removed or if an ordinary file has
    // taken its place.
    return stat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

// The same row for each writer.
void addWriterRows(const char* row, const QString& name, const QString& reason = QString()) {
    QTest::newRow(qPrintable(QString("picture onto %1").arg(row)))
        << int(Writer::Picture) << name << reason;
    QTest::newRow(qPrintable(QString("page onto %1").arg(row)))
        << int(Writer::Page) << name << reason;
}

// Has to run before addWriterRows(), and the columns must keep the order in which that function
// streams its values.
void addWriterColumns() {
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
}

} // namespace

class FileSavingTest : public QObject {
    Q_OBJECT
private slots:
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
    void replacesFilesAndLinksToFiles_data();
    void replacesFilesAndLinksToFiles();
    void fullDiskSaysSo_data();
    void fullDiskSaysSo();
};

void FileSavingTest::refusesWhatIsNoFile_data() {
    addWriterColumns();
    // %1 stands for the folder of the test, %2 for the same folder as links
    // resolve it.
    addWriterRows("a folder", "ordner", "„%1/ordner“ ist ein Ordner.");
    addWriterRows("a link to a folder", "zum-ordner",
                  "„%1/zum-ordner“ verweist auf „%2/ordner“, und das ist ein Ordner.");
    addWriterRows("a pipe", "rohr", "„%1/rohr“ ist eine Pipe (FIFO).");
    // The link's own path is expected as given, but its target with links resolved, hence %1 and
    // %2.
    addWriterRows("a link to a pipe", "zum-rohr",
                  "„%1/zum-rohr“ verweist auf „%2/rohr“, und das ist eine Pipe (FIFO).");
    addWriterRows("a socket", "sockel", "„%1/sockel“ ist ein Socket.");
    addWriterRows("a link to /dev/full", "bild.bmp",
                  "„%1/bild.bmp“ verweist auf „/dev/full“, und das ist ein Gerät.");
    addWriterRows("a link to /dev/null", "leer.bmp",
                  "„%1/leer.bmp“ verweist auf „/dev/null“, und das ist ein Gerät.");
    // This link leads to zwischen, which leads to /dev/full. The reason names the end of the chain
    // and not the link between.
    addWriterRows("a link to a link to /dev/full", "kette.bmp",
                  "„%1/kette.bmp“ verweist auf „/dev/full“, und das ist ein Gerät.");
    // The target does not exist, so it is expected as the link spells it, with %1 instead of the
    // resolved folder.
    addWriterRows("a link into a missing folder", "ins-leere.bmp",
                  "„%1/ins-leere.bmp“ verweist auf „%1/fehlt/bild.bmp“, und den Ordner "
                  "„%1/fehlt“ gibt es nicht.");
    addWriterRows("a link to a link into a missing folder", "ueber.bmp",
                  "„%1/ueber.bmp“ verweist auf „%1/fehlt/bild.bmp“, und den Ordner "
                  "„%1/fehlt“ gibt es nicht.");
}

void FileSavingTest::refusesWhatIsNoFile() {
    QFETCH(int, writer);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("ordner"));
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("rohr")).constData(), 0600), 0);
    QVERIFY(makeSocket(dir.filePath("sockel")));
    const std::map<QString, QString> links = {{"zum-ordner", dir.filePath("ordner")},
                                              {"zum-rohr", dir.filePath("rohr")},
                                              {"bild.bmp", "/dev/full"},
                                              {"leer.bmp", "/dev/null"},
                                              {"zwischen", "/dev/full"},
                                              {"kette.bmp", dir.filePath("zwischen")},
                                              {"ins-leere.bmp", dir.filePath("fehlt/bild.bmp")},
                                              {"ueber.bmp", dir.filePath("ins-leere.bmp")}};
    // The map goes by name, so kette.bmp is made before zwischen, its target. That works because a
    // symbolic link may point to something that does not exist.
    for (const auto& [link, target] : links) {
        QVERIFY(QFile::link(target, dir.filePath(link)));
    }
    const QStringList before = snapshot(dir.path());

    const std::optional<DeviceError> error = write(Writer(writer), dir.filePath(name));
    QVERIFY(error);
    QCOMPARE(error->code(), codeOf(Writer(writer)));
    // The temporary folder may itself be reached through a link, so its resolved path can differ
    // from dir.path().
    const QString real = QFileInfo(dir.path()).canonicalFilePath();
    // Passing both paths in one call of arg replaces them in a single pass, so a percent sign in
    // the first path is not taken for a placeholder.
    QCOMPARE(error->reason(),
             reason.arg(QDir::toNativeSeparators(dir.path()), QDir::toNativeSeparators(real)));
    QCOMPARE(snapshot(dir.path()), before);
    // The snapshot does not look inside subfolders, so a file left in ordner has to be looked for
    // separately.
    QVERIFY(QDir(dir.filePath("ordner")).isEmpty());
    // The devices lie outside the folder and its snapshot. A writer that replaces the target of a
    // link could have put a plain file in their place.
    QVERIFY(isCharacterDevice("/dev/full"));
    QVERIFY(isCharacterDevice("/dev/null"));
}

void FileSavingTest::replacesFilesAndLinksToFiles_data() {
    addWriterColumns();
    addWriterRows("a new name", "neu");
    addWriterRows("a file", "alt");
    addWriterRows("a link to a file", "verweis");
}

void FileSavingTest::replacesFilesAndLinksToFiles() {
    QFETCH(int, writer);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // This text is neither a BMP nor a PDF, so isWritten() can succeed on alt only after it was
    // replaced.
    QVERIFY(writeFile(dir.filePath("alt"), "older"));
    QVERIFY(QFile::link(dir.filePath("alt"), dir.filePath("verweis")));

    QCOMPARE(write(Writer(writer), dir.filePath(name)).has_value(), false);
    // A link stays one, and leads to the new file.
    const QString written = name == "verweis" ? "alt" : name;
    QVERIFY(isWritten(Writer(writer), dir.filePath(written)));
    // Checked for every row: the link must also survive when alt is replaced under its own name.
    QVERIFY(QFileInfo(dir.filePath("verweis")).isSymLink());
}

void FileSavingTest::fullDiskSaysSo_data() {
    addWriterColumns();
    addWriterRows("a full disk", "neu", "Der Datenträger ist voll.");
    // The disk already holds alt, so this row tries to replace a file for whose successor there is
    // no room.
    addWriterRows("an older file on a full disk", "alt", "Der Datenträger ist voll.");
}

void FileSavingTest::fullDiskSaysSo() {
    QFETCH(int, writer);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const FullDisk disk;
    // Without the right to mount there is no full disk to test on, so the rows are skipped rather
    // than failed.
    if (!disk.mounted()) {
        QSKIP("a disk of the test's own can only be mounted by root");
    }

    const std::optional<DeviceError> error = write(Writer(writer), disk.filePath(name));
    QVERIFY(error);
    QCOMPARE(error->code(), codeOf(Writer(writer)));
    QCOMPARE(error->reason(), reason);
    // Neither a half-written neu nor a temporary file may remain, and the older file must keep its
    // contents.
    QCOMPARE(disk.entries(), QStringList{"alt"});
    QCOMPARE(contents(disk.olderFile()), FullDisk::olderContents());
}

// The page writer uses QApplication::font(), so a full application object is needed here.
QTEST_MAIN(FileSavingTest)
#include "tst_file_saving.moc"
