#include "PixelLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Liang-Barsky.
bool clipLine(QPointF& a, QPointF& b, QPointF low, QPointF high) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const auto inside = [&](QPointF p) {
        return p.x() >= low.x() && p.x() <= high.x() && p.y() >= low.y() && p.y() <= high.y();
    };
    // Most segments of a picture lie inside. The divisions below would keep
    // such a one from its start to the start plus its extent, and so does
    // this, without them.
    if (inside(a) && inside(b)) {
        b = QPointF(a.x() + dx, a.y() + dy);
        return true;
    }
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
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    if (lineWidth == 1) {
        // The steps below, a pixel each, the square of one pixel being the
        // pixel itself.
        auto* const pixels = reinterpret_cast<QRgb*>(bits);
        const qsizetype perRow = stride / qsizetype(sizeof(QRgb));
        const qsizetype down = sy > 0 ? perRow : -perRow;
        qsizetype at = y * perRow + x;
        const auto set = [&] {
            if (unsigned(x) < unsigned(width) && unsigned(y) < unsigned(height)) {
                pixels[at] = color;
            }
        };
        set();
        while (x != x1 || y != y1) {
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += sx;
                at += sx;
            }
            if (twice <= dx) {
                error += dx;
                y += sy;
                at += down;
            }
            set();
        }
        return;
    }
    // Rows top..bottom of one column, and columns left..right of one row, as
    // far as they lie in the image.
    const auto column = [&](int x, int top, int bottom) {
        if (x < 0 || x >= width) {
            return;
        }
        top = std::max(0, top);
        bottom = std::min(height - 1, bottom);
        uchar* at = bits + top * stride + x * qsizetype(sizeof(QRgb));
        for (int row = top; row <= bottom; ++row, at += stride) {
            *reinterpret_cast<QRgb*>(at) = color;
        }
    };
    const auto row = [&](int y, int left, int right) {
        if (y < 0 || y >= height) {
            return;
        }
        QRgb* const pixels = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x = std::max(0, left); x <= std::min(width - 1, right); ++x) {
            pixels[x] = color;
        }
    };
    for (int top = y - before; top <= y + after; ++top) {
        row(top, x - before, x + after);
    }
    // Each step's square shares all but its leading column and row with the
    // one before: only those are new.
    while (x != x1 || y != y1) {
        const int twice = 2 * error;
        const bool across = twice >= dy;
        const bool down = twice <= dx;
        if (across) {
            error += dy;
            x += sx;
            const int shift = down ? sy : 0;
            column(sx > 0 ? x + after : x - before, y - before + shift, y + after + shift);
        }
        if (down) {
            error += dx;
            y += sy;
            // The leading column's pixel of this row is set already.
            row(sy > 0 ? y + after : y - before, x - before + (across && sx < 0 ? 1 : 0),
                x + after - (across && sx > 0 ? 1 : 0));
        }
    }
}
