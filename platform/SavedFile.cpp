#include "SavedFile.h"

#include "DeviceError.h"
#include "FileRefusal.h"

#include <QSaveFile>

namespace {

// What went wrong once the file was open.
QString reason(const QSaveFile& file) {
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return "Auf dem Datenträger ist nicht genug Platz.";
    case QFileDevice::RenameError:
        return "Die vorhandene Datei konnte nicht ersetzt werden.";
    default:
        return "Die Datei konnte nicht geschrieben werden.";
    }
}

} // namespace

void saveWholeFile(const QString& fileName, const QByteArray& contents) {
    if (fileName.isEmpty()) {
        throw DeviceError(DeviceError::FileAccess, "Es wurde kein Dateiname angegeben.");
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        throw DeviceError(DeviceError::FileAccess, fileRefusal(fileName));
    }
    // Qt's commit replaces the older file even when writing out what it
    // still buffers fails; flushed first, that failure is seen here.
    if (file.write(contents) != contents.size() || !file.flush()) {
        const QString why = reason(file);
        file.cancelWriting();
        throw DeviceError(DeviceError::FileAccess, why);
    }
    if (!file.commit()) {
        throw DeviceError(DeviceError::FileAccess, reason(file));
    }
}
