/*
 * Checks a plot widget by drawing on it through its public calls, then reading back the picture as
 * a QImage and examining single pixels. Qt Test builds a new window and area around each test run.
 * Most tests then set a scale of 4 by 2 units, draw, and compare the image with colour counts,
 * bounding boxes or a reference drawn directly with drawPixelLine. Expected positions are worked
 * out in device pixels, so the checks follow the screen's pixel ratio. The presentation percentage
 * is shared by the whole process, so tests that change it put it back to 100.
 */
#include "PixelLine.h"
#include "PlotArea.h"
#include "Presentation.h"

#include <QFontMetrics>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace {

const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
// A Farbe keeps red in its lowest byte and blue in its highest, the reverse of the usual RGB
// notation. So 0x0000FF pairs with QColor(255, 0, 0), and 0x336699 further down is expected as
// QColor(0x99, 0x66, 0x33).
constexpr Farbe redFarbe = 0x0000FF;
constexpr Farbe blueFarbe = 0xFF0000;

// Adds the comparison's 0 or 1 for each pixel, so only exact matches count and a blended shade is
// missed. A null image has no rows and gives 0.
int count(const QImage& image, const QColor& color) {
    int result = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            result += image.pixelColor(x, y) == color;
        }
    }
    return result;
}

// The bounding box of the pixels that differ from the background.
QRect drawnRect(const QImage& image, const QColor& background) {
    // Starts as a null rectangle, and uniting that with a pixel's square yields just the square.
    // If no pixel differs, the result stays empty, which callers can test with isEmpty().
    QRect result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background) {
                result |= QRect(x, y, 1, 1);
            }
        }
    }
    return result;
}

} // namespace

// The area sits in a shown window with an inner size of 200 x 100 pixels. With
// the unit scale below one user unit spans 50 pixels each way.
class PlotAreaTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each run of a test function, including each data row,
    // so no drawing or scale carries over from one row to the next.
    void init();
    void cleanup();

    void imageCoversTheInnerAreaAtThePixelRatio();
    // A slot ending in _data fills the table for the test of the same name. Qt Test pairs the two
    // by name, so they have to be renamed together.
    void lineIsPureColorAndOnePixelWide_data();
    void lineIsPureColorAndOnePixelWide();
    void wideLineIsTheSquareAboutEachPixelOfTheNarrowOne_data();
    void wideLineIsTheSquareAboutEachPixelOfTheNarrowOne();
    void laterIdenticalSegmentCoversTheEarlier_data();
    void laterIdenticalSegmentCoversTheEarlier();
    void alternatingIdenticalPolygonsShowOnlyTheLater();
    void lineFollowsWhatPlacesItsPoints_data();
    void lineFollowsWhatPlacesItsPoints();
    void clearFillsTheWholeImage();
    void textHangsDownRightOfThePosition();
    void textIsNotScaled();
    void labelHaloBordersEachGlyphPixel_data();
    void labelHaloBordersEachGlyphPixel();
    void textHaloIsAsDeepAsALineIsWide_data();
    void textHaloIsAsDeepAsALineIsWide();
    void resizeKeepsTheDrawingAndFillsNewPartsWithTheBackground();
    void emptyAreaIgnoresDrawing();
    void hugeCoordinatesStillDrawTheVisiblePart();
    void markingStopsAtTheLargestNumber();
    void cursorIsACrosshair();
    void widgetShowsTheImageInsideItsFrame();

private:
    void useUnitScale();
    qreal ratio() const { return m_area->devicePixelRatioF(); }
    // A point given in logical pixels of the inner area, as a device pixel of the image.
    QPoint device(qreal x, qreal y) const {
        // Rounds down to the pixel that contains the point. At a ratio of 1.5, the logical point
        // 50,25 becomes 75,37.5 and so device pixel 75,37.
        return QPoint(int(std::floor(x * ratio())), int(std::floor(y * ratio())));
    }

    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child widget, so this is only a borrowed pointer and is valid
    // between init and cleanup.
    PlotArea* m_area = nullptr;
};

void PlotAreaTest::init() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(420, 320);
    m_area = new PlotArea(m_window.get());
    // The frame takes 2 pixels on each side, so 204 x 104 leaves the inner 200 x 100 that the
    // tests calculate with. The last check in init stops the test if a different frame width
    // breaks this.
    m_area->setGeometry(10, 10, 204, 104);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_area->contentsRect().size(), QSize(200, 100));
}

void PlotAreaTest::cleanup() {
    // Destroying the window also deletes the area, so the pointer is cleared straight after to
    // keep it from dangling.
    m_window.reset();
    m_area = nullptr;
}

// Gives a white picture on which 200 pixels span 4 units and 100 pixels span 2, hence 50 logical
// pixels per unit both ways. The background colour is set before clear(), which fills the image
// with it.
void PlotAreaTest::useUnitScale() {
    m_area->setBackColor(0xFFFFFF);
    m_area->clear();
    m_area->resetScale();
    m_area->userScale();
    m_area->setScaleHeight(2);
    m_area->setScaleWidth(4);
}

void PlotAreaTest::imageCoversTheInnerAreaAtThePixelRatio() {
    const QImage image = m_area->image();
    QCOMPARE(image.size(), QSize(200, 100) * ratio());
    QCOMPARE(image.devicePixelRatio(), ratio());
    // The area has not been cleared here, so this also fixes white as the background of a new one.
    QCOMPARE(count(image, white), image.width() * image.height());
    // The default units are twips.
    QCOMPARE(m_area->scaleWidth(), 3000.0f);
    // Both extents come to 15 units per logical pixel: 200 x 15 = 3000 and 100 x 15 = 1500.
    QCOMPARE(m_area->scaleHeight(), 1500.0f);
}

void PlotAreaTest::lineIsPureColorAndOnePixelWide_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");

    QTest::newRow("horizontal") << QPointF(0.5, 1) << QPointF(3.5, 1);
    QTest::newRow("vertical") << QPointF(1, 0.2) << QPointF(1, 1.8);
    QTest::newRow("shallow") << QPointF(0.2, 0.2) << QPointF(3.8, 1.8);
    // Spans 0.27 x 50 = 13.5 pixels across but 95 down, so the test follows it row by row instead
    // of column by column.
    QTest::newRow("steep") << QPointF(1.23, 0.05) << QPointF(1.5, 1.95);
    QTest::newRow("falling leftward") << QPointF(3.6, 0.3) << QPointF(0.4, 1.7);
}

void PlotAreaTest::lineIsPureColorAndOnePixelWide() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);

    useUnitScale();
    m_area->line(from.x(), from.y(), to.x(), to.y(), redFarbe);
    const QImage image = m_area->image();

    // White and red together must account for the whole image. A single antialiased pixel in a
    // mixed shade would make the sum fall short.
    QCOMPARE(count(image, white) + count(image, red), image.width() * image.height());

    // Along its longer extent the line has exactly one pixel in every column
    // (or row), and that pixel lies on the mapped line.
    const QPointF a = from * 50 * ratio();
    const QPointF b = to * 50 * ratio();
    const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    const qreal start = steep ? std::min(a.y(), b.y()) : std::min(a.x(), b.x());
    const qreal end = steep ? std::max(a.y(), b.y()) : std::max(a.x(), b.x());
    // Leaves out the pixels around both ends, where rounding decides whether a column is still
    // covered. The horizontal row runs from 25 to 175 at a ratio of 1, so columns 27 to 173 are
    // checked.
    for (int major = int(start) + 2; major < int(end) - 1; ++major) {
        int hits = 0;
        int minor = -1;
        const int extent = steep ? image.width() : image.height();
        for (int i = 0; i < extent; ++i) {
            const QColor pixel = steep ? image.pixelColor(i, major) : image.pixelColor(major, i);
            if (pixel == red) {
                ++hits;
                minor = i;
            }
        }
        QCOMPARE(hits, 1);
        // Interpolates along the longer extent, which also keeps the divisor away from zero for a
        // line of some length. For the shallow row at a ratio of 1, from 10,10 to 190,90, column
        // 100 gives 10 + 90 x 80 / 180 = 50. The tolerance of one pixel allows for rounding a
        // position to a pixel index.
        const qreal exact = steep ? a.x() + (major - a.y()) * (b.x() - a.x()) / (b.y() - a.y())
                                  : a.y() + (major - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
        QVERIFY2(std::abs(minor - exact) <= 1,
                 qPrintable(QString("%1 at %2").arg(minor).arg(exact)));
    }
}

void PlotAreaTest::wideLineIsTheSquareAboutEachPixelOfTheNarrowOne_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<int>("width");

    // In the pixels of a 40 x 30 image.
    QTest::newRow("horizontal") << QPointF(3.5, 10.2) << QPointF(30.5, 10.2) << 3;
    QTest::newRow("vertical, even width") << QPointF(12.1, 25.7) << QPointF(12.1, 4.3) << 4;
    QTest::newRow("shallow rising") << QPointF(2.3, 20.8) << QPointF(37.9, 9.1) << 3;
    QTest::newRow("steep falling") << QPointF(20.6, 1.2) << QPointF(14.2, 28.4) << 5;
    QTest::newRow("diagonal") << QPointF(5.5, 5.5) << QPointF(25.5, 25.5) << 2;
    QTest::newRow("leftward up") << QPointF(35.2, 27.7) << QPointF(8.9, 3.3) << 3;
    // Both ends lie in the same unit square, the one from 17,13 to 18,14, so the line has hardly
    // any extent to derive a direction from.
    QTest::newRow("single pixel") << QPointF(17.4, 13.6) << QPointF(17.6, 13.9) << 5;
    // Here and in the next rows the squares stick out over the image's edge, so clipping must cut
    // the wide line without shifting or narrowing the rest.
    QTest::newRow("along the top edge") << QPointF(0.5, 0.5) << QPointF(39.5, 1.5) << 5;
    QTest::newRow("corner to corner") << QPointF(0.2, 0.2) << QPointF(39.8, 29.8) << 6;
    QTest::newRow("down the right edge") << QPointF(39.3, 0.4) << QPointF(37.8, 29.6) << 7;
}

// The rule wide curves and halos rest on: a line `width` pixels wide is the
// union of the squares of that size about the pixels of the one-pixel line,
// an even width reaching one further right and down.
void PlotAreaTest::wideLineIsTheSquareAboutEachPixelOfTheNarrowOne() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(int, width);

    QImage narrow(40, 30, QImage::Format_RGB32);
    narrow.fill(white);
    QImage expected = narrow;
    QImage wide = narrow;
    drawPixelLine(narrow, from, to, red.rgb(), 1);
    // Splits the width around the centre pixel. Width 5 gives 2 before and 2 after, while width 4
    // gives 1 before and 2 after, which puts the extra pixel of an even width right and below.
    const int before = (width - 1) / 2;
    const int after = width - 1 - before;
    for (int y = 0; y < narrow.height(); ++y) {
        for (int x = 0; x < narrow.width(); ++x) {
            if (narrow.pixelColor(x, y) != red) {
                continue;
            }
            // The bounds 29 and 39 are the last row and column of the 40 x 30 image and must
            // change along with its size.
            for (int row = std::max(0, y - before); row <= std::min(29, y + after); ++row) {
                for (int column = std::max(0, x - before); column <= std::min(39, x + after);
                     ++column) {
                    expected.setPixelColor(column, row, red);
                }
            }
        }
    }
    drawPixelLine(wide, from, to, red.rgb(), width);
    QCOMPARE(wide, expected);
}

void PlotAreaTest::laterIdenticalSegmentCoversTheEarlier_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("handOutBetween");

    QTest::newRow("fractional") << QPointF(0.37, 0.81) << QPointF(3.1, 1.77) << false;
    QTest::newRow("steep") << QPointF(1.231, 0.05) << QPointF(1.5, 1.953) << false;
    // Only about 0.026 x 50 = 1.3 pixels across and 0.8 down, so a small difference in rounding
    // between the two calls would already show.
    QTest::newRow("short") << QPointF(2.011, 1.013) << QPointF(2.037, 1.029) << false;
    QTest::newRow("single point") << QPointF(2.5, 0.5) << QPointF(2.5, 0.5) << false;
    // Runs from 15 pixels left of the area to 35 pixels beyond its right edge, so both calls also
    // have to clip alike.
    QTest::newRow("partly outside") << QPointF(-0.3, 1.2) << QPointF(4.7, 0.1) << false;
    QTest::newRow("image handed out between") << QPointF(0.37, 0.81) << QPointF(3.1, 1.77) << true;
}

void PlotAreaTest::laterIdenticalSegmentCoversTheEarlier() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, handOutBetween);

    useUnitScale();
    m_area->line(from.x(), from.y(), to.x(), to.y(), blueFarbe);
    if (handOutBetween) {
        // Reading the image between the two calls must not change where the second line falls. The
        // check also proves that the blue line was really drawn.
        QVERIFY(count(m_area->image(), blue) > 0);
    }
    m_area->line(from.x(), from.y(), to.x(), to.y(), redFarbe);
    const QImage image = m_area->image();
    QCOMPARE(count(image, blue), 0);
    // Without this, a line that drew nothing at all would pass the check for missing blue.
    QVERIFY(count(image, red) > 0);
}

// Like a redraw of f(z) = z on the unit circle: every image segment is the
// circle segment drawn just before it.
void PlotAreaTest::alternatingIdenticalPolygonsShowOnlyTheLater() {
    m_area->setBackColor(0xFFFFFF);
    m_area->clear();
    m_area->resetScale();
    m_area->userScale();
    m_area->setScaleHeight(2);
    // Unlike useUnitScale, the width is 2 units, so a unit spans 100 pixels across and 50 down,
    // and the unit circle fills the area as an ellipse.
    m_area->setScaleWidth(2);
    const double twoPi = std::numbers::pi + std::numbers::pi;
    // Moves the circle's centre to 1,1 and turns the y axis upward, so both coordinates run from 0
    // to 2. Step 0 lies at 2,1 on the right edge and step 250 at 1,0 on the top edge.
    const auto x = [&](int i) { return std::cos(twoPi * i / 1000) + 0 - -1.0; };
    const auto y = [&](int i) { return 1.0 - std::sin(twoPi * i / 1000) - 0; };
    for (int i = 1; i <= 1000; ++i) {
        m_area->line(x(i - 1), y(i - 1), x(i), y(i), blueFarbe);
        // The next blue segment starts where this one ends and paints over that shared pixel, so
        // the red segment after it has to cover it again.
        m_area->line(x(i - 1), y(i - 1), x(i), y(i), redFarbe);
    }
    const QImage image = m_area->image();
    QCOMPARE(count(image, blue), 0);
    // At a ratio of 1 the outline crosses some 200 columns twice, about 400 pixels, and its steep
    // ends add more, so a curve with large gaps fails.
    QVERIFY(count(image, red) > 400);
}

void PlotAreaTest::lineFollowsWhatPlacesItsPoints_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<int>("percent");

    // The discarded frame has a width of 8 units, 25 pixels each, so the first segment ends at x =
    // 1.5 x 25 = 37.5. With the old scale back in force, the second must start at 1.5 x 50 = 75.
    QTest::newRow("frame discarded with its scale") << "discard" << 50.0 << 100;
    QTest::newRow("presentation size") << "presentation" << 100.0 << 200;
    // The inner area grows to 400 x 200 pixels while the scale stays 4 by 2, which makes 100
    // pixels per unit.
    QTest::newRow("area resized") << "resize" << 100.0 << 100;
}

// Between two segments of a curve sharing an end, whatever maps a point to
// the image changes; the second segment is placed by the mapping in force,
// not by anything the first one left behind.
void PlotAreaTest::lineFollowsWhatPlacesItsPoints() {
    QFETCH(QString, change);
    QFETCH(double, pixelsPerUnit);
    QFETCH(int, percent);
    // A failing check returns from the function at once, so the guard is what resets the shared
    // percentage on each way out.
    const auto designed = qScopeGuard([] { presentation::setPercent(100); });

    useUnitScale();
    if (change == "discard") {
        m_area->beginFrame();
        m_area->setScaleWidth(8);
    }
    m_area->line(0.5, 0.5, 1.5, 1, blueFarbe);
    if (change == "discard") {
        m_area->discardFrame();
    } else if (change == "presentation") {
        presentation::setPercent(percent);
    } else {
        m_area->setGeometry(10, 10, 404, 204);
    }
    m_area->line(1.5, 1, 3.5, 1.75, redFarbe);

    const QImage image = m_area->image();
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(white);
    const double scale = pixelsPerUnit * ratio();
    drawPixelLine(expected, QPointF(1.5, 1) * scale, QPointF(3.5, 1.75) * scale, red.rgb(),
                  presentation::lineWidth(ratio()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Compares only whether a pixel is red, because remains of the blue first segment may
            // be in the image and are of no interest here.
            if ((image.pixelColor(x, y) == red) != (expected.pixelColor(x, y) == red)) {
                QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }
}

void PlotAreaTest::clearFillsTheWholeImage() {
    useUnitScale();
    // Leaves pixels from corner to corner that clear() then has to replace.
    m_area->line(0, 0, 4, 2, redFarbe);
    m_area->setBackColor(0x336699);
    m_area->clear();
    const QImage image = m_area->image();
    QCOMPARE(count(image, QColor(0x99, 0x66, 0x33)), image.width() * image.height());
}

void PlotAreaTest::textHangsDownRightOfThePosition() {
    useUnitScale();
    // A line of no length in the background colour leaves nothing visible but sets the position
    // for print(). The point 1,0.5 lies at logical pixel 50,25.
    m_area->lineBy(1, 0.5, 0, 0, 0xFFFFFF);
    m_area->print("88");
    const QImage image = m_area->image();

    const QRect text = drawnRect(image, white);
    QVERIFY(!text.isEmpty());
    const QPoint at = device(50, 25);
    QVERIFY2(text.left() >= at.x() && text.top() >= at.y(),
             qPrintable(QString("text at %1,%2").arg(text.left()).arg(text.top())));
    const QFontMetrics metrics(m_area->font());
    // The ink has to begin within the first digit's cell, and below it has to begin and end within
    // one line's height, so text that is centred or placed on its baseline fails.
    QVERIFY(text.left() < device(50 + metrics.horizontalAdvance('8'), 0).x());
    QVERIFY(text.top() < device(0, 25 + metrics.height()).y());
    QVERIFY(text.bottom() < device(0, 25 + metrics.height()).y());

    int dark = 0;
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x) {
            // Looks for pixels darker than mid-grey, since faint ones alone would also have
            // produced a bounding box.
            dark += qGray(image.pixel(x, y)) < 128;
        }
    }
    QVERIFY(dark > 0);
}

void PlotAreaTest::textHaloIsAsDeepAsALineIsWide_data() {
    QTest::addColumn<int>("percent");
    // A designed one-pixel line's width there, in the window's pixels.
    QTest::addColumn<int>("width");
    QTest::newRow("100 %") << 100 << 1;
    QTest::newRow("200 %") << 200 << 2;
    QTest::newRow("300 %") << 300 << 3;
    QTest::newRow("400 %") << 400 << 4;
}

void PlotAreaTest::textHaloIsAsDeepAsALineIsWide() {
    QFETCH(int, percent);
    QFETCH(int, width);
    presentation::setPercent(percent);
    const auto designed = qScopeGuard([] { presentation::setPercent(100); });
    useUnitScale();
    m_area->setBackColor(blueFarbe);
    m_area->clear();
    m_area->lineBy(0.4, 0.4, 0, 0, blueFarbe);
    m_area->setLayer(Canvas::Layer::Halo);
    m_area->print("8W");
    m_area->setLayer(Canvas::Layer::Outlined);
    // No new position is set between the two prints, so the halo print has to leave it in place
    // for the glyphs to land on their halo.
    m_area->print("8W");
    const QImage image = m_area->image();

    QRect text;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == Qt::black) {
                text |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY(!text.isEmpty());
    // The designed hairline's one device pixel at 100 %.
    const int reach = percent == 100 ? 1 : width * int(ratio());
    QCOMPARE(drawnRect(image, blue), text.adjusted(-reach, -reach, reach, reach));
    // Nothing but the label and its halo, and the halo all round each of
    // its pixels, however thin the glyph's stroke there.
    QCOMPARE(count(image, blue) + count(image, Qt::black) + count(image, white),
             image.width() * image.height());
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x) {
            if (image.pixelColor(x, y) != Qt::black) {
                continue;
            }
            // The neighbours are inside the image, because the bounding box check above has shown
            // that the text box grown by at least one pixel fits in it.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    QVERIFY2(image.pixelColor(x + dx, y + dy) != blue,
                             qPrintable(QString("beside %1,%2").arg(x).arg(y)));
                }
            }
        }
    }
}

void PlotAreaTest::textIsNotScaled() {
    useUnitScale();
    m_area->lineBy(1, 0.5, 0, 0, 0xFFFFFF);
    m_area->print(" -0,25 ");
    const QImage coarse = m_area->image();

    m_area->clear();
    m_area->setScaleHeight(20);
    m_area->setScaleWidth(40);
    // Both extents are ten times larger, so a unit spans 5 pixels and 10,5 is again pixel 50,25.
    // With the place unchanged, the images can differ only if the scale affects the text itself.
    m_area->lineBy(10, 5, 0, 0, 0xFFFFFF);
    m_area->print(" -0,25 ");
    QCOMPARE(m_area->image(), coarse);
}

void PlotAreaTest::labelHaloBordersEachGlyphPixel_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("text");

    // In the unit scale, whose plot is 4 x 2.
    QTest::newRow("inside") << QPointF(1, 0.5) << " -0,25 ";
    QTest::newRow("between pixels") << QPointF(1.0137, 0.7191) << " 1,5e-07 ";
    // Starts 0.0913 x 50, or about 4.6, pixels left of the area. The next row starts 10 pixels
    // from the right edge and 9.5 from the bottom, so its text is cut on both sides.
    QTest::newRow("over the left edge") << QPointF(-0.0913, 0.3) << "888";
    QTest::newRow("over the bottom right corner") << QPointF(3.8, 1.81) << " 2,75 ";
    QTest::newRow("narrow glyphs") << QPointF(2.004, 1.1) << " i ";
}

// Over a coloured background the label keeps to whole pixels, and its halo
// covers exactly the pixels bordering them, diagonally too, one device pixel
// deep, the glyphs themselves on top.
void PlotAreaTest::labelHaloBordersEachGlyphPixel() {
    QFETCH(QPointF, at);
    QFETCH(QString, text);

    useUnitScale();
    m_area->setBackColor(0x00FF00);
    m_area->clear();
    // A point in the background's colour puts the position there.
    const auto label = [&](Canvas::Layer layer) {
        m_area->setLayer(Canvas::Layer::Plain);
        m_area->lineBy(at.x(), at.y(), 0, 0, 0x00FF00);
        m_area->setLayer(layer);
        m_area->print(text);
    };
    // Printing the glyphs without a halo first gives a mask of their pixels, from which the
    // expected halo is derived below.
    label(Canvas::Layer::Outlined);
    const QImage glyphs = m_area->image();
    // The corner serves as the background sample, as the highest label starts 0.3 x 50 = 15 pixels
    // down and leaves it free.
    const QRgb background = glyphs.pixel(0, 0);
    const QRgb ink = m_area->palette().color(QPalette::WindowText).rgb();

    m_area->clear();
    label(Canvas::Layer::Halo);
    label(Canvas::Layer::Outlined);
    m_area->setLayer(Canvas::Layer::Plain);
    const QImage shown = m_area->image();

    // The pixels at the image's edge may border glyph pixels beyond it.
    int glyphPixels = 0;
    for (int y = 1; y + 1 < shown.height(); ++y) {
        for (int x = 1; x + 1 < shown.width(); ++x) {
            const QRgb glyph = glyphs.pixel(x, y);
            // Each pixel must be pure ink or pure background. A smoothed edge would make it
            // unclear which pixels the halo has to border.
            QVERIFY(glyph == background || glyph == ink);
            bool borders = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    borders |= (dx != 0 || dy != 0) && glyphs.pixel(x + dx, y + dy) == ink;
                }
            }
            // Ink wins over halo, and halo over background, so a halo pixel of one glyph must not
            // cover its neighbour.
            const QRgb expected = glyph == ink ? ink : borders ? qRgb(255, 255, 255) : background;
            glyphPixels += glyph == ink;
            QVERIFY2(shown.pixel(x, y) == expected, qPrintable(QString("at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(glyphPixels > 0);
}

void PlotAreaTest::resizeKeepsTheDrawingAndFillsNewPartsWithTheBackground() {
    const QColor green(0, 255, 0);
    useUnitScale();
    m_area->setBackColor(0x00FF00);
    m_area->clear();
    m_area->line(0.2, 0.2, 3.8, 1.8, redFarbe);
    // Runs to the right edge at row 25, so if growing the area repeated the edge pixels instead of
    // using the background, red would show in the new part.
    m_area->line(0, 0.5, 4, 0.5, redFarbe);
    const QImage before = m_area->image();

    m_area->setGeometry(10, 10, 304, 204);
    QImage grown = m_area->image();
    QCOMPARE(grown.size(), QSize(300, 200) * ratio());
    QCOMPARE(grown.copy(QRect(QPoint(0, 0), before.size())), before);
    const QRect kept(QPoint(0, 0), before.size());
    for (int y = 0; y < grown.height(); ++y) {
        for (int x = 0; x < grown.width(); ++x) {
            if (!kept.contains(x, y) && grown.pixelColor(x, y) != green) {
                QFAIL(qPrintable(QString("pixel %1,%2 is not the background").arg(x).arg(y)));
            }
        }
    }

    // Shrinks the grown area to 100 x 50 inside, smaller than at the start. The picture must be
    // cropped at the right and bottom, not scaled.
    m_area->setGeometry(10, 10, 104, 54);
    const QImage shrunk = m_area->image();
    QCOMPARE(shrunk, before.copy(QRect(QPoint(0, 0), QSize(100, 50) * ratio())));
}

void PlotAreaTest::emptyAreaIgnoresDrawing() {
    useUnitScale();
    // The frame needs 4 pixels each way, so a size of 3 leaves no inner area and hence a null
    // image.
    m_area->setGeometry(10, 10, 3, 3);
    QVERIFY(m_area->image().isNull());
    m_area->clear();
    m_area->line(0, 0, 4, 2, redFarbe);
    m_area->lineBy(0, 0, 1, 1, redFarbe);
    m_area->print(" 1 ");
    QVERIFY(m_area->image().isNull());
    // Makes the widget paint itself while there is no image to show.
    m_area->grab();

    m_area->setGeometry(10, 10, 24, 14);
    const QImage image = m_area->image();
    QCOMPARE(image.size(), QSize(20, 10) * ratio());
    // The area is 20 x 10 inside again and must come up in the background colour, with none of the
    // calls made meanwhile appearing late.
    QCOMPARE(count(image, white), image.width() * image.height());
}

// A zoomed-in view puts the ends of long segments far outside the area, here
// some 10^12 pixels away.
void PlotAreaTest::hugeCoordinatesStillDrawTheVisiblePart() {
    useUnitScale();
    m_area->line(-2e10, -2e10, 2e10, 2e10, redFarbe);
    const QImage image = m_area->image();
    // Both axes have 50 pixels per unit, so the line follows x = y and passes these three points.
    // One pixel to either side is accepted for rounding.
    for (const int at : {10, 50, 90}) {
        const QPoint onLine = device(at, at);
        QVERIFY2(image.pixelColor(onLine) == red ||
                     image.pixelColor(onLine + QPoint(1, 0)) == red ||
                     image.pixelColor(onLine - QPoint(1, 0)) == red,
                 qPrintable(QString("no line near %1,%1").arg(at)));
    }
}

void PlotAreaTest::markingStopsAtTheLargestNumber() {
    // The lower half of an area whose height spans most of the single range.
    m_area->resetScale();
    m_area->userScale();
    m_area->setScaleHeight(2.5e38);
    m_area->setScaleWidth(4);
    // The top edge lies at 1.25e38 / 2.5e38 x 100 = pixel 50, and the rectangle reaches down to
    // the bottom of the area.
    m_area->setRahmen({1, 1.25e38f, 2, 1.25e38f});
    m_area->setRahmenVisible(true);

    // A fifth as high, the same pixels would read five times the numbers; like
    // the pointer, the rectangle stops at the largest one.
    m_area->setGeometry(10, 10, 204, 24);
    const Rahmen shrunk = m_area->rahmen();
    QCOMPARE(shrunk.left, 1.0f);
    QCOMPARE(shrunk.width, 2.0f);
    // Reading the same pixels over 20 instead of 100 would give 5 x 1.25e38 = 6.25e38, above the
    // float limit of about 3.4e38, so the value has to stop there and not turn into infinity.
    QCOMPARE(shrunk.top, std::numeric_limits<float>::max());
    QCOMPARE(shrunk.height, std::numeric_limits<float>::max());
    // Has to come before the next check, which dereferences the result. A failure here returns
    // first.
    QVERIFY(m_area->marking());
    QVERIFY(std::isfinite(m_area->marking()->top) && std::isfinite(m_area->marking()->height));
}

void PlotAreaTest::cursorIsACrosshair() {
    QCOMPARE(m_area->cursor().shape(), Qt::CrossCursor);
}

void PlotAreaTest::widgetShowsTheImageInsideItsFrame() {
    useUnitScale();
    m_area->setBackColor(redFarbe);
    m_area->clear();
    m_area->line(0.2, 0.2, 3.8, 1.8, blueFarbe);
    m_area->print(" 0 ");

    // Cuts the inner area out of a grab of the whole widget. The grab is in device pixels, so the
    // logical rectangle is multiplied by the ratio.
    const auto inside = [&](const QImage& shot) {
        const QRect contents = m_area->contentsRect();
        return shot.copy(QRect(contents.topLeft() * ratio(), contents.size() * ratio()));
    };
    // Both pictures are brought to the same format, so that the comparison depends on the pixels
    // alone.
    const QImage expected = m_area->image().convertToFormat(QImage::Format_RGB32);
    QImage shot = m_area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(inside(shot), expected);
    // The frame around it is the widget's own, not part of the picture.
    QCOMPARE(count(shot, red), count(expected, red));

    // What was drawn persists when the window is hidden and shown again.
    m_window->hide();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Nothing is drawn again after the window returns, so the picture must come from what the
    // widget has kept.
    shot = m_area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(inside(shot), expected);
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(PlotAreaTest)
#include "tst_plot_area.moc"
