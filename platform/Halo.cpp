#include "Halo.h"

#include "PixelLine.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

namespace halo {

namespace {

// Every stroke of a redraw asks for its halo's colour: the powers are taken
// once, not thousands of times a frame.
double linear(int channel) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear;
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            linear[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table[channel];
}

double luminance(QRgb c) {
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

constexpr QRgb white = 0xffffffff;
constexpr QRgb black = 0xff000000;

} // namespace

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb colourFor(QRgb stroke) {
    return contrast(stroke, white) >= 3 ? white : black;
}

void drawPixelLineHalo(QImage& image, QPointF from, QPointF to, QRgb stroke, int width) {
    // Two pixels wider, the square about each pixel reaches one further on
    // every side, whatever the width.
    drawPixelLine(image, from, to, colourFor(stroke), width + 2);
}

} // namespace halo
