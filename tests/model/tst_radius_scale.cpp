/*
 * Checks a logarithmic scale of radii and the rounding of numbers to a decimal place.
 * RadiusScale::around picks four decades from the extent of a view, or from the radius where the
 * extent is unusable. Positions from 0 to steps then map to radii of three significant digits, and
 * positionOf maps back. stepped moves a radius along a different grid, hundredths of a decade, so
 * its tests take their expected values from powers of ten. Each test builds the scales it needs.
 */
#include "Decimals.h"
#include "RadiusScale.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

class RadiusScaleTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheView_data();
    void followsTheView();
    void readableRadii();
    void positionsAndRadiiAgree();
    void decimalPlaces_data();
    void decimalPlaces();
    void keysStep_data();
    void keysStep();
    void keysStepAlongTheGrid();
};

namespace {

// Ten to the power, to three significant digits, as a C program writes and
// reads it back.
double threeDigits(double exponent) {
    // Ample for three digits, a sign, a point and an exponent. Both calls use the decimal sign of
    // the same C locale, so the text reads back whole.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3g", std::pow(10.0, exponent));
    return std::strtod(buffer, nullptr);
}

} // namespace

void RadiusScaleTest::keysStep_data() {
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<double>("expected");
    // One hundredth of a decade is a factor of 10^0.01, about 1.023, written as 1.02.
    QTest::newRow("an arrow up") << 1.0 << 1 << 1.02;
    QTest::newRow("an arrow down") << 1.0 << -1 << 0.977;
    QTest::newRow("a page up") << 1.0 << 10 << 1.26;
    QTest::newRow("a page down") << 1.0 << -10 << 0.794;
    // Off the grid, to its next radius first.
    QTest::newRow("up from between") << 1.5 << 1 << 1.51;
    QTest::newRow("down from between") << 1.5 << -1 << 1.48;
    // log10(1.5) is about 0.176. The first of the ten steps only reaches the grid at 0.18, the
    // other nine lead to 0.27, and 10^0.27 is 1.86.
    QTest::newRow("a page up from between") << 1.5 << 10 << 1.86;
    QTest::newRow("a page down from between") << 1.5 << -10 << 1.2;
    // A grid radius as three digits write it is on the grid.
    QTest::newRow("up from a written grid radius") << 1.51 << 1 << 1.55;
    // log10(1.51) is 0.17898, not quite 0.18. It must still count as 0.18, or a step down would
    // stop at 1.51 itself instead of reaching 1.48.
    QTest::newRow("down from a written grid radius") << 1.51 << -1 << 1.48;
    QTest::newRow("across a decade") << 9.77 << 1 << 10.0;
    QTest::newRow("down across a decade") << 10.0 << -1 << 9.77;
    // The scale of the unit circle runs from 0,01 to 100.
    QTest::newRow("at the top") << 100.0 << 1 << 100.0;
    QTest::newRow("a page up to the top") << 95.0 << 10 << 100.0;
    QTest::newRow("at the bottom") << 0.01 << -1 << 0.01;
    QTest::newRow("a page down to the bottom") << 0.011 << -10 << 0.01;
    QTest::newRow("beyond the top, up") << 500.0 << 1 << 500.0;
    // A radius outside the scale is not pulled to its end: it stays put when stepped further out
    // and moves by the ordinary grid when stepped back. Here log10(500) is 2.699, so the next grid
    // radius down is 10^2.69, or 490.
    QTest::newRow("beyond the top, down") << 500.0 << -1 << 490.0;
    QTest::newRow("beyond the bottom, up") << 0.001 << 1 << 0.00102;
    QTest::newRow("beyond the bottom, down") << 0.001 << -1 << 0.001;
    QTest::newRow("no step") << 1.5 << 0 << 1.5;
}

void RadiusScaleTest::keysStep() {
    QFETCH(double, radius);
    QFETCH(int, hundredths);
    QFETCH(double, expected);
    QCOMPARE(RadiusScale::around(4, 1).stepped(radius, hundredths), expected);
}

void RadiusScaleTest::keysStepAlongTheGrid() {
    const RadiusScale scale = RadiusScale::around(4, 1);
    // Covers each grid radius from 0.01 up to the last below 100, so a step up always has
    // somewhere to go and can be undone by a step down.
    for (int k = -200; k < 200; ++k) {
        const double radius = threeDigits(k / 100.0);
        QCOMPARE(scale.stepped(radius, 1), threeDigits((k + 1) / 100.0));
        // Ten steps from near the top stop at 100, the index 200, rather than run past it.
        QCOMPARE(scale.stepped(radius, 10), threeDigits(std::min(k + 10, 200) / 100.0));
        QCOMPARE(scale.stepped(scale.stepped(radius, 1), -1), radius);
    }
    // Beyond the number range nothing moves, and nothing breaks.
    const RadiusScale largest = RadiusScale::around(std::numeric_limits<double>::max(), 1);
    // This scale ends at 1e301, so the largest double already lies above it and a step up leaves
    // it alone.
    QCOMPARE(largest.stepped(std::numeric_limits<double>::max(), 1),
             std::numeric_limits<double>::max());
    QVERIFY(largest.stepped(std::numeric_limits<double>::max(), -1) <
            std::numeric_limits<double>::max());
    // The smallest positive double lies below the scale's 0.01, so a step down must return it and
    // not 0.
    QCOMPARE(scale.stepped(std::numeric_limits<double>::denorm_min(), -1),
             std::numeric_limits<double>::denorm_min());
}

void RadiusScaleTest::followsTheView_data() {
    QTest::addColumn<double>("extent");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // The nearest decade of the extent, three below and one above it.
    QTest::newRow("the fitted unit circle") << 4.0 << 1.0 << 0.01 << 100.0;
    // log10(30) is 1.48, which still rounds to 1, so the scale is the same as for an extent of 4.
    QTest::newRow("a view of 30") << 30.0 << 1.0 << 0.01 << 100.0;
    QTest::newRow("a view of 0,3") << 0.3 << 1.0 << 0.0001 << 1.0;
    QTest::newRow("a small view") << 0.0004 << 1.0 << 1e-6 << 0.01;
    QTest::newRow("no view yet: around the circle") << 0.0 << 1.0 << 0.001 << 10.0;
    // An infinite extent gives no decade, so the radius decides: log10(50) is 1.7, rounded to 2,
    // hence 0.1 to 1000.
    QTest::newRow("a view beyond the range") << double(INFINITY) << 50.0 << 0.1 << 1000.0;
    QTest::newRow("neither") << double(NAN) << 0.0 << 0.001 << 10.0;
    // The nearest decade would be 308 and the top 1e309, beyond a double. The expected range
    // belongs to decade 300, which leaves room above it.
    QTest::newRow("the largest view")
        << std::numeric_limits<double>::max() << 1.0 << 1e297 << 1e301;
}

void RadiusScaleTest::followsTheView() {
    QFETCH(double, extent);
    QFETCH(double, radius);
    QFETCH(double, low);
    QFETCH(double, high);
    const RadiusScale scale = RadiusScale::around(extent, radius);
    QCOMPARE(scale.low(), low);
    QCOMPARE(scale.high(), high);
    // Both ends must come out exact in spite of the rounding to three digits.
    QCOMPARE(scale.radiusAt(0), low);
    QCOMPARE(scale.radiusAt(RadiusScale::steps), high);
}

void RadiusScaleTest::readableRadii() {
    const RadiusScale scale = RadiusScale::around(4, 1);
    for (int position = 0; position <= RadiusScale::steps; ++position) {
        const double radius = scale.radiusAt(position);
        // Three significant digits, as the decimal text would show them.
        const QString text = QString::number(radius, 'g', 15);
        // Without the point and the leading zeros only the significant digits remain: 0.0102
        // becomes 102. Radii from 0.01 to 100 are printed without an exponent, which would add
        // characters.
        QString digits = text;
        digits.remove('.').remove(QRegularExpression("^0+"));
        QVERIFY2(digits.size() <= 3, qPrintable(text));
        QVERIFY(radius > 0);
        if (position > 0) {
            // Rounding may not make the radii fall from one position to the next; a strict rise is
            // not demanded.
            QVERIFY(radius >= scale.radiusAt(position - 1));
        }
    }
    // Ten lies three decades above 0.01, so a decade takes 250 positions and one position is a
    // factor of about 1.0093.
    QCOMPARE(scale.radiusAt(750), 10.0);
    QCOMPARE(scale.radiusAt(500), 1.0);
    QCOMPARE(scale.radiusAt(501), 1.01);
}

void RadiusScaleTest::positionsAndRadiiAgree() {
    const RadiusScale scale = RadiusScale::around(7, 2);
    // Rounding costs most just above a power of ten: 0.005 on 1 is about 0.0022 of a decade, or
    // 0.54 of a position, under the 0.6 allowed.
    for (int position = 0; position <= RadiusScale::steps; position += 7) {
        // Rounded to three digits, a radius moves by less than a position.
        QVERIFY(std::abs(scale.positionOf(scale.radiusAt(position)) - position) < 0.6);
    }
    QCOMPARE(scale.positionOf(scale.low()), 0.0);
    QCOMPARE(scale.positionOf(scale.high()), double(RadiusScale::steps));
    // Positions are not clamped: a radius above the scale gets one past the last step.
    QVERIFY(scale.positionOf(scale.high() * 10) > RadiusScale::steps);
}

void RadiusScaleTest::decimalPlaces_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("place");
    QTest::addColumn<double>("expected");
    // The place is an exponent of ten: -2 for hundredths, 0 for ones, 1 for tens.
    QTest::newRow("hundredths") << 1.09026575088501 << -2 << 1.09;
    QTest::newRow("negative") << -0.0349 << -2 << -0.03;
    QTest::newRow("tens") << 1234.5 << 1 << 1230.0;
    // A half goes away from zero, to 3, not to the even neighbour 2.
    QTest::newRow("ones") << 2.5 << 0 << 3.0;
    QTest::newRow("below the place") << 0.004 << -2 << 0.0;
    // No double holds 10^400, so the value has to come back unchanged.
    QTest::newRow("a place beyond the range") << 1.5 << 400 << 1.5;
    QTest::newRow("no number to round") << double(INFINITY) << -2 << double(INFINITY);
}

void RadiusScaleTest::decimalPlaces() {
    QFETCH(double, value);
    QFETCH(int, place);
    QFETCH(double, expected);
    QCOMPARE(toDecimalPlace(value, place), expected);
}

QTEST_APPLESS_MAIN(RadiusScaleTest)
#include "tst_radius_scale.moc"
