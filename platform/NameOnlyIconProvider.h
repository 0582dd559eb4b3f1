#pragma once

#include <QFileIconProvider>

#include <memory>

class QObject;

// Icons and types for the file lists of the dialogs, told by the names alone.
// Qt's own provider reads the first bytes of a file whose name leaves its type
// open; in /proc, or from a file that never delivers data, that read never
// returns and the program stops.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

    // Every file list inside the dialog, before it first lists a folder. The
    // provider must outlive the dialog.
    void serve(QObject& dialog);
    // Every file dialog that opens while the returned object lives, also those
    // Qt makes on its own, like the one behind the print dialog's browse button.
    [[nodiscard]] std::unique_ptr<QObject> serveFileDialogs();
};
