/*
 * Whole files are read and written in one call each.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray contents(const QString& path) {
    QFile file(path);
    /* A file that cannot be opened looks like an empty one. */
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}
