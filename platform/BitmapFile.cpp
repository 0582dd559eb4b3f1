/*
 * Stamps a copy of the image with its resolution and writes it as a bitmap through a QSaveFile,
 * which replaces the target only at the commit.
 */
#include "BitmapFile.h"

#include "DeviceError.h"
#include "FileSaving.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cmath>

void writeBitmap(const QImage& image, const QString& fileName) {
    QImage picture = image;
    // An inch is 0.0254 m, so ratio 1 gives 96 / 0.0254, rounded to 3780 dots per metre, and ratio
    // 2 gives 7559.
    const int dotsPerMeter = int(std::lround(96.0 * picture.devicePixelRatio() / 0.0254));
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);

    QSaveFile file(fileName);
    openForSaving(file, DeviceError::FileAccess);
    QImageWriter writer(&file, "bmp");
    // A file that refused the data says why when it is committed.
    if (!writer.write(picture) && file.error() == QFileDevice::NoError) {
        file.cancelWriting();
        throw DeviceError(
            DeviceError::FileAccess,
            QCoreApplication::translate("BitmapFile", "Das Bild konnte nicht geschrieben werden."));
    }
    commitSaving(file, DeviceError::FileAccess);
}
