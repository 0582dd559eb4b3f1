/*
 * Finds the reason by elimination: the name is a folder, then its folder is missing, and whatever
 * remains is reported as a lack of permission.
 */
#include "FileRefusal.h"

#include <QDir>
#include <QFileInfo>

QString fileRefusal(const QString& fileName) {
    const QFileInfo info(fileName);
    const QString shown = QDir::toNativeSeparators(fileName);
    if (info.isDir()) {
        return QString("„%1“ ist ein Ordner.").arg(shown);
    }
    if (!info.absoluteDir().exists()) {
        return QString("Den Ordner „%1“ gibt es nicht.")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    }
    return QString("Keine Berechtigung, die Datei „%1“ zu schreiben.").arg(shown);
}
