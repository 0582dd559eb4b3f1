/*
 * Converts between QColor and a Farbe holding red in its lowest byte; alpha is dropped.
 */
#pragma once

#include "Farbe.h"

#include <QColor>

inline QColor toQColor(Farbe color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline Farbe fromQColor(const QColor& color) {
    return Farbe(color.red()) | Farbe(color.green()) << 8 | Farbe(color.blue()) << 16;
}
