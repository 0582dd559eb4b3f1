/*
 * Looks for the help text beside the program and then in the neighbouring share folder; a
 * candidate must be a file, and the first match wins.
 */
#include "HelpFile.h"

#include <QDir>
#include <QFileInfo>

QString helpFilePath(const QString& programDir) {
    const QDir dir(programDir);
    const QString beside = dir.absoluteFilePath("Hilfe/Orbiskop.html");
    const QString installed =
        QDir::cleanPath(dir.absoluteFilePath("../share/orbiskop/Hilfe/Orbiskop.html"));
    for (const QString& candidate : {beside, installed}) {
        if (QFileInfo(candidate).isFile()) {
            return candidate;
        }
    }
    return beside;
}
