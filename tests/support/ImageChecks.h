/*
 * Finds coloured shapes in pictures and compares where they lie. A colour test such as isRed is
 * passed to boundingBox, the resulting box is held against the expected one with near, and
 * describe words it for a message. Checks gathers the outcomes and carries on after a failure.
 */
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <cmath>
#include <cstdio>

// Colours as a rendered page or a screenshot shows them, a little off pure.
inline bool isRed(QRgb c) {
    // The limits leave gaps: a half-blended (128, 0, 0) is neither red nor black.
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}
inline bool isBlue(QRgb c) {
    return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80;
}
inline bool isBlack(QRgb c) {
    return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80;
}

// The pixels alone, whatever the screen's pixel ratio.
inline QImage pixelsOf(const QImage& image) {
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

// The box starts null and grows by single pixels, so it stays null without a match. Matches at (2,
// 3) and (5, 3) give left 2 and width 4.
template <typename Matches> QRect boundingBox(const QImage& image, Matches matches) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (matches(image.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

inline QString describe(const QRectF& box) {
    return QString("%1 x %2 at (%3, %4)")
        .arg(box.width())
        .arg(box.height())
        .arg(box.left())
        .arg(box.top());
}

inline bool near(double actual, double expected, double allowed) {
    return std::abs(actual - expected) <= allowed;
}

// In QRectF, right is left plus width: that box converted has right 6, while QRect::right() says
// 5.
inline bool near(const QRectF& actual, const QRectF& expected, double allowed) {
    return near(actual.left(), expected.left(), allowed) &&
           near(actual.top(), expected.top(), allowed) &&
           near(actual.right(), expected.right(), allowed) &&
           near(actual.bottom(), expected.bottom(), allowed);
}

// The end-to-end checkers name every check that fails and count them.
struct Checks {
    int failures = 0;
    void operator()(bool ok, const QString& message) {
        if (!ok) {
            std::fprintf(stderr, "FAIL: %s\n", qPrintable(message));
            ++failures;
        }
    }
};
