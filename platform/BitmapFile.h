#pragma once

#include <QImage>
#include <QString>

// Writes the image as a Windows bitmap, saved as FileSaving.h says: the file
// appears only complete, replaces nothing but a regular file, and a failure
// leaves an older file of that name as it was and throws a DeviceError with
// the reason in German. The resolution field tells the image's pixel ratio,
// 96 dots per inch at ratio 1.
void writeBitmap(const QImage& image, const QString& fileName);
