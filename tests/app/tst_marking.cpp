/*
 * Tests marking a rectangle in the plot with the mouse, and the commands that change the visible
 * window of the complex plane. The first table-driven cases call the free functions for pointer
 * text and zoom arithmetic directly on a model; the others build a main window, send mouse events
 * to its plot or trigger menu actions, then compare model edges, rectangle, tooltip and screen
 * pixels. A press empties the rectangle, moves with the left button stretch it, and the release
 * settles whether the zoom command is enabled. Until a user scale is set, positions read 15 units
 * per pixel. The default locale is shared between tests and is put back after each one.
 */
#include "ArithmeticError.h"
#include "CompareBits.h"
#include "MainWindowFixture.h"
#include "Marking.h"
#include "PointerText.h"
#include "UserErrors.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// Locales are passed explicitly or set as default because expected texts depend on the decimal
// sign: 1.5 here, 1,5 in the German one.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// A copy of the model's window and raster steps, taken before a command so that the state
// afterwards can be compared with it in one QCOMPARE.
struct Edges {
    double left, right, bottom, top, stepRe, stepIm;
    // Compares the doubles exactly, without the tolerance QCOMPARE applies to a plain double.
    bool operator==(const Edges&) const = default;
};

Edges edgesOf(const modKomplex& m) {
    // Initialisation goes by position and the members are all doubles, so swapping two of them
    // would still compile. The order must follow the declaration in Edges.
    return {m.RandLinks, m.RandRechts, m.RandUnten, m.RandOben, m.RasterRe, m.RasterIm};
}

// QCOMPARE finds this by argument-dependent lookup, so it has to stay in the namespace of Edges.
// Qt Test frees the returned string with delete[], which is why it comes from qstrdup. 17
// significant digits are enough to tell any two different doubles apart.
char* toString(const Edges& e) {
    return qstrdup(qPrintable(QString("left %1 right %2 bottom %3 top %4 steps %5, %6")
                                  .arg(e.left, 0, 'g', 17)
                                  .arg(e.right, 0, 'g', 17)
                                  .arg(e.bottom, 0, 'g', 17)
                                  .arg(e.top, 0, 'g', 17)
                                  .arg(e.stepRe, 0, 'g', 17)
                                  .arg(e.stepIm, 0, 'g', 17)));
}

// Compares bit patterns rather than values, so a rounding difference in the last place fails, and
// so would 0 against -0. The bit_cast compiles only while the fields are four bytes wide.
bool sameRahmen(const Rahmen& a, const Rahmen& b) {
    return std::bit_cast<std::uint32_t>(a.left) == std::bit_cast<std::uint32_t>(b.left) &&
           std::bit_cast<std::uint32_t>(a.top) == std::bit_cast<std::uint32_t>(b.top) &&
           std::bit_cast<std::uint32_t>(a.width) == std::bit_cast<std::uint32_t>(b.width) &&
           std::bit_cast<std::uint32_t>(a.height) == std::bit_cast<std::uint32_t>(b.height);
}

// Nine significant digits identify a float uniquely, so a failure that sameRahmen finds in the
// last bit shows in the message too.
QString described(const Rahmen& r) {
    return QString("left %1 top %2 width %3 height %4")
        .arg(r.left, 0, 'g', 9)
        .arg(r.top, 0, 'g', 9)
        .arg(r.width, 0, 'g', 9)
        .arg(r.height, 0, 'g', 9);
}

// Looks the action up anew on each call. Its enabled state tells the tests whether the program
// currently accepts a marking.
QAction* zoom(const MainWindowFixture& w) {
    return w.item("menMarkierung");
}

// Where the picture on screen differs from the drawn image: the outline.
QList<QPoint> outlinePixels(const MainWindowFixture& w) {
    // Cropping to the contents rectangle removes the frame, so pixel (0, 0) here is pixel (0, 0)
    // of the drawn image. Both images are brought to RGB32 so that a mere difference in format
    // does not count as a difference in colour.
    const QImage screen =
        w.plot->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(w.plot->contentsRect());
    const QImage drawn = w.plot->image().convertToFormat(QImage::Format_RGB32);
    QList<QPoint> differing;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) != drawn.pixel(x, y)) {
                differing << QPoint(x, y);
            }
        }
    }
    // The points are ordered row by row and from left to right, so two results can be compared
    // directly as lists.
    return differing;
}

// Twips of the design scale at a pixel of the inner area.
constexpr float twipsAt(int pixels) {
    // Pixel 20 gives 300 and pixel 40 gives 600. Whole numbers of this size are exact in a float,
    // which the bitwise comparison of rectangles relies on.
    return float(pixels * 15);
}

} // namespace

// Qt Test runs each private slot as a test. A slot with the suffix _data fills the table for the
// slot of the same name, which then runs once per row.
class MarkingTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, even when a check failed and returned
    // early, so a German row cannot change the number format of the next test.
    void cleanup() { QLocale::setDefault(english); }

    void pointerText_data();
    void pointerText();
    void enlargeToMarking_data();
    void enlargeToMarking();

    void dragInEitherDirection_data();
    void dragInEitherDirection();
    void clickRemovesMarking();
    void otherButtonsOnlyChangeTooltip();
    void bothButtonsDoNotMoveRectangle();
    void zoomBeforeAnyPolynomial();
    void shortcutZoomsOnlyWhenEnabled();
    void markingWithoutAreaIsNoMarking();
    void tooltipBeforeAnyPolynomial();
    void tooltipFollowsPlotScale_data();
    void tooltipFollowsPlotScale();
    void outlineIsNeverDrawnIntoImage();
    void rectangleStaysPutWhenScaleChanges();
    void redrawsKeepMarking();

    void circleCommands_data();
    void circleCommands();
    void viewWindowCommandSetsExactWindow();
    void arithmeticErrorsWarnOnce();
};

void MarkingTest::pointerText_data() {
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // The real part is left plus x, -2 + 3.5 = 1.5; the imaginary part is top minus y, 2 - 1.75 =
    // 0.25, because y grows downwards.
    QTest::newRow("above the real axis") << -2.0 << 2.0 << 3.5f << 1.75f << "1.5 + 0.25i"
                                         << "1,5 + 0,25i";
    // 2 - 2 gives an imaginary part of exactly zero, which is written with a minus sign. Only a
    // value above zero gets the plus.
    QTest::newRow("on the real axis") << -2.0 << 2.0 << 4.0f << 2.0f << "2 - 0i"
                                      << "2 - 0i";
    QTest::newRow("below the real axis") << -2.0 << 2.0 << 3.5f << 2.25f << "1.5 - 0.25i"
                                         << "1,5 - 0,25i";
    // A negative real part keeps its own sign: -2 + 0.5 = -1.5, and 2 - 3 = -1 becomes \"- 1i\".
    QTest::newRow("left of the imaginary axis") << -2.0 << 2.0 << 0.5f << 3.0f << "-1.5 - 1i"
                                                << "-1,5 - 1i";
    QTest::newRow("origin") << -2.0 << 2.0 << 2.0f << 2.0f << "0 - 0i"
                            << "0 - 0i";
    // The single-precision position is widened, not rounded again.
    QTest::newRow("single precision widened")
        << 0.0 << 0.0 << 0.1f << 0.0f << "0.100000001490116 - 0i"
        << "0,100000001490116 - 0i";
    // With both edges at zero the position is shown unchanged, apart from the flipped sign of y: 0
    // - 75 gives \"- 75i\".
    QTest::newRow("design scale") << 0.0 << 0.0 << 150.0f << 75.0f << "150 - 75i"
                                  << "150 - 75i";
}

void MarkingTest::pointerText() {
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QString, english);
    QFETCH(QString, german);

    modKomplex model;
    model.RandLinks = left;
    model.RandOben = top;
    // The fetched strings hide the locales of the same name, and this member function hides the
    // free one, hence the leading :: on each.
    QLocale::setDefault(::english);
    QCOMPARE(::pointerText(model, x, y), english);
    // The same model is formatted a second time, so the text must follow the default locale at the
    // time of the call.
    QLocale::setDefault(::german);
    QCOMPARE(::pointerText(model, x, y), german);
}

void MarkingTest::enlargeToMarking_data() {
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<double>("newLeft");
    QTest::addColumn<double>("newRight");
    QTest::addColumn<double>("newBottom");
    QTest::addColumn<double>("newTop");

    // From the window -2 to 2 both ways: left = -2 + 1 = -1, right = -1 + 0.5 = -0.5, top = 2 -
    // 0.5 = 1.5, bottom = 1.5 - 1 = 0.5. The rectangle's top is measured downwards from the upper
    // edge.
    QTest::newRow("worked example") << 1.0f << 0.5f << 0.5f << 1.0f << -1.0 << -0.5 << 0.5 << 1.5;
    // Each edge is formed from the widened single and the edge just stored.
    const double left = -2.0 + double(0.1f);
    // Top comes before bottom, since bottom is this rounded value minus the height. Subtracting
    // top and height from 2 in another order could round to a different last bit.
    const double top = 2.0 - double(0.3f);
    QTest::newRow("single precision widened")
        << 0.1f << 0.3f << 0.7f << 0.2f << left << left + double(0.7f) << top - double(0.2f) << top;
}

void MarkingTest::enlargeToMarking() {
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(double, newLeft);
    QFETCH(double, newRight);
    QFETCH(double, newBottom);
    QFETCH(double, newTop);

    modKomplex model;
    model.RandLinks = -2;
    model.RandRechts = 2;
    model.RandUnten = -2;
    model.RandOben = 2;
    ::enlargeToMarking(model, {left, top, width, height});

    COMPARE_BITS(model.RandLinks, newLeft);
    COMPARE_BITS(model.RandRechts, newRight);
    COMPARE_BITS(model.RandUnten, newBottom);
    COMPARE_BITS(model.RandOben, newTop);
    // The steps have to be derived from the new edges. Keeping those of the old window, or
    // computing them before the edges are stored, would fail here.
    COMPARE_BITS(model.RasterRe, modKomplex::Raster(newLeft, newRight));
    COMPARE_BITS(model.RasterIm, modKomplex::Raster(newBottom, newTop));
}

void MarkingTest::dragInEitherDirection_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    // The four rows drag along both diagonals in both directions between the same corners, so they
    // share one expected rectangle with a positive width and height.
    QTest::newRow("down right") << QPoint(20, 10) << QPoint(60, 40);
    QTest::newRow("up left") << QPoint(60, 40) << QPoint(20, 10);
    QTest::newRow("down left") << QPoint(60, 10) << QPoint(20, 40);
    QTest::newRow("up right") << QPoint(20, 40) << QPoint(60, 10);
}

void MarkingTest::dragInEitherDirection() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    MainWindowFixture w;
    QVERIFY(w.show());
    QSignalSpy moves(w.plot, &PlotArea::mouseMove);

    QTest::mousePress(w.plot, Qt::LeftButton, {}, w.inner(from.x(), from.y()));
    QTest::mouseMove(w.plot, w.inner(to.x(), to.y()));
    // State during the drag is kept in locals and checked later: a failing QVERIFY returns at once
    // and would skip the release.
    const bool visibleWhileDragging = w.plot->isRahmenVisible();
    const bool enabledWhileDragging = zoom(w)->isEnabled();
    QTest::mouseRelease(w.plot, Qt::LeftButton, {}, w.inner(to.x(), to.y()));

    // Only the move may emit this signal; press and release at the same places add none.
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves[0][0].toInt(), int(PlotArea::LeftButton));
    QVERIFY(visibleWhileDragging);
    // The rectangle is visible while it is being dragged, but the command becomes available only
    // with the release.
    QVERIFY(!enabledWhileDragging);
    QVERIFY(w.plot->isRahmenVisible());
    QVERIFY(zoom(w)->isEnabled());
    // Left and top are the smaller coordinates whatever the direction: 20 and 10 pixels give 300
    // and 150, and the extent of 40 by 30 pixels gives 600 by 450.
    const Rahmen expected{twipsAt(20), twipsAt(10), twipsAt(40), twipsAt(30)};
    QVERIFY2(sameRahmen(w.plot->rahmen(), expected), qPrintable(described(w.plot->rahmen())));
}

void MarkingTest::clickRemovesMarking() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.drag(w.inner(20, 10), w.inner(60, 40));
    QVERIFY(zoom(w)->isEnabled());

    // A press drops the old rectangle at once and starts an empty one at the pointer, here at
    // 1500, 1500. The command still reflects the old marking until the release finds no area.
    QTest::mousePress(w.plot, Qt::LeftButton, {}, w.inner(100, 100));
    const bool visibleWhilePressed = w.plot->isRahmenVisible();
    const bool enabledWhilePressed = zoom(w)->isEnabled();
    const Rahmen pressed = w.plot->rahmen();
    QTest::mouseRelease(w.plot, Qt::LeftButton, {}, w.inner(100, 100));

    QVERIFY(!visibleWhilePressed);
    QVERIFY(enabledWhilePressed);
    QVERIFY(sameRahmen(pressed, {twipsAt(100), twipsAt(100), 0, 0}));
    QVERIFY(!w.plot->isRahmenVisible());
    QVERIFY(!zoom(w)->isEnabled());
}

void MarkingTest::otherButtonsOnlyChangeTooltip() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QSignalSpy moves(w.plot, &PlotArea::mouseMove);

    // Without a marking the command stays disabled.
    w.drag(w.inner(20, 10), w.inner(60, 40), Qt::RightButton);
    QVERIFY(!w.plot->isRahmenVisible());
    QVERIFY(!zoom(w)->isEnabled());

    w.drag(w.inner(20, 10), w.inner(60, 40));
    const Rahmen marked = w.plot->rahmen();
    // With a marking in place, dragging with another button must leave rectangle and command alone
    // while the tooltip still follows: pixel (5, 7) reads 75 and -105.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        w.drag(w.inner(100, 80), w.inner(5, 7), button);
        QCOMPARE(moves.last()[0].toInt(),
                 int(button == Qt::RightButton ? PlotArea::RightButton : PlotArea::MiddleButton));
        QCOMPARE(w.plot->toolTip(), QString("75 - 105i"));
        QVERIFY(sameRahmen(w.plot->rahmen(), marked));
        QVERIFY(w.plot->isRahmenVisible());
        QVERIFY(zoom(w)->isEnabled());
        // Moves the pointer away so that the tooltip changes. Otherwise the second pass could
        // succeed on the text left by the first.
        w.hover(w.inner(1, 1));
    }
}

void MarkingTest::bothButtonsDoNotMoveRectangle() {
    MainWindowFixture w;
    QVERIFY(w.show());
    QSignalSpy moves(w.plot, &PlotArea::mouseMove);

    QTest::mousePress(w.plot, Qt::LeftButton, {}, w.inner(20, 10));
    QTest::mouseMove(w.plot, w.inner(60, 40));
    // Adding the right button in mid-drag freezes the rectangle at its last size. The move to (90,
    // 70) only reaches the tooltip, which reads 90 * 15 = 1350 and 70 * 15 = 1050.
    QTest::mousePress(w.plot, Qt::RightButton, {}, w.inner(60, 40));
    QTest::mouseMove(w.plot, w.inner(90, 70));
    const Rahmen afterBoth = w.plot->rahmen();
    const QString tooltip = w.plot->toolTip();
    QTest::mouseRelease(w.plot, Qt::RightButton, {}, w.inner(90, 70));
    QTest::mouseRelease(w.plot, Qt::LeftButton, {}, w.inner(90, 70));

    // The signal's first argument is a mask, so with both buttons held the values are combined.
    // Code that tests for equality with the left button sees no match here.
    QCOMPARE(moves.last()[0].toInt(), int(PlotArea::LeftButton | PlotArea::RightButton));
    QVERIFY2(sameRahmen(afterBoth, {twipsAt(20), twipsAt(10), twipsAt(40), twipsAt(30)}),
             qPrintable(described(afterBoth)));
    QCOMPARE(tooltip, QString("1350 - 1050i"));
    QVERIFY(w.plot->isRahmenVisible());
    QVERIFY(zoom(w)->isEnabled());
}

void MarkingTest::zoomBeforeAnyPolynomial() {
    MainWindowFixture w;
    QVERIFY(w.show());
    const QImage before = w.plot->image();
    w.drag(w.inner(20, 10), w.inner(60, 40));
    const Rahmen r = w.plot->rahmen();
    const Edges old = edgesOf(w.model);

    zoom(w)->trigger();

    Edges expected{};
    // The expectation repeats the order of enlargeToMarking: right builds on the new left, bottom
    // on the new top. With both old edges at 0 this gives left 300, right 900, top -150 and bottom
    // -600.
    expected.left = old.left + r.left;
    expected.right = expected.left + r.width;
    expected.top = old.top - r.top;
    expected.bottom = expected.top - r.height;
    expected.stepRe = modKomplex::Raster(expected.left, expected.right);
    expected.stepIm = modKomplex::Raster(expected.bottom, expected.top);
    QCOMPARE(edgesOf(w.model), expected);
    QCOMPARE(expected.left, 300.0);
    QCOMPARE(expected.bottom, -600.0);
    QVERIFY(!w.plot->isRahmenVisible());
    QVERIFY(!zoom(w)->isEnabled());
    // With no polynomial yet, zooming changes the model's window but neither the plot's scale nor
    // its image.
    QVERIFY(!w.plot->isUserScale());
    QCOMPARE(w.plot->image(), before);
}

void MarkingTest::shortcutZoomsOnlyWhenEnabled() {
    MainWindowFixture w;
    QVERIFY(w.show());
    // Keyboard shortcuts work only in the active window, so without this the key presses could be
    // ignored for the wrong reason.
    QVERIFY(w.activate());
    const Edges start = edgesOf(w.model);

    // Nothing is marked yet, so the action is disabled and the shortcut must leave the window
    // untouched.
    QTest::keyClick(&w.window, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(edgesOf(w.model), start);

    w.drag(w.inner(20, 10), w.inner(60, 40));
    QTest::keyClick(&w.window, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(w.model.RandLinks, 300.0);
    QCOMPARE(w.model.RandRechts, 900.0);
    QCOMPARE(w.model.RandOben, -150.0);
    QCOMPARE(w.model.RandUnten, -600.0);
    QVERIFY(!w.plot->isRahmenVisible());
    QVERIFY(!zoom(w)->isEnabled());

    const Edges zoomed = edgesOf(w.model);
    // The zoom used up the marking and disabled the command; a second press must not enlarge again
    // by the same rectangle.
    QTest::keyClick(&w.window, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(edgesOf(w.model), zoomed);
}

void MarkingTest::markingWithoutAreaIsNoMarking() {
    MainWindowFixture w;
    QVERIFY(w.show());
    const Edges start = edgesOf(w.model);

    // A vertical drag has height but no width. A rectangle needs both to count as a marking, since
    // zooming to it would make the left and right edges coincide.
    w.drag(w.inner(20, 10), w.inner(20, 40));
    QVERIFY(!w.plot->isRahmenVisible());
    QVERIFY(!zoom(w)->isEnabled());

    // A press after a marking shrinks the rectangle but leaves the command
    // enabled until the release.
    w.drag(w.inner(20, 10), w.inner(60, 40));
    QVERIFY(zoom(w)->isEnabled());
    QTest::mousePress(w.plot, Qt::LeftButton, {}, w.inner(30, 30));
    // The action is still enabled here although the rectangle is empty, so the command itself has
    // to check for an area and do nothing.
    zoom(w)->trigger();
    const Edges afterPressZoom = edgesOf(w.model);
    // Moving along the same row gives a width of 40 pixels but a height of 0, the other way to
    // have no area.
    QTest::mouseMove(w.plot, w.inner(70, 30));
    zoom(w)->trigger();
    const Edges afterFlatZoom = edgesOf(w.model);
    QTest::mouseRelease(w.plot, Qt::LeftButton, {}, w.inner(70, 30));

    QCOMPARE(afterPressZoom, start);
    QCOMPARE(afterFlatZoom, start);
    QVERIFY(!w.plot->isRahmenVisible());
    QVERIFY(!zoom(w)->isEnabled());
}

void MarkingTest::tooltipBeforeAnyPolynomial() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.hover(w.inner(10, 5));
    QCOMPARE(w.plot->toolTip(), QString("150 - 75i"));
    w.hover(w.inner(10, 0));
    QCOMPARE(w.plot->toolTip(), QString("150 - 0i"));
    // Over the frame the pointer lies above the inner area's origin.
    w.hover(w.inner(3, -2));
    // Two pixels above the origin y is -30, and 0 - (-30) = 30 turns the sign to plus.
    QCOMPARE(w.plot->toolTip(), QString("45 + 30i"));
}

void MarkingTest::tooltipFollowsPlotScale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("centre");
    QTest::addColumn<QString>("corner");
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("im");

    // The circle keeps radius 1, so the top left corner is the centre minus 1 and plus 1: (1, -2)
    // gives 0 and -1. In the German row (0.5, 1.5) gives -0.5 and 2.5.
    QTest::newRow("en") << english << QStringList{"1", "-2"} << "0 - 1i" << 1.0 << -2.0;
    QTest::newRow("de") << german << QStringList{"0,5", "1,5"} << "-0,5 + 2,5i" << 0.5 << 1.5;
}

void MarkingTest::tooltipFollowsPlotScale() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, centre);
    QFETCH(QString, corner);
    QFETCH(double, re);
    QFETCH(double, im);
    QLocale::setDefault(locale);
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 1});
    w.prompts.answers = centre;
    w.item("menZentrum")->trigger();
    QVERIFY(w.plot->isUserScale());

    w.hover(w.inner(0, 0));
    QCOMPARE(w.plot->toolTip(), corner);

    QSignalSpy moves(w.plot, &PlotArea::mouseMove);
    // The spy is created after the first hover, so it holds this one move only.
    w.hover(w.plot->contentsRect().center());
    QCOMPARE(moves.size(), 1);
    const float x = moves[0][2].toFloat();
    const float y = moves[0][3].toFloat();
    // The width of one pixel in plot units. The middle of the area may fall between pixels, so the
    // reading can miss the circle's centre by up to that much.
    const double pixel = w.plot->scaleWidth() / w.plot->contentsRect().width();
    QVERIFY2(std::abs(x + w.model.RandLinks - re) <= pixel, qPrintable(QString::number(x)));
    QVERIFY2(std::abs(w.model.RandOben - y - im) <= pixel, qPrintable(QString::number(y)));
    QCOMPARE(w.plot->toolTip(), ::pointerText(w.model, x, y));
}

void MarkingTest::outlineIsNeverDrawnIntoImage() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 1});
    // Establishes that screen and image agree without a marking, so that later differences can be
    // put down to the outline.
    QVERIFY(outlinePixels(w).isEmpty());
    const QImage drawn = w.plot->image();

    w.drag(w.inner(20, 10), w.inner(60, 40));

    QCOMPARE(w.plot->image(), drawn);
    const QList<QPoint> outline = outlinePixels(w);
    QVERIFY(!outline.isEmpty());
    // The outline lies on the border of the pixels from the press point to
    // the pointer, all four sides of it.
    const QRect border(QPoint(20, 10), QPoint(59, 39));
    // What is left between the two rectangles is a ring one pixel wide. QRect includes both corner
    // points, so the border covers columns 20 to 59 and rows 10 to 39, which is 40 by 30 pixels.
    const QRect inside = border.adjusted(1, 1, -1, -1);
    for (const QPoint& p : outline) {
        QVERIFY2(border.contains(p) && !inside.contains(p),
                 qPrintable(QString("%1, %2").arg(p.x()).arg(p.y())));
    }
    // The loop above only rules out stray pixels. These four points, one on each side, show that
    // no side is missing.
    for (const QPoint& side : {QPoint(40, 10), QPoint(40, 39), QPoint(20, 25), QPoint(59, 25)}) {
        QVERIFY(outline.contains(side));
    }

    zoom(w)->trigger();
    QVERIFY(outlinePixels(w).isEmpty());
}

void MarkingTest::rectangleStaysPutWhenScaleChanges() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 1});
    w.drag(w.inner(100, 80), w.inner(200, 150));
    const QList<QPoint> outline = outlinePixels(w);
    const Rahmen before = w.plot->rahmen();

    w.prompts.answers = {"2"};
    // Raises the radius from 1 to 2 with fitting on, so the window grows from -1..1 to -2..2 while
    // the marking remains.
    w.item("menRadius")->trigger();
    QCOMPARE(w.model.RandRechts, 2.0);

    QCOMPARE(outlinePixels(w), outline);
    QVERIFY(w.plot->isRahmenVisible());
    QVERIFY(zoom(w)->isEnabled());
    // The scale doubled both ways, so the same place reads twice the numbers.
    const Rahmen after = w.plot->rahmen();
    // The readings are floats converted through a new scale, so they may differ in the last
    // digits. qFuzzyCompare is of no use near zero, but these four values lie well away from it.
    QVERIFY2(qFuzzyCompare(after.left, 2 * before.left) &&
                 qFuzzyCompare(after.top, 2 * before.top) &&
                 qFuzzyCompare(after.width, 2 * before.width) &&
                 qFuzzyCompare(after.height, 2 * before.height),
             qPrintable(described(before) + " / " + described(after)));

    zoom(w)->trigger();
    // The zoom must use the rectangle as read in the new scale, measured from the new edges -2 and
    // 2. Values remembered from the time of the drag would be half as large.
    COMPARE_BITS(w.model.RandLinks, -2.0 + after.left);
    COMPARE_BITS(w.model.RandRechts, w.model.RandLinks + after.width);
    COMPARE_BITS(w.model.RandOben, 2.0 - after.top);
    COMPARE_BITS(w.model.RandUnten, w.model.RandOben - after.height);
    QCOMPARE(w.plot->scaleWidth(), float(w.model.RandRechts - w.model.RandLinks));
    QCOMPARE(w.plot->scaleHeight(), float(w.model.RandOben - w.model.RandUnten));
}

void MarkingTest::redrawsKeepMarking() {
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 1});
    QSignalSpy presses(w.plot, &PlotArea::mouseDown);
    QSignalSpy moves(w.plot, &PlotArea::mouseMove);
    w.drag(w.inner(200, 80), w.inner(100, 150));
    QCOMPARE(presses.size(), 1);
    QCOMPARE(moves.size(), 1);
    const float startX = presses[0][2].toFloat();
    const float startY = presses[0][3].toFloat();
    const float x = moves[0][2].toFloat();
    const float y = moves[0][3].toFloat();
    // The drag goes left and down, so left is the pointer's x while top is still the y of the
    // press.
    const Rahmen marked{x, startY, std::abs(x - startX), std::abs(y - startY)};
    // Makes sure the position has a fractional part. Whole numbers might survive a conversion to
    // pixels and back unharmed and prove nothing.
    QVERIFY(marked.left != std::floor(marked.left));
    QVERIFY2(sameRahmen(w.plot->rahmen(), marked), qPrintable(described(w.plot->rahmen())));

    // Redraws in the same window keep the scale, so the rectangle still
    // reads back exactly as it was set.
    w.setFit(false);
    w.prompts.answers = {"0", "0"};
    w.item("menZentrum")->trigger();
    w.prompts.answers = {"0.5"};
    w.item("menRadius")->trigger();
    // The radius is now 0.5, yet with fitting off the right edge stays at 1. This confirms that
    // the redraws really kept the window.
    QCOMPARE(w.model.RandRechts, 1.0);

    QVERIFY(w.plot->isRahmenVisible());
    QVERIFY(zoom(w)->isEnabled());
    QVERIFY2(sameRahmen(w.plot->rahmen(), marked), qPrintable(described(w.plot->rahmen())));
}

void MarkingTest::circleCommands_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QString>("radiusCaption");
    QTest::addColumn<QString>("centreCaption");
    // The edges are listed as left, right, bottom, top, the order in which circleCommands reads
    // them.
    QTest::addColumn<QList<double>>("edges");

    const QString radius1 = "Radius des Urbildkreises: 1";
    const QString centre0 = "Zentrum des Urbidkreises: 0 + 0i";
    const QList<double> unchanged{-1, 1, -1, 1};
    QTest::newRow("radius, fitted")
        << english << "menRadius" << QStringList{"2"} << true << "Radius des Urbildkreises: 2"
        << centre0 << QList<double>{-2, 2, -2, 2};
    QTest::newRow("radius, not fitted") << english << "menRadius" << QStringList{"2"} << false
                                        << "Radius des Urbildkreises: 2" << centre0 << unchanged;
    QTest::newRow("de: radius, fitted")
        << german << "menRadius" << QStringList{"0,5"} << true << "Radius des Urbildkreises: 0,5"
        << centre0 << QList<double>{-0.5, 0.5, -0.5, 0.5};
    // Fitting sets each edge to centre plus or minus radius: 1 - 1 = 0, 1 + 1 = 2, -2 - 1 = -3, -2
    // + 1 = -1. The caption puts a plus before the signed number, unlike the tooltip.
    QTest::newRow("centre, fitted")
        << english << "menZentrum" << QStringList{"1", "-2"} << true << radius1
        << "Zentrum des Urbidkreises: 1 + -2i" << QList<double>{0, 2, -3, -1};
    // Without fitting the caption still takes the new centre, but the window stays as the first
    // drawing left it.
    QTest::newRow("centre, not fitted")
        << english << "menZentrum" << QStringList{"1", "-2"} << false << radius1
        << "Zentrum des Urbidkreises: 1 + -2i" << unchanged;
    QTest::newRow("de: centre, fitted")
        << german << "menZentrum" << QStringList{"-0,5", "1,5"} << true << radius1
        << "Zentrum des Urbidkreises: -0,5 + 1,5i" << QList<double>{-1.5, 0.5, 0.5, 2.5};
}

void MarkingTest::circleCommands() {
    QFETCH(QLocale, locale);
    QFETCH(QString, command);
    QFETCH(QStringList, answers);
    QFETCH(bool, fit);
    QFETCH(QString, radiusCaption);
    QFETCH(QString, centreCaption);
    QFETCH(QList<double>, edges);
    QLocale::setDefault(locale);
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 1});
    // Taken after drawing and before the command, because the unfitted rows expect exactly these
    // raster steps to remain.
    const Edges fitted = edgesOf(w.model);

    w.setFit(fit);
    w.prompts.answers = answers;
    w.item(qPrintable(command))->trigger();

    QVERIFY(w.prompts.warned.empty());
    QCOMPARE(w.caption("lblRadius"), radiusCaption);
    QCOMPARE(w.caption("lblZentrum"), centreCaption);
    const Edges expected{edges[0],
                         edges[1],
                         edges[2],
                         edges[3],
                         fit ? modKomplex::Raster(edges[0], edges[1]) : fitted.stepRe,
                         fit ? modKomplex::Raster(edges[2], edges[3]) : fitted.stepIm};
    QCOMPARE(edgesOf(w.model), expected);
    QCOMPARE(w.plot->scaleWidth(), float(edges[1] - edges[0]));
}

void MarkingTest::viewWindowCommandSetsExactWindow() {
    QLocale::setDefault(german);
    MainWindowFixture w;
    QVERIFY(w.show());
    w.draw({0, 1});
    const QImage fitted = w.plot->image();
    // Guards the check below: had the steps already been 1 and 0.5, it could not show that the
    // command set them.
    QVERIFY(w.model.RasterRe != 1 && w.model.RasterIm != 0.5);

    // Answered in the order left, right, bottom, top, real step, imaginary step, with decimal
    // commas for the German locale.
    w.prompts.answers = {"-3", "5", "-2,5", "3,5", "1", "0,5"};
    w.item("menAusschnitt")->trigger();

    QVERIFY(w.prompts.warned.empty());
    QCOMPARE(edgesOf(w.model), (Edges{-3, 5, -2.5, 3.5, 1, 0.5}));
    // 5 - (-3) = 8 wide and 3.5 - (-2.5) = 6 high: the window is taken as entered, even though it
    // is not square.
    QCOMPARE(w.plot->scaleWidth(), 8.0f);
    QCOMPARE(w.plot->scaleHeight(), 6.0f);
    QVERIFY(w.plot->image() != fitted);
    QCOMPARE(w.caption("lblRadius"), QString("Radius des Urbildkreises: 1"));
    QCOMPARE(w.caption("lblZentrum"), QString("Zentrum des Urbidkreises: 0 + 0i"));
}

void MarkingTest::arithmeticErrorsWarnOnce() {
    MainWindowFixture w;
    QVERIFY(w.show());
    // With degree 4 a radius of 1e100 leads to 1e400, far beyond the largest double of about
    // 1.8e308.
    w.model.setDegree(4);
    w.model.KoeffRe[4] = 1;

    // The failed radius is not kept: caption, circle and view stay as they were.
    w.prompts.answers = {"1e100"};
    w.item("menRadius")->trigger();
    // QCOMPARE needs both sides to have the same type, hence the cast.
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QCOMPARE(w.prompts.warned[0].title, QString("Orbiskop"));
    QCOMPARE(w.prompts.warned[0].text,
             failureMessage(Input::Radius, ArithmeticError(ArithmeticError::Overflow), w.model));
    QVERIFY(w.prompts.warned[0].text.endsWith("(Überlauf)"));
    QCOMPARE(w.caption("lblRadius"), QString("Radius des Urbildkreises: 1"));
    QCOMPARE(w.model.Radius, 1.0);
    QVERIFY(!w.plot->isUserScale());

    // Resizing after the failure must not bring up the same warning again.
    w.window.resize(w.window.size() + QSize(30, 20));
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));

    // A valid radius afterwards must draw normally, so the failure leaves nothing behind that
    // blocks the command. The warning count stays at one.
    w.prompts.answers = {"1"};
    w.item("menRadius")->trigger();
    QCOMPARE(w.prompts.warned.size(), std::size_t(1));
    QVERIFY(w.plot->isUserScale());
    QCOMPARE(w.model.Radius, 1.0);
    // The fitted left edge may lie slightly outside -1, by less than 0.001, but must not cut into
    // the picture.
    QVERIFY(w.model.RandLinks <= -1 && w.model.RandLinks > -1.001);
}

// Supplies main with a QApplication. The moc output has to be included after the class, because
// the class is declared in this source file and not in a header.
QTEST_MAIN(MarkingTest)
#include "tst_marking.moc"
