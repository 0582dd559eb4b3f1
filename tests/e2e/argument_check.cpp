// Reads a screenshot of the main window with the status bar and the zero
// crosses on, without OCR.
//
//   argument_check text SHOT.png BAR_HEIGHT TEXT
//       TEXT stands in the bottom BAR_HEIGHT rows: it is rendered in the
//       status bar's font and colours, and the pattern of its dark pixels,
//       with a light border around it, is looked for pixel by pixel.
//   argument_check cross SHOT.png RE IM LEFT RIGHT BOTTOM TOP
//       A diagonal cross in the axes' colour marks RE + IM i. The image curve
//       (pure red) spans LEFT .. RIGHT and BOTTOM .. TOP of the plane; its
//       box on the screen gives the scale.
//
// Run it on the program's display, so that fonts are rendered alike.
// Exit code 0 when the text or the cross is there, 1 when it is not, 2 for
// arguments that ask nothing.

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// The program renders its text as this checker does; the slack is for a
// stray pixel at the edge of the border. Another digit differs in ten.
constexpr int allowedMismatches = 2;
// Light pixels around the text, which its neighbours must leave light.
constexpr int border = 2;
// Three pixels either side of the centre, as the program draws it.
constexpr int arm = 3;
// The rounding of the view onto whole pixels.
constexpr int crossTolerance = 2;

struct Mask {
    int width = 0;
    int height = 0;
    std::vector<bool> dark;

    bool at(int x, int y) const { return dark[static_cast<std::size_t>(y) * width + x]; }
};

Mask darkPixels(const QImage& image, int threshold) {
    Mask mask{image.width(), image.height(), {}};
    mask.dark.reserve(static_cast<std::size_t>(mask.width) * mask.height);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            mask.dark.push_back(qGray(image.pixel(x, y)) < threshold);
        }
    }
    return mask;
}

QRect inkBox(const Mask& mask) {
    QRect box;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.at(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The status bar's look: the application font at 96 dpi, the palette's
// window text on the window colour.
QFont statusFont() {
    QFont font("Liberation Sans Narrow");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

QImage at96dpi(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

QImage rendered(const QString& text, const QFontMetrics& metrics) {
    // Room for the border and the two digits behind the text.
    const int margin = metrics.height();
    QImage image =
        at96dpi(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin);
    const QPalette palette = QGuiApplication::palette();
    image.fill(palette.color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(statusFont());
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(margin, margin + metrics.ascent(), text);
    return image;
}

int findText(const QImage& shot, int barHeight, const QString& text) {
    const QPalette palette = QGuiApplication::palette();
    const int threshold = (qGray(palette.color(QPalette::Window).rgb()) +
                           qGray(palette.color(QPalette::WindowText).rgb())) /
                          2;
    const QImage probe = at96dpi(1, 1);
    const QFontMetrics metrics(statusFont(), &probe);
    const Mask glyphs = darkPixels(rendered(text, metrics), threshold);
    const QRect ink = inkBox(glyphs);
    if (ink.isEmpty()) {
        std::fprintf(stderr, "FAIL: \"%s\" renders without a dark pixel\n", qPrintable(text));
        return 1;
    }
    // Two digits to the right, so that "1" is not found at the start of "12".
    const int trail = metrics.horizontalAdvance("00");
    const QRect pattern = ink.adjusted(-border, -border, trail, border);
    const Mask screen = darkPixels(shot, threshold);
    const QRect bar(0, shot.height() - barHeight, shot.width(), barHeight);

    int best = std::numeric_limits<int>::max();
    QRect bestPlace;
    for (int top = bar.top(); top + ink.height() <= bar.bottom() + 1; ++top) {
        for (int left = 0; left + ink.width() <= bar.right() + 1; ++left) {
            const int dx = left - ink.left();
            const int dy = top - ink.top();
            int mismatches = 0;
            for (int y = pattern.top(); y <= pattern.bottom() && mismatches <= best; ++y) {
                for (int x = pattern.left(); x <= pattern.right(); ++x) {
                    if (shot.rect().contains(x + dx, y + dy)) {
                        mismatches += glyphs.at(x, y) != screen.at(x + dx, y + dy);
                    }
                }
            }
            if (mismatches < best) {
                best = mismatches;
                bestPlace = QRect(left, top, ink.width(), ink.height());
            }
        }
    }
    const int compared = pattern.width() * pattern.height();
    if (best > allowedMismatches) {
        std::fprintf(stderr,
                     "FAIL: \"%s\" is not in the status bar; the nearest place, %d x %d at "
                     "(%d, %d), differs in %d of %d pixels\n",
                     qPrintable(text), bestPlace.width(), bestPlace.height(), bestPlace.left(),
                     bestPlace.top(), best, compared);
        return 1;
    }
    std::printf("\"%s\" at (%d, %d), %d of %d pixels differ\n", qPrintable(text), bestPlace.left(),
                bestPlace.top(), best, compared);
    return 0;
}

QRect redBox(const QImage& shot) {
    QRect box;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if ((shot.pixel(x, y) & 0xFFFFFF) == 0xFF0000) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

bool crossAt(const QImage& shot, int cx, int cy) {
    const auto axes = [&](int x, int y) {
        return shot.rect().contains(x, y) && (shot.pixel(x, y) & 0xFFFFFF) == 0;
    };
    if (!axes(cx, cy)) {
        return false;
    }
    for (int k = 1; k <= arm; ++k) {
        if (!axes(cx - k, cy - k) || !axes(cx + k, cy + k) || !axes(cx - k, cy + k) ||
            !axes(cx + k, cy - k)) {
            return false;
        }
    }
    return true;
}

int findCross(const QImage& shot, double re, double im, double left, double right, double bottom,
              double top) {
    if (!(right > left) || !(top > bottom)) {
        std::fprintf(stderr, "FAIL: the image curve's span %g .. %g, %g .. %g is empty\n", left,
                     right, bottom, top);
        return 2;
    }
    const QRect red = redBox(shot);
    if (red.isEmpty()) {
        std::fprintf(stderr, "FAIL: no pure red pixel: the image curve was not drawn\n");
        return 1;
    }
    const int x = red.left() + qRound((re - left) / (right - left) * (red.width() - 1));
    const int y = red.top() + qRound((top - im) / (top - bottom) * (red.height() - 1));
    for (int dy = -crossTolerance; dy <= crossTolerance; ++dy) {
        for (int dx = -crossTolerance; dx <= crossTolerance; ++dx) {
            if (crossAt(shot, x + dx, y + dy)) {
                std::printf("cross at (%d, %d), expected at (%d, %d)\n", x + dx, y + dy, x, y);
                return 0;
            }
        }
    }
    std::fprintf(stderr, "FAIL: no diagonal cross within %d pixels of (%d, %d)\n", crossTolerance,
                 x, y);
    return 1;
}

double number(const char* text) {
    return std::strtod(text, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QString mode = argc > 1 ? argv[1] : "";
    if (!((mode == "text" && argc == 5) || (mode == "cross" && argc == 9))) {
        std::fprintf(stderr, "usage: argument_check text SHOT.png BAR_HEIGHT TEXT\n"
                             "       argument_check cross SHOT.png RE IM LEFT RIGHT BOTTOM TOP\n");
        return 2;
    }
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        std::fprintf(stderr, "FAIL: cannot read the screenshot %s\n", argv[2]);
        return 1;
    }
    if (mode == "text") {
        const int barHeight = std::atoi(argv[3]);
        if (barHeight <= 0 || barHeight > shot.height()) {
            std::fprintf(stderr, "FAIL: no status bar of %s rows in the screenshot\n", argv[3]);
            return 1;
        }
        return findText(shot, barHeight, QString::fromLocal8Bit(argv[4]));
    }
    return findCross(shot, number(argv[3]), number(argv[4]), number(argv[5]), number(argv[6]),
                     number(argv[7]), number(argv[8]));
}
