#include "NameOnlyIconProvider.h"

#include <QFileSystemModel>
#include <QMimeDatabase>

namespace {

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
