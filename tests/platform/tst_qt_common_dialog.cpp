/*
 * Opens the save and print dialogs of QtCommonDialog on folders holding entries that would block a
 * reader, and checks that the dialogs list them without opening a file; two further tests check
 * how help pages and the help window follow the presentation size. In the dialog tests an answer
 * is queued in ModalDriver first, then the blocking Show call runs, and the answer works inside
 * the open dialog until the list is filled and rejects it. The rejection comes back as
 * DialogCancelled. After that the inotify queue of OpenedFiles tells which files were opened in
 * the meantime. An empty result counts because the list is known to have been filled.
 */
#include "FileContents.h"
#include "HelpBrowser.h"
#include "ModalDriver.h"
#include "Presentation.h"
#include "QtCommonDialog.h"
#include "StepLog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <functional>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The names of the files opened in a folder while it lives; opening the
// folder itself, to list it, does not count.
class OpenedFiles {
public:
    // IN_NONBLOCK makes read() fail at once when no event is queued; names() relies on that to end
    // its loop instead of waiting.
    explicit OpenedFiles(const QString& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // The watch covers the folder's direct entries, not what lies in its subfolders.
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenedFiles() { close(m_fd); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    bool watching() const { return m_fd >= 0; }
    // Reading takes the events out of the kernel's queue, so a second call would report just what
    // was opened since the first. A file opened several times may be named several times.
    QStringList names() const {
        QStringList names;
        // The events are read in place through a cast pointer, so the buffer needs their
        // alignment. An event with the longest usual name takes 16 + 256 bytes, so several fit
        // into one read.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // An event for the watched folder itself has no name (len 0), and one for a
                // subfolder carries IN_ISDIR; both come from listing, not from reading a file.
                if (event->len > 0 && !(event->mask & IN_ISDIR)) {
                    names << QFile::decodeName(event->name);
                }
                // len includes the zero bytes that pad the name, so this step lands on the next
                // event's header.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int m_fd;
};

// Whether the list shows the folder with every entry's type looked up, the
// step in which Qt's own file list reads from the files.
bool listedWithTypes(const QFileSystemModel& model, const QString& folder,
                     const QStringList& names) {
    const QModelIndex parent = model.index(folder);
    // QFileSystemModel fills its rows in the background. No rows yet means not listed yet, so
    // callers poll this function.
    if (!parent.isValid() || model.rowCount(parent) == 0) {
        return false;
    }
    QStringList typed;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex entry = model.index(row, 0, parent);
        // One entry without a type is enough to answer no for this round of polling.
        if (model.type(entry).isEmpty()) {
            return false;
        }
        typed << model.fileName(entry);
    }
    // A list still being filled may have types for its first rows but lack the file that matters,
    // so the expected names are asked for as well. With no names given, as for /proc, a filled
    // list with types is enough.
    for (const QString& name : names) {
        if (!typed.contains(name)) {
            return false;
        }
    }
    return true;
}

// A file whose name does not tell what it holds, and a pipe nobody writes into.
bool addUntoldFileAndPipe(const QTemporaryDir& dir) {
    // Opening a pipe for reading blocks until someone opens it for writing, so a dialog that
    // looked into "rohr" would hang rather than merely leave an event.
    return writeFile(dir.filePath("ohne"), "kein Bild") &&
           mkfifo(QFile::encodeName(dir.filePath("rohr")).constData(), 0600) == 0;
}

// Whether the dialog that `show` opens and the test closes ends as cancelled.
// One stuck in a read can only be ended from outside, by the log's time limit.
bool cancelledInTime(const QString& what, const std::function<void()>& show) {
    StepLog log(what, std::chrono::seconds(30));
    log.begin(1, "open, list and close the dialog");
    bool cancelled = false;
    try {
        show();
    } catch (const DialogCancelled&) {
        // A dialog that returns normally leaves this false and so fails the test; an exception of
        // another type passes through to the caller.
        cancelled = true;
    }
    log.end();
    return cancelled;
}

} // namespace

class QtCommonDialogTest : public QObject {
    Q_OBJECT
private slots:
    void saveDialogListsWithoutReading_data();
    void saveDialogListsWithoutReading();
    void printDialogListsWithoutReading_data();
    void printDialogListsWithoutReading();
    void helpSizesGrowWithThePresentation_data();
    void helpSizesGrowWithThePresentation();
    void helpWindowReadsAgainAtANewStep();
};

void QtCommonDialogTest::saveDialogListsWithoutReading_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("browsed");
    // Empty: a folder of the test's own, with a pipe nobody writes into and a
    // file whose name does not tell what it holds.
    QTest::newRow("folder with a pipe, opened there") << QString() << false;
    QTest::newRow("folder with a pipe, browsed to") << QString() << true;
    // Reading /proc/kmsg waits for the next kernel message.
    QTest::newRow("/proc, opened there") << "/proc" << false;
    QTest::newRow("/proc, browsed to") << "/proc" << true;
}

// In the /proc rows the watch still lies on the temporary folder; there the proof is that the
// dialog lists the folder and closes within the time limit.
void QtCommonDialogTest::saveDialogListsWithoutReading() {
    QFETCH(QString, folder);
    QFETCH(bool, browsed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList names;
    if (folder.isEmpty()) {
        folder = dir.path();
        names = {"ohne"};
        QVERIFY(addUntoldFileAndPipe(dir));
    }
    // Started after the test has written its own files, as creating them would otherwise show up
    // as opening them.
    const OpenedFiles opened(dir.path());
    QVERIFY(opened.watching());

    QWidget owner;
    QtCommonDialog cdg(&owner);
    // For /proc opened there the name is /proc/b.bmp; for /proc browsed to it is b.bmp in the
    // temporary folder, and the answer then moves the dialog on to /proc.
    cdg.FileName = QDir(browsed ? dir.path() : folder).filePath("b.bmp");
    // Every entry shown, so that the test sees its type looked up; a filter
    // hides entries only after that.
    cdg.Filter = "Alle Dateien|*";
    bool listed = false;
    ModalDriver modal;
    // Queued before ShowSave, which does not return until the dialog is closed.
    modal.expect({answers::as<QFileDialog>([&](QFileDialog& dialog) {
        if (browsed) {
            dialog.setDirectory(folder);
        }
        const auto* model = dialog.findChild<QFileSystemModel*>();
        // Without a model listed stays false, but the dialog is rejected all the same so that
        // ShowSave can return.
        listed = model && QTest::qWaitFor([&] { return listedWithTypes(*model, folder, names); });
        dialog.reject();
    })});
    QVERIFY(cancelledInTime("Save As in " + folder, [&] { cdg.ShowSave(); }));
    // Checked before the opened names: a dialog that listed nothing would have opened nothing
    // either.
    QVERIFY(listed);
    const QStringList read = opened.names();
    QVERIFY2(read.isEmpty(), qPrintable("opened: " + read.join(", ")));
}

void QtCommonDialogTest::printDialogListsWithoutReading_data() {
    QTest::addColumn<bool>("browse");
    QTest::newRow("file name completed") << false;
    QTest::newRow("browse button") << true;
}

// The print dialog reaches the file system in two ways: the completer behind its file name field,
// and the file dialog behind its browse button. Both must fill their list without opening "ohne"
// or the pipe.
void QtCommonDialogTest::printDialogListsWithoutReading() {
    QFETCH(bool, browse);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(addUntoldFileAndPipe(dir));
    const OpenedFiles opened(dir.path());
    QVERIFY(opened.watching());

    QWidget owner;
    QtCommonDialog cdg(&owner);
    QPrinter printer;
    // PDF output to a named file sets the printer up for printing to a file, which is where the
    // file name field and the browse button are needed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("seite.pdf"));
    bool listed = false;
    const auto list = [&](const QFileSystemModel* model) {
        listed =
            model && QTest::qWaitFor([&] { return listedWithTypes(*model, dir.path(), {"ohne"}); });
    };
    ModalDriver modal;
    if (!browse) {
        modal.expect({answers::as<QPrintDialog>([&](QPrintDialog& dialog) {
            // The field and the button below are found by the object names Qt's own dialog gives
            // them. If one is not found, no model is reached and listed stays false.
            auto* name = dialog.findChild<QLineEdit*>("filename");
            QFileSystemModel* model = nullptr;
            if (name && name->completer()) {
                model = qobject_cast<QFileSystemModel*>(name->completer()->model());
                // The preset path of seite.pdf has to go first, or the typed path would be added
                // to it. The new path ends in "o", the start of "ohne", which makes the completer
                // load the folder.
                name->clear();
                QTest::keyClicks(name, dir.filePath("o"));
            }
            list(model);
            dialog.reject();
        })});
    } else {
        // The print dialog's answer waits in the file dialog it opens, which
        // gets the next answer.
        modal.expect({answers::as<QPrintDialog>([&](QPrintDialog& print) {
                          if (auto* button = print.findChild<QAbstractButton*>("fileBrowser")) {
                              button->click();
                          }
                          print.reject();
                      }),
                      answers::as<QFileDialog>([&](QFileDialog& files) {
                          files.setDirectory(dir.path());
                          list(files.findChild<QFileSystemModel*>());
                          files.reject();
                      })});
    }
    QVERIFY(cancelledInTime("Print to file in " + dir.path(), [&] { cdg.ShowPrinter(printer); }));
    QVERIFY(listed);
    const QStringList read = opened.names();
    QVERIFY2(read.isEmpty(), qPrintable("opened: " + read.join(", ")));
}

// At 300 % the expected text has 10pt as 30pt, 20px as 60px, 584 as 1752, 449 as 1347 and
// cellpadding 4 as 12. The "100%" width and the sizes named in the paragraph's text stay. At 125
// %, 9pt gives 11.25, written with one decimal as 11.3pt.
void QtCommonDialogTest::helpSizesGrowWithThePresentation_data() {
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("scaled");
    const QString page = "<style>body { font-size: 10pt; }\nh2 { margin-top: 20px; }</style>"
                         "<p>3000 px breit, 12pt</p><img src=\"a.png\" width=\"584\" "
                         "height=\"449\"><table cellpadding=\"4\" width=\"100%\">";
    QTest::newRow("100 % is the page as written") << 1.0 << page << page;
    QTest::newRow("300 %: the style sheet and the tags' own sizes, not the text")
        << 3.0 << page
        << "<style>body { font-size: 30pt; }\nh2 { margin-top: 60px; }</style>"
           "<p>3000 px breit, 12pt</p><img src=\"a.png\" width=\"1752\" "
           "height=\"1347\"><table cellpadding=\"12\" width=\"100%\">";
    QTest::newRow("125 %: fractions of a point") << 1.25 << "<style>p { font-size: 9pt; }</style>"
                                                 << "<style>p { font-size: 11.3pt; }</style>";
}

void QtCommonDialogTest::helpSizesGrowWithThePresentation() {
    QFETCH(double, factor);
    QFETCH(QString, html);
    QFETCH(QString, scaled);
    QCOMPARE(scaledHelpText(html, factor), scaled);
}

void QtCommonDialogTest::helpWindowReadsAgainAtANewStep() {
    QTemporaryDir dir;
    const QString file = dir.filePath("Orbiskop.html");
    QVERIFY(writeFile(file, "<html><head><style>p { font-size: 10pt; }</style></head>"
                            "<body><p>Hilfe</p></body></html>"));
    QWidget owner;
    HelpBrowser help(&owner);
    // The page has a single paragraph, so the first block carries the size from the style sheet's
    // p rule.
    const auto shownPoints = [&help] {
        return help.document()->firstBlock().charFormat().fontPointSize();
    };
    help.showFile(file);
    QCOMPARE(shownPoints(), 10.0);
    const QSize designed = help.size();
    // Stands for a user who has resized the window; showing the page again at the same percentage
    // must keep that size.
    help.resize(designed / 2);
    help.showFile(file);
    QCOMPARE(help.size(), designed / 2);

    presentation::setPercent(300);
    help.showFile(file);
    // The percentage is shared by the whole program, so it is put back before the checks, which
    // leave the function when they fail.
    presentation::setPercent(100);
    QCOMPARE(shownPoints(), 30.0);
    const QSize screen = owner.screen()->availableGeometry().size();
    // The new size comes from the designed one, not from the halved one, and is cut to the free
    // area of the screen.
    QCOMPARE(help.size(), (designed * 3).boundedTo(screen));
}

QTEST_MAIN(QtCommonDialogTest)
#include "tst_qt_common_dialog.moc"
