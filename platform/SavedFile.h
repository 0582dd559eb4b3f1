#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file the user asked for: the file appears only complete,
// so a failure leaves an older file of that name as it was. Every file the
// program writes on the user's behalf goes through here; a failure throws a
// DeviceError with the reason in German.
void saveWholeFile(const QString& fileName, const QByteArray& contents);
