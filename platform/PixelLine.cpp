#include "PixelLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Liang-Barsky.
bool clipLine(QPointF& a, QPointF& b, QPointF low, QPointF high) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double enter = 0;
    double leave = 1;
    const auto edge = [&](double p, double q) {
        if (p == 0) {
            return q >= 0;
        }
        const double r = q / p;
        if (p < 0) {
            if (r > leave) {
                return false;
            }
            enter = std::max(enter, r);
        } else {
            if (r < enter) {
                return false;
            }
            leave = std::min(leave, r);
        }
        return true;
    };
    if (!edge(-dx, a.x() - low.x()) || !edge(dx, high.x() - a.x()) || !edge(-dy, a.y() - low.y()) ||
        !edge(dy, high.y() - a.y())) {
        return false;
    }
    const QPointF start = a;
    a = QPointF(start.x() + enter * dx, start.y() + enter * dy);
    b = QPointF(start.x() + leave * dx, start.y() + leave * dy);
    return true;
}

void drawPixelLine(QImage& image, QPointF from, QPointF to, QRgb color, int lineWidth) {
    const int width = image.width();
    const int height = image.height();
    if (width == 0 || height == 0) {
        return;
    }
    // The square about each pixel of the narrow line, centred on it.
    const int before = (lineWidth - 1) / 2;
    const int after = lineWidth - 1 - before;
    // A margin of one pixel, and the square's reach, keeps the clipped ends
    // on the same pixels the unclipped line would reach at the border.
    const double margin = 1 + std::max(before, after);
    if (!clipLine(from, to, QPointF(-margin, -margin), QPointF(width + margin, height + margin))) {
        return;
    }
    int x = int(std::floor(from.x()));
    int y = int(std::floor(from.y()));
    const int x1 = int(std::floor(to.x()));
    const int y1 = int(std::floor(to.y()));
    const int dx = std::abs(x1 - x);
    const int dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1;
    const int sy = y < y1 ? 1 : -1;
    int error = dx + dy;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (;;) {
        for (int row = std::max(0, y - before); row <= std::min(height - 1, y + after); ++row) {
            QRgb* pixels = reinterpret_cast<QRgb*>(bits + row * stride);
            for (int column = std::max(0, x - before); column <= std::min(width - 1, x + after);
                 ++column) {
                pixels[column] = color;
            }
        }
        if (x == x1 && y == y1) {
            return;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}
