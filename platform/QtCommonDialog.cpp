#include "QtCommonDialog.h"

#include "Colors.h"
#include "HelpBrowser.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// "Description|pattern|..." becomes Qt's "Description (pattern)" list; a
// description that already names its pattern is taken as it is.
QStringList qtNameFilters(const QString& filter) {
    // The parts are read in pairs: "Text|*.txt|Alle|*.*" gives "Text (*.txt)" and "Alle (*.*)". A
    // last description without a pattern is dropped, and an empty filter gives an empty list.
    const QStringList parts = filter.split('|');
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        // Both texts go into one arg call, so a "%2" inside the description is not mistaken for a
        // place to fill.
        result << (description.contains("(" + pattern + ")")
                       ? description
                       : QString("%1 (%2)").arg(description, pattern));
    }
    return result;
}

} // namespace

void QtCommonDialog::ShowSave() {
    QFileDialog dialog(m_owner, DialogTitle);
    m_fileIcons.serve(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(qtNameFilters(Filter));
    // Qt appends this suffix to a name typed without one.
    dialog.setDefaultSuffix(DefaultExt);
    if (!FileName.isEmpty()) {
        dialog.selectFile(FileName);
    }
    // The second test protects constFirst below, which must not be called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        throw DialogCancelled();
    }
    FileName = dialog.selectedFiles().constFirst();
}

void QtCommonDialog::ShowOpen() {
    QFileDialog dialog(m_owner, DialogTitle);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that exists can be accepted here, whereas ShowSave also takes a new name.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(qtNameFilters(Filter));
    if (!FileName.isEmpty()) {
        dialog.selectFile(FileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        throw DialogCancelled();
    }
    FileName = dialog.selectedFiles().constFirst();
}

void QtCommonDialog::ShowColor() {
    QColorDialog dialog(toQColor(Color), m_owner);
    if (dialog.exec() != QDialog::Accepted) {
        throw DialogCancelled();
    }
    Color = fromQColor(dialog.selectedColor());
}

namespace {

// Qt's own dialog leaves "pages from ... to" choosable even without
// PrintPageRange; where the caller rules a page range out, it must not be.
class PrintDialog : public QPrintDialog {
public:
    PrintDialog(QPrinter* printer, QWidget* parent, bool pageRange)
        : QPrintDialog(printer, parent), m_pageRange(pageRange) {}

    void setVisible(bool visible) override {
        // The base class goes first, so nothing it does while showing the dialog can enable the
        // choices again.
        QPrintDialog::setVisible(visible);
        if (visible && !m_pageRange) {
            for (const char* name : {"printRange", "pagesRadioButton"}) {
                // The widgets are looked up by Qt's internal object names; where a dialog has no
                // such widget the lookup gives null and nothing is disabled.
                if (auto* choice = findChild<QWidget*>(name)) {
                    choice->setEnabled(false);
                }
            }
        }
    }

private:
    bool m_pageRange;
};

// Where there is no system printer the dialog can only write a PDF file; it
// starts with one named after the document in the user's documents folder.
QString defaultPdfFile(const QString& docName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location may be empty or name a folder that does not exist; the home folder
    // stands in for it then.
    if (!QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(docName + ".pdf");
}

} // namespace

void QtCommonDialog::ShowPrinter(QPrinter& printer) {
    // A file name already set on the printer is kept. The suggestion uses docName, so the caller
    // has to set that before this call.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        printer.setOutputFileName(defaultPdfFile(printer.docName()));
    }
    const bool pageRange = !(Flags & NoPageNums);
    PrintDialog dialog(&printer, m_owner, pageRange);
    // The completion of the file name lists folders too, and the browse
    // button opens a file dialog of Qt's own.
    m_fileIcons.serve(dialog);
    // Held in a local until the function returns, so that it lives through exec below.
    const auto browsing = m_fileIcons.serveFileDialogs();
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
    const bool selectable = !(Flags & NoSelection);
    if (selectable) {
        options |= QAbstractPrintDialog::PrintSelection;
    }
    if (pageRange) {
        options |= QAbstractPrintDialog::PrintPageRange;
    }
    dialog.setOptions(options);
    // Selection is preset only when it is also offered: with NoSelection set, the Selection flag
    // is ignored and all pages are preset.
    dialog.setPrintRange(selectable && (Flags & Selection) ? QAbstractPrintDialog::Selection
                                                           : QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted) {
        throw DialogCancelled();
    }
    // Only the Selection bit is rewritten from the user's choice; the other flags stay as the
    // caller set them.
    Flags = (Flags & ~Selection) |
            (dialog.printRange() == QAbstractPrintDialog::Selection ? Selection : 0);
}

bool QtCommonDialog::ShowHelp() {
    const QFileInfo file(HelpFile);
    if (HelpFile.isEmpty() || !file.isFile() || !file.isReadable()) {
        return false;
    }
    if (!m_help) {
        m_help = new HelpBrowser(m_owner);
        m_help->setWindowTitle(tr("Orbiskop – Hilfe"));
    }
    m_help->showFile(file.absoluteFilePath());
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
    return true;
}
