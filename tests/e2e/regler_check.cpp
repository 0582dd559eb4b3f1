// Finds the radius slider of the panel in a screenshot of the main window,
// without knowing its layout.
//
//   regler_check slider SHOT.png TOP BOTTOM
//       Between rows TOP and BOTTOM: the mark on the slider, a bar in the
//       window text colour at least `tallest` pixels high and at most
//       `widest` wide, the first from the left; and the slider's handle,
//       where the groove's filled part (the highlight's hue) ends on the
//       mark's middle row. Prints "HANDLE_X ROW MARK_X".
//
// Run it on the program's display, so that the palette is the program's.
// Exit code 0 when both are there, 1 when not, 2 for arguments that ask
// nothing.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int tallest = 8;
constexpr int widest = 4;
// The groove's fill is a gradient of the highlight: near in hue, lighter or
// darker.
constexpr int hueTolerance = 20;

bool filled(QRgb pixel, const QColor& highlight) {
    const QColor color(pixel);
    const int hue = color.hslHue();
    return color.hslSaturation() > 80 && hue >= 0 &&
           std::abs(hue - highlight.hslHue()) <= hueTolerance;
}

int findSlider(const QImage& shot, int top, int bottom) {
    const QPalette palette = QGuiApplication::palette();
    const QRgb ink = palette.color(QPalette::WindowText).rgb() & 0xFFFFFF;
    const QColor highlight = palette.color(QPalette::Highlight);
    const auto inked = [&](int x, int y) {
        return shot.rect().contains(x, y) && (shot.pixel(x, y) & 0xFFFFFF) == ink;
    };
    for (int x = 0; x < shot.width(); ++x) {
        for (int y = top; y + tallest <= bottom; ++y) {
            int height = 0;
            while (y + height <= bottom && inked(x, y + height)) {
                ++height;
            }
            if (height < tallest) {
                continue;
            }
            int width = 0;
            while (inked(x + width, y + height / 2)) {
                ++width;
            }
            if (width > widest) {
                continue;
            }
            const int row = y + height / 2;
            // The fill ends where the handle begins; the handle's middle is
            // half a handle, about a groove's height plus a few pixels, on.
            int end = -1;
            for (int along = 0; along < x; ++along) {
                if (filled(shot.pixel(along, row), highlight)) {
                    end = along;
                }
            }
            if (end < 0) {
                std::fprintf(stderr, "FAIL: a mark at (%d, %d), but no filled groove before it\n",
                             x, row);
                return 1;
            }
            std::printf("%d %d %d\n", end + height / 2 + 2, row, x + width / 2);
            return 0;
        }
    }
    std::fprintf(stderr, "FAIL: no mark between rows %d and %d\n", top, bottom);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 5 || QString(argv[1]) != "slider") {
        std::fprintf(stderr, "usage: regler_check slider SHOT.png TOP BOTTOM\n");
        return 2;
    }
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        std::fprintf(stderr, "FAIL: cannot read the screenshot %s\n", argv[2]);
        return 1;
    }
    return findSlider(shot, std::atoi(argv[3]), std::atoi(argv[4]));
}
