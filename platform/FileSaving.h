#pragma once

#include "DeviceError.h"

class QByteArray;
class QSaveFile;
class QString;

// Saving a file the user named. Only a regular file is ever replaced, or a new
// one made, and an older file stays as it was until the new one is complete.
// A failure throws a DeviceError with `code` and the reason in German.

// Opens the file. A name that stands, itself or through a link, for a folder,
// a device, a pipe or a socket is refused before anything is touched, like
// one that cannot be created.
void openForSaving(QSaveFile& file, DeviceError::Code code);

// Writes all of `contents` into the open file. A disk that fills up on the
// way says so, as long as `contents` is larger than the file's buffer.
void writeWhole(QSaveFile& file, const QByteArray& contents, DeviceError::Code code);

// Writes out what is still buffered and puts the complete file in place. An
// earlier write that failed fails it too; a full disk says so.
void commitSaving(QSaveFile& file, DeviceError::Code code);

// The whole of `contents` as the file `fileName`, by the rules above.
void saveWholeFile(const QString& fileName, const QByteArray& contents,
                   DeviceError::Code code = DeviceError::FileAccess);
