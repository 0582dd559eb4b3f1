#pragma once

#include <QRect>
#include <QSize>

// An independent oracle for the designed sizes: 15 twips to the pixel.
constexpr int twipsPerPixel = 15;

inline QRect inTwips(const QRect& pixels) {
    return QRect(pixels.x() * twipsPerPixel, pixels.y() * twipsPerPixel,
                 pixels.width() * twipsPerPixel, pixels.height() * twipsPerPixel);
}

inline QSize inTwips(const QSize& pixels) {
    return pixels * twipsPerPixel;
}
