#include "FileSaving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

// The texts of this file, under one context for the translators.
class FileSaving {
    Q_DECLARE_TR_FUNCTIONS(FileSaving)
};

namespace {

QString shown(const QString& fileName) {
    return QDir::toNativeSeparators(fileName);
}

// What stands under the name, through any links, when it is something no save
// may put a file in place of; empty for a regular file or none at all.
QString notAFile(const QString& fileName) {
    struct stat status {};
    if (stat(QFile::encodeName(fileName).constData(), &status) != 0) {
        return {};
    }
    if (S_ISDIR(status.st_mode)) {
        return FileSaving::tr("ein Ordner");
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        return FileSaving::tr("ein Gerät");
    }
    if (S_ISFIFO(status.st_mode)) {
        return FileSaving::tr("eine Pipe (FIFO)");
    }
    if (S_ISSOCK(status.st_mode)) {
        return FileSaving::tr("ein Socket");
    }
    return {};
}

// Where a name leads through its links, as far as they lead; the links of a
// loop are not followed for ever.
QString linkEnd(const QString& fileName) {
    QString end = fileName;
    for (int links = 0; links < 40 && QFileInfo(end).isSymLink(); ++links) {
        end = QFileInfo(end).symLinkTarget();
    }
    return end;
}

// Why a file of that name cannot be created.
QString creationRefusal(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.absoluteDir().exists()) {
        return FileSaving::tr("Den Ordner „%1“ gibt es nicht.").arg(shown(info.absolutePath()));
    }
    // The save puts its file where a link leads.
    if (info.isSymLink()) {
        const QFileInfo end(linkEnd(fileName));
        if (!end.absoluteDir().exists()) {
            return FileSaving::tr("„%1“ verweist auf „%2“, und den Ordner „%3“ gibt es nicht.")
                .arg(shown(fileName), shown(end.filePath()), shown(end.absolutePath()));
        }
    }
    return FileSaving::tr("Keine Berechtigung, die Datei „%1“ zu schreiben.").arg(shown(fileName));
}

// What went wrong once the file was open.
QString writeRefusal(const QSaveFile& file) {
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return FileSaving::tr("Der Datenträger ist voll.");
    case QFileDevice::RenameError:
        return FileSaving::tr("Die vorhandene Datei konnte nicht ersetzt werden.");
    default:
        return FileSaving::tr("Die Datei konnte nicht geschrieben werden.");
    }
}

} // namespace

void openForSaving(QSaveFile& file, DeviceError::Code code) {
    const QString fileName = file.fileName();
    // The save would rename its new file over what the name leads to.
    if (const QString kind = notAFile(fileName); !kind.isEmpty()) {
        const QFileInfo info(fileName);
        throw DeviceError(code,
                          info.isSymLink()
                              ? FileSaving::tr("„%1“ verweist auf „%2“, und das ist %3.")
                                    .arg(shown(fileName), shown(info.canonicalFilePath()), kind)
                              : FileSaving::tr("„%1“ ist %2.").arg(shown(fileName), kind));
    }
    if (!file.open(QIODevice::WriteOnly)) {
        throw DeviceError(code, creationRefusal(fileName));
    }
}

void commitSaving(QSaveFile& file, DeviceError::Code code) {
    // Qt's commit does not look at a failure of its own last flush: it would
    // put an empty or cut-off file in place of the older one.
    if (file.error() != QFileDevice::NoError || !file.flush() || !file.commit()) {
        const QString why = writeRefusal(file);
        file.cancelWriting();
        throw DeviceError(code, why);
    }
}

void saveWholeFile(const QString& fileName, const QByteArray& contents, DeviceError::Code code) {
    if (fileName.isEmpty()) {
        throw DeviceError(code, FileSaving::tr("Es wurde kein Dateiname angegeben."));
    }
    QSaveFile file(fileName);
    openForSaving(file, code);
    writeWhole(file, contents, code);
    commitSaving(file, code);
}

void writeWhole(QSaveFile& file, const QByteArray& contents, DeviceError::Code code) {
    // A write cut short by a disk that is full after part of it, or by a file
    // size limit, leaves no error behind: only writing the rest tells why.
    qint64 written = 0;
    while (written < contents.size()) {
        const qint64 part = file.write(contents.constData() + written, contents.size() - written);
        if (part <= 0) {
            // Cancelling sets an error of its own.
            const QString why = writeRefusal(file);
            file.cancelWriting();
            throw DeviceError(code, why);
        }
        written += part;
    }
}
