#pragma once

#include "Presentation.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Every designed size is given in twips; 15 of them make one
// device-independent pixel at 100 %, and the presentation size enlarges
// them all. This is the one place that converts.
namespace twips {

constexpr int perPixel = 15;

inline int toPixels(int twipsValue) {
    return int(qint64(twipsValue) * presentation::percent() / (perPixel * 100));
}
inline int fromPixels(int pixels) {
    return int(qint64(pixels) * perPixel * 100 / presentation::percent());
}
// For the plot, whose drawing keeps the fractions; its strokes give the
// factor they keep for a whole redraw.
inline double toPixelsF(double twipsValue, double factor) {
    return twipsValue * factor / perPixel;
}
inline double toPixelsF(double twipsValue) {
    return toPixelsF(twipsValue, presentation::factor());
}
inline double fromPixelsF(double pixels) {
    return pixels * perPixel / presentation::factor();
}

inline QRect rect(int left, int top, int width, int height) {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace twips
