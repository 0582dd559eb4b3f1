#include "ArithmeticError.h"
#include "CompareBits.h"
#include "EqualScale.h"
#include "Ticks.h"
#include "modKomplex.h"

#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(plane::Window)

namespace {

double aspectOf(const plane::Window& w) {
    return (w.right - w.left) / (w.top - w.bottom);
}

} // namespace

class EqualScaleTest : public QObject {
    Q_OBJECT

private slots:
    void widened_data();
    void widened();
    void windowWithoutAreaStays_data();
    void windowWithoutAreaStays();
    void overflowRaises();
    void shownSteps_data();
    void shownSteps();
    void shownWithoutAreaIsAsked();
};

void EqualScaleTest::widened_data() {
    QTest::addColumn<plane::Window>("window");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("wider");

    // The designed plot area, 569 x 345 pixels, is wider than high.
    QTest::newRow("unit square on the designed plot")
        << plane::Window{-1, 1, -1, 1} << 569.0 << 345.0 << true;
    QTest::newRow("unit square on a tall plot")
        << plane::Window{-1, 1, -1, 1} << 500.0 << 900.0 << false;
    QTest::newRow("wide window on a square plot")
        << plane::Window{-3, 5, 0.5, 1.5} << 400.0 << 400.0 << false;
    QTest::newRow("off centre, far from 0")
        << plane::Window{1e6, 1e6 + 2, -7, -6} << 300.0 << 100.0 << true;
    QTest::newRow("tiny window") << plane::Window{0.1, 0.1 + 1e-9, 0.2, 0.2 + 3e-9} << 1.0 << 1.0
                                 << true;
    QTest::newRow("huge window") << plane::Window{-1e300, 1e300, -1e299, 1e299} << 600.0 << 300.0
                                 << false;
    QTest::newRow("printable area in device pixels")
        << plane::Window{-2.5, 2.5, -1.25, 1.25} << 9583.0 << 13699.0 << false;
}

void EqualScaleTest::widened() {
    QFETCH(plane::Window, window);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, wider);

    const plane::Window w = equalScale::widened(window, width, height);
    // The proportions of the target, to the rounding of the edges.
    QVERIFY2(std::abs(aspectOf(w) / (width / height) - 1) < 1e-6,
             qPrintable(QString::number(aspectOf(w), 'g', 17)));
    // Only the short side grows, symmetrically about its centre, and never
    // cuts off what was asked for.
    QVERIFY(w.left <= window.left && w.right >= window.right);
    QVERIFY(w.bottom <= window.bottom && w.top >= window.top);
    if (wider) {
        COMPARE_BITS(w.bottom, window.bottom);
        COMPARE_BITS(w.top, window.top);
        QVERIFY(std::abs((w.left + w.right) - (window.left + window.right)) <=
                1e-12 * (std::abs(window.left) + std::abs(window.right) + 1e-300));
    } else {
        COMPARE_BITS(w.left, window.left);
        COMPARE_BITS(w.right, window.right);
        QVERIFY(std::abs((w.bottom + w.top) - (window.bottom + window.top)) <=
                1e-12 * (std::abs(window.bottom) + std::abs(window.top) + 1e-300));
    }

    // A window that has the proportions already stays as it is.
    const plane::Window again = equalScale::widened(w, width, height);
    QVERIFY(std::abs(aspectOf(again) / aspectOf(w) - 1) < 1e-12);
}

void EqualScaleTest::windowWithoutAreaStays_data() {
    QTest::addColumn<plane::Window>("window");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("edges still at their zeros") << plane::Window{0, 0, 0, 0} << 569.0 << 345.0;
    QTest::newRow("no width") << plane::Window{1, 1, -1, 1} << 569.0 << 345.0;
    QTest::newRow("upside down") << plane::Window{-1, 1, 1, -1} << 569.0 << 345.0;
    QTest::newRow("plot without width") << plane::Window{-1, 1, -1, 1} << 0.0 << 345.0;
    QTest::newRow("plot without height") << plane::Window{-1, 1, -1, 1} << 569.0 << 0.0;
}

void EqualScaleTest::windowWithoutAreaStays() {
    QFETCH(plane::Window, window);
    QFETCH(double, width);
    QFETCH(double, height);
    QVERIFY(equalScale::widened(window, width, height) == window);
}

void EqualScaleTest::overflowRaises() {
    // A very tall window on a wide plot would need a width beyond the
    // number range; the redraw that asks for it fails instead.
    const double largest = std::numeric_limits<double>::max();
    try {
        equalScale::widened({-1, 1, -largest / 2, largest / 2}, 1000, 1);
        QFAIL("no error");
    } catch (const ArithmeticError& error) {
        QCOMPARE(int(error.code()), int(ArithmeticError::Overflow));
    }
}

void EqualScaleTest::shownSteps_data() {
    QTest::addColumn<plane::Window>("window");
    QTest::addColumn<double>("stepRe");
    QTest::addColumn<double>("stepIm");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("keepsRe");
    QTest::addColumn<bool>("keepsIm");

    // Fitted or marked: the grid-step rule for the widened edges.
    QTest::newRow("fitted") << plane::Window{-1, 1, -1, 1} << 0.2 << 0.2 << false << false << false;
    // Typed steps stay while the widened axis keeps them under the cap.
    QTest::newRow("typed coarse steps")
        << plane::Window{-1, 1, -1, 1} << 0.5 << 0.25 << true << true << true;
    // Widened from 0.002 to about 1.2, the imaginary axis would get 2400
    // ticks of 0.0005; the real one keeps its 1000 ticks of 0.002.
    QTest::newRow("typed step too fine once widened")
        << plane::Window{-1, 1, -0.001, 0.001} << 0.002 << 0.0005 << true << true << false;
}

void EqualScaleTest::shownSteps() {
    QFETCH(plane::Window, window);
    QFETCH(double, stepRe);
    QFETCH(double, stepIm);
    QFETCH(bool, typed);
    QFETCH(bool, keepsRe);
    QFETCH(bool, keepsIm);

    const plane::View asked{window, stepRe, stepIm};
    const plane::View shown = equalScale::shown(asked, typed, 569, 345);
    QVERIFY(shown.window == equalScale::widened(window, 569, 345));
    const plane::Window& w = shown.window;
    COMPARE_BITS(shown.stepRe, keepsRe ? stepRe : modKomplex::Raster(w.left, w.right));
    COMPARE_BITS(shown.stepIm, keepsIm ? stepIm : modKomplex::Raster(w.bottom, w.top));
    QVERIFY(ticks::fitsCap(w.left, w.right, shown.stepRe));
    QVERIFY(ticks::fitsCap(w.bottom, w.top, shown.stepIm));
}

void EqualScaleTest::shownWithoutAreaIsAsked() {
    // Drawn as an empty area; the grid-step rule has nothing to measure.
    const plane::View asked{{0, 0, 0, 0}, 0, 0};
    QVERIFY(equalScale::shown(asked, false, 569, 345) == asked);
}

QTEST_APPLESS_MAIN(EqualScaleTest)
#include "tst_equal_scale.moc"
