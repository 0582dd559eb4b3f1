#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Every designed size is given in twips; 15 of them make one
// device-independent pixel. This is the one place that converts.
namespace twips {

constexpr int perPixel = 15;

constexpr int toPixels(int twipsValue) {
    return twipsValue / perPixel;
}
constexpr int fromPixels(int pixels) {
    return pixels * perPixel;
}

inline QRect rect(int left, int top, int width, int height) {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace twips
