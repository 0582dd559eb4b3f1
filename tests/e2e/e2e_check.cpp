// Checks a screenshot of the program after f(z) = 2z was entered on the start
// circle. In the whole view the image curve (pure red) must fill the plot
// area, and the circle (pure blue) must sit in its middle at half its size.
// After zooming into the lower right quadrant the circle is a quarter arc
// that fills the upper left quarter of the plot area, whose place on the
// screen the whole view has shown.
//
//   e2e_check SHOT.png PLOT_WIDTH PLOT_HEIGHT
//   e2e_check SHOT.png PLOT_WIDTH PLOT_HEIGHT quadrant PLOT_LEFT PLOT_TOP
//
// Exit code 0 when every check holds; otherwise each failed check is named.

#include "ImageChecks.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Screenshot pixels differ by whole pixels from the ideal geometry: aliased
// lines land on one side of a pixel border or the other.
constexpr double tolerance = 2;
// The plot area's inner size depends on the frame style of the toolkit.
constexpr int plotTolerance = 4;

Checks check;

} // namespace

int main(int argc, char* argv[]) {
    const bool quadrant = argc == 7 && QString(argv[4]) == "quadrant";
    if (argc != 4 && !quadrant) {
        std::fprintf(stderr, "usage: e2e_check SHOT.png PLOT_WIDTH PLOT_HEIGHT "
                             "[quadrant PLOT_LEFT PLOT_TOP]\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "FAIL: cannot read the screenshot %s\n", argv[1]);
        return 1;
    }
    const int plotWidth = std::atoi(argv[2]);
    const int plotHeight = std::atoi(argv[3]);

    const QRect red = boundingBox(image, [](QRgb c) { return (c & 0xFFFFFF) == 0xFF0000; });
    const QRect blue = boundingBox(image, [](QRgb c) { return (c & 0xFFFFFF) == 0x0000FF; });
    if (red.isEmpty() || blue.isEmpty()) {
        check(!red.isEmpty(), "no pure red pixel: the image curve was not drawn");
        check(!blue.isEmpty(), "no pure blue pixel: the circle was not drawn");
        return 1;
    }
    std::printf("red (image curve) %s, blue (circle) %s\n", qPrintable(describe(red)),
                qPrintable(describe(blue)));

    if (quadrant) {
        const QRect plot(std::atoi(argv[5]), std::atoi(argv[6]), plotWidth, plotHeight);
        const QRect expected(plot.topLeft(), plot.size() / 2);
        check(near(blue.left(), expected.left(), tolerance + 1) &&
                  near(blue.top(), expected.top(), tolerance + 1) &&
                  near(blue.width(), expected.width(), tolerance + 1) &&
                  near(blue.height(), expected.height(), tolerance + 1),
              QString("the circle's arc spans %1, not the upper left quarter %2 of the plot")
                  .arg(describe(blue), describe(expected)));
        return check.failures == 0 ? 0 : 1;
    }

    check(near(red.width(), plotWidth, plotTolerance) &&
              near(red.height(), plotHeight, plotTolerance),
          QString("the image curve spans %1, not the plot area of about %2 x %3")
              .arg(describe(red))
              .arg(plotWidth)
              .arg(plotHeight));
    check(near(blue.width(), red.width() / 2.0, tolerance) &&
              near(blue.height(), red.height() / 2.0, tolerance),
          QString("the circle (%1) is not half the size of the image curve (%2)")
              .arg(describe(blue), describe(red)));
    const QPointF redCentre = QRectF(red).center();
    const QPointF blueCentre = QRectF(blue).center();
    check(near(blueCentre.x(), redCentre.x(), tolerance) &&
              near(blueCentre.y(), redCentre.y(), tolerance),
          QString("the circle is centred at (%1, %2), the image curve at (%3, %4)")
              .arg(blueCentre.x())
              .arg(blueCentre.y())
              .arg(redCentre.x())
              .arg(redCentre.y()));
    return check.failures == 0 ? 0 : 1;
}
