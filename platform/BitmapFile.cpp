#include "BitmapFile.h"

#include "DeviceError.h"
#include "SavedFile.h"

#include <QBuffer>
#include <QImageWriter>

#include <cmath>

void writeBitmap(const QImage& image, const QString& fileName) {
    QImage picture = image;
    const int dotsPerMeter = int(std::lround(96.0 * picture.devicePixelRatio() / 0.0254));
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);

    QBuffer bitmap;
    bitmap.open(QIODevice::WriteOnly);
    QImageWriter writer(&bitmap, "bmp");
    if (!writer.write(picture)) {
        throw DeviceError(DeviceError::FileAccess, "Das Bild konnte nicht geschrieben werden.");
    }
    saveWholeFile(fileName, bitmap.data());
}
