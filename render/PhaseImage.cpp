#include "PhaseImage.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// The points of one row evaluated together, as many as fit the fastest cache.
constexpr int chunk = 256;

// One channel of HSV at full saturation: the brightness less the share that
// the hue, six sixths round, takes from it; `offset` is 5 for red, 3 for
// green, 1 for blue.
inline int channel(double offset, double sixths, double value) {
    const double turned = offset + sixths;
    const double k = turned >= 6 ? turned - 6 : turned;
    const double rest = 4 - k;
    const double nearer = k < rest ? k : rest;
    const double capped = nearer > 1 ? 1 : nearer;
    const double share = capped < 0 ? 0 : capped;
    return static_cast<int>((value - value * share) * 255 + 0.5);
}

// Every value is computed and one chosen, without branches, so the loop
// vectorises; the build for the wider vector units is chosen at the start.
[[gnu::target_clones("avx512f", "avx2", "default")]] void
colours(const double* hue, const double* value, int n, QRgb* out) {
    constexpr QRgb neutral = 0xff808080;
    for (int i = 0; i < n; ++i) {
        const double sixths = hue[i] * 6;
        const double v = value[i];
        const int red = channel(5, sixths, v);
        const int green = channel(3, sixths, v);
        const int blue = channel(1, sixths, v);
        const QRgb rgb = 0xff000000u | static_cast<QRgb>(red << 16 | green << 8 | blue);
        out[i] = v == 0 ? neutral : rgb;
    }
}

} // namespace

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
    const auto colourRow = [&](int row) {
        const double y = window.top - (row + 0.5) * dy;
        auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
        double re[chunk];
        double im[chunk];
        double hue[chunk];
        double value[chunk];
        for (int start = 0; start < width; start += chunk) {
            const int n = std::min(chunk, width - start);
            phase::evaluate(f, x.data() + start, y, n, re, im);
            phase::shade(re, im, n, hue, value);
            colours(hue, value, n, line + start);
        }
    };
    // A few bands of rows for each core: enough that none waits long for the
    // last, few enough that handing them out costs nothing.
    const int height = pixels.height();
    const int bands = std::min(height, 4 * std::max(1, QThread::idealThreadCount()));
    std::vector<int> band(bands);
    std::iota(band.begin(), band.end(), 0);
    QtConcurrent::blockingMap(band, [&](int b) {
        for (int row = b * height / bands; row < (b + 1) * height / bands; ++row) {
            colourRow(row);
        }
    });
    return image;
}

QImage colourWheel(QSize pixels) {
    const phase::Polynomial z{{0, 1}, {0, 0}, {}, {}};
    QImage wheel = phaseImage(z, {-1, 1, -1, 1}, pixels).convertToFormat(QImage::Format_ARGB32);
    const double rim = 1 - 2.0 / std::max(1, std::min(pixels.width(), pixels.height()));
    for (int row = 0; row < wheel.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(wheel.scanLine(row));
        const double y = 1 - 2 * (row + 0.5) / wheel.height();
        for (int k = 0; k < wheel.width(); ++k) {
            const double x = 2 * (k + 0.5) / wheel.width() - 1;
            const double r = std::hypot(x, y);
            if (r > 1) {
                line[k] = 0;
            } else if (r > rim) {
                line[k] = 0xff404040;
            }
        }
    }
    return wheel;
}

plot::Portrait portraitOf(const modKomplex& model) {
    return [f = phase::polynomialOf(model)](const plot::Window& window, QSize pixels) {
        return phaseImage(f, window, pixels);
    };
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
