// Checks a printed page of f(z) = 2z on the start circle, rendered from the
// PDF file without smoothing.
//
//   print_check PAGE.png whole
//       The whole view, -2 .. 2 both ways: the image curve (red) spans the
//       printable area, which is centred on the paper; the circle (blue) is
//       its middle half, an upright ellipse on a portrait page; the axes
//       (black) cross the printable area through its middle. Prints where
//       the printable area lies.
//   print_check PAGE.png quadrant LEFT TOP WIDTH HEIGHT
//       The lower right quadrant marked on the screen, on the printable area
//       the whole view has shown: the axes run along its top and left edge,
//       the circle is a quarter arc over its upper left quarter, the image
//       curve one that leaves it at the right and the bottom.
//
// Exit code 0 when every check holds; otherwise each failed check is named.

#include "ImageChecks.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Lines 0.25 mm wide land on one pixel or its neighbour at 50 dpi.
constexpr double tolerance = 2;

Checks check;

// How many pixels of row (or column) `at` are black between `from` and `to`.
int blackRun(const QImage& image, int at, int from, int to, bool row) {
    int found = 0;
    for (int i = from; i <= to; ++i) {
        found += isBlack(row ? image.pixel(i, at) : image.pixel(at, i)) ? 1 : 0;
    }
    return found;
}

// The row (or column) among `first` .. `last` with the most black pixels
// across the box: where an axis runs.
int axisAt(const QImage& image, const QRect& box, int first, int last, bool row) {
    int best = first;
    int most = -1;
    for (int at = first; at <= last; ++at) {
        const int found = row ? blackRun(image, at, box.left(), box.right(), true)
                              : blackRun(image, at, box.top(), box.bottom(), false);
        if (found > most) {
            most = found;
            best = at;
        }
    }
    return best;
}

bool crosses(const QImage& image, const QRect& box, int at, bool row) {
    const int length = row ? box.width() : box.height();
    const int found = row ? blackRun(image, at, box.left(), box.right(), true)
                          : blackRun(image, at, box.top(), box.bottom(), false);
    return found >= 0.95 * length;
}

void checkWhole(const QImage& image, const QRect& red, const QRect& blue) {
    const QRectF printable(red);
    std::printf("printable area %s\n", qPrintable(describe(printable)));
    check(near(printable.left(), image.width() - 1 - printable.right(), tolerance) &&
              near(printable.top(), image.height() - 1 - printable.bottom(), tolerance) &&
              printable.left() < 0.05 * image.width() && printable.top() < 0.05 * image.height(),
          QString("the image curve (%1) does not fill the printable area of the %2 x %3 page")
              .arg(describe(printable))
              .arg(image.width())
              .arg(image.height()));
    const QRectF centre(printable.left() + printable.width() / 4,
                        printable.top() + printable.height() / 4, printable.width() / 2,
                        printable.height() / 2);
    check(near(QRectF(blue), centre, tolerance),
          QString("the circle spans %1, not the middle half %2 of the printable area")
              .arg(describe(blue), describe(centre)));
    check(blue.height() > 1.3 * blue.width(),
          QString("the circle (%1) is no upright ellipse").arg(describe(blue)));
    const QPoint middle = red.center();
    check(crosses(image, red, axisAt(image, red, middle.y() - 1, middle.y() + 1, true), true),
          "no real axis across the printable area through its middle");
    check(crosses(image, red, axisAt(image, red, middle.x() - 1, middle.x() + 1, false), false),
          "no imaginary axis across the printable area through its middle");
}

// The marking runs from the origin to the lower right corner of the view to
// within a screen pixel or two, so the page shows Re 0 .. 2 and Im -2 .. 0
// about: both axes along its top and left edge, the circle's quarter arc
// from the origin over half the page each way, and the image curve's arc
// leaving it at its right and bottom edge.
void checkQuadrant(const QImage& image, const QRect& red, const QRect& blue, const QRect& page) {
    const int edge = page.height() / 20;
    const int realAxis = axisAt(image, page, page.top(), page.top() + edge, true);
    const int imaginaryAxis = axisAt(image, page, page.left(), page.left() + edge, false);
    check(crosses(image, page, realAxis, true), "no real axis along the top of the page");
    check(crosses(image, page, imaginaryAxis, false), "no imaginary axis along its left edge");
    const QRectF arc(imaginaryAxis, realAxis, page.width() / 2.0, page.height() / 2.0);
    // Where the arc meets the real axis, the tick at 1 and its label cover it.
    check(near(blue.left(), arc.left(), tolerance) &&
              near(blue.top(), arc.top(), 0.03 * page.height()) &&
              near(blue.width(), arc.width(), 0.03 * page.width()) &&
              near(blue.height(), arc.height(), 0.03 * page.height()),
          QString("the circle's arc spans %1, not about %2 from the origin")
              .arg(describe(blue), describe(arc)));
    check(near(red.right(), page.right(), tolerance) &&
              near(red.bottom(), page.bottom(), tolerance),
          QString("the image curve's arc (%1) does not leave the page (%2) at its right and "
                  "bottom edge")
              .arg(describe(red), describe(page)));
}

} // namespace

int main(int argc, char* argv[]) {
    const bool whole = argc == 3 && QString(argv[2]) == "whole";
    const bool quadrant = argc == 7 && QString(argv[2]) == "quadrant";
    if (!whole && !quadrant) {
        std::fprintf(stderr, "usage: print_check PAGE.png whole\n"
                             "       print_check PAGE.png quadrant LEFT TOP WIDTH HEIGHT\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "FAIL: cannot read the page %s\n", argv[1]);
        return 1;
    }
    const QRect red = boundingBox(image, isRed);
    const QRect blue = boundingBox(image, isBlue);
    if (red.isEmpty() || blue.isEmpty()) {
        check(!red.isEmpty(), "no red pixel: the image curve was not printed");
        check(!blue.isEmpty(), "no blue pixel: the circle was not printed");
        return 1;
    }
    std::printf("red (image curve) %s, blue (circle) %s\n", qPrintable(describe(red)),
                qPrintable(describe(blue)));
    if (whole) {
        checkWhole(image, red, blue);
    } else {
        checkQuadrant(
            image, red, blue,
            QRect(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])));
    }
    return check.failures == 0 ? 0 : 1;
}
