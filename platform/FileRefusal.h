#pragma once

#include <QString>

// Why a file of that name cannot be created, in German, for the warning the
// user gets after choosing it.
QString fileRefusal(const QString& fileName);
