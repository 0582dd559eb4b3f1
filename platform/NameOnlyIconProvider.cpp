#include "NameOnlyIconProvider.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMimeDatabase>

namespace {

// A dialog is polished before it shows and before its file list reports
// anything, which happens only once the event loop runs.
class FileDialogWatch : public QObject {
public:
    explicit FileDialogWatch(NameOnlyIconProvider& provider) : m_provider(provider) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && qobject_cast<QFileDialog*>(watched)) {
            m_provider.serve(*watched);
        }
        return false;
    }

private:
    NameOnlyIconProvider& m_provider;
};

QMimeType byName(const QFileInfo& info) {
    return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

} // namespace

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    // Not Qt's icon for the folder either: a desktop may read a custom one from
    // a file inside it.
    if (info.isRoot()) {
        return icon(Drive);
    }
    if (info.isDir()) {
        return icon(Folder);
    }
    return QIcon::fromTheme(byName(info).iconName(), icon(File));
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    // Qt words folders, drives and links itself without opening anything.
    if (!info.isFile()) {
        return QFileIconProvider::type(info);
    }
    const QMimeType mime = byName(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

void NameOnlyIconProvider::serve(QObject& dialog) {
    for (QFileSystemModel* files : dialog.findChildren<QFileSystemModel*>()) {
        files->setIconProvider(this);
    }
}

std::unique_ptr<QObject> NameOnlyIconProvider::serveFileDialogs() {
    return std::make_unique<FileDialogWatch>(*this);
}
