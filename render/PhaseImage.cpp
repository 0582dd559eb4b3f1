#include "PhaseImage.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

constexpr QRgb neutral = qRgb(128, 128, 128);

// The points of one row evaluated together, as many as fit the fastest cache.
constexpr int chunk = 256;

int channel(double share) {
    return static_cast<int>(std::lround(share * 255));
}

} // namespace

QRgb phaseColour(const phase::Shade& shade) {
    if (shade.neutral) {
        return neutral;
    }
    const double sixths = shade.hue * 6;
    const int sector = std::clamp(static_cast<int>(sixths), 0, 5);
    const double rising = shade.value * (sixths - sector);
    const double falling = shade.value - rising;
    const double full = shade.value;
    switch (sector) {
    case 0:
        return qRgb(channel(full), channel(rising), 0);
    case 1:
        return qRgb(channel(falling), channel(full), 0);
    case 2:
        return qRgb(0, channel(full), channel(rising));
    case 3:
        return qRgb(0, channel(falling), channel(full));
    case 4:
        return qRgb(channel(rising), 0, channel(full));
    default:
        return qRgb(channel(full), 0, channel(falling));
    }
}

QImage phaseImage(const phase::Polynomial& f, const plot::Window& window, QSize pixels) {
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    const int width = pixels.width();
    const double dx = (window.right - window.left) / width;
    const double dy = (window.top - window.bottom) / pixels.height();
    std::vector<double> x(width);
    for (int k = 0; k < width; ++k) {
        x[k] = window.left + (k + 0.5) * dx;
    }
    // Taken before the threads start: scanLine would detach on each call.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    std::vector<int> rows(pixels.height());
    std::iota(rows.begin(), rows.end(), 0);
    QtConcurrent::blockingMap(rows, [&](int row) {
        const double y = window.top - (row + 0.5) * dy;
        auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
        double re[chunk];
        double im[chunk];
        for (int start = 0; start < width; start += chunk) {
            const int n = std::min(chunk, width - start);
            phase::evaluate(f, x.data() + start, y, n, re, im);
            for (int i = 0; i < n; ++i) {
                line[start + i] = phaseColour(phase::shadeOf(re[i], im[i]));
            }
        }
    });
    return image;
}

const QImage& PhaseImageCache::image(const phase::Polynomial& f, const plot::Window& window,
                                     QSize pixels) {
    const bool same = f == m_f && window.left == m_window.left && window.right == m_window.right &&
                      window.bottom == m_window.bottom && window.top == m_window.top &&
                      pixels == m_image.size();
    if (!same || m_image.isNull()) {
        m_image = phaseImage(f, window, pixels);
        m_f = f;
        m_window = window;
    }
    return m_image;
}
