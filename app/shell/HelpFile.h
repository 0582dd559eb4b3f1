#pragma once

#include <QString>

// Where the help text lies for a program in programDir: beside it in a build,
// in the data folder of its prefix when installed. When neither exists, the
// place beside the program, so that a warning can name it.
QString helpFilePath(const QString& programDir);
