#include "BitmapFile.h"

#include "DeviceError.h"
#include "FileRefusal.h"

#include <QImageWriter>
#include <QSaveFile>

#include <cmath>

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

void writeBitmap(const QImage& image, const QString& fileName) {
    if (fileName.isEmpty()) {
        throw DeviceError(DeviceError::FileAccess, "Es wurde kein Dateiname angegeben.");
    }
    QImage picture = image;
    const int dotsPerMeter = int(std::lround(96.0 * picture.devicePixelRatio() / 0.0254));
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        throw DeviceError(DeviceError::FileAccess, fileRefusal(fileName));
    }
    QImageWriter writer(&file, "bmp");
    if (!writer.write(picture)) {
        const QString why = file.error() != QFileDevice::NoError
                                ? reason(file)
                                : QString("Das Bild konnte nicht geschrieben werden.");
        file.cancelWriting();
        throw DeviceError(DeviceError::FileAccess, why);
    }
    if (!file.commit()) {
        throw DeviceError(DeviceError::FileAccess, reason(file));
    }
}
