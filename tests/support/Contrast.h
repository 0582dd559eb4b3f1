#pragma once

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>

// WCAG 2's relative luminance and contrast ratio, computed here on their own
// to measure what the program draws.
inline double relativeLuminance(QRgb c) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

inline double contrastRatio(QRgb a, QRgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast of a stroke pixel against any of its eight neighbours
// that is no stroke pixel; 21 when there is none.
inline double leastStrokeContrast(const QImage& image,
                                  const std::function<bool(int, int)>& stroke) {
    double least = 21;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!stroke(x, y)) {
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height() ||
                        stroke(nx, ny)) {
                        continue;
                    }
                    least = std::min(least, contrastRatio(image.pixel(x, y), image.pixel(nx, ny)));
                }
            }
        }
    }
    return least;
}
