#include "CompareBits.h"
#include "NearestCirclePoint.h"
#include "modKomplex.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

namespace {

modKomplex circle(double radius, double re, double im) {
    modKomplex m;
    m.setStartValues();
    m.Radius = radius;
    m.ZentrumRe = re;
    m.ZentrumIm = im;
    return m;
}

// The least distance to the drawn ellipse by brute force, in pixels.
double bruteDistance(const modKomplex& m, double re, double im, double perRe, double perIm) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 2000000; ++i) {
        const double t = 2 * std::numbers::pi * i / 2000000;
        const double dx = (m.Radius * std::cos(t) + m.ZentrumRe - re) * perRe;
        const double dy = (m.Radius * std::sin(t) + m.ZentrumIm - im) * perIm;
        best = std::min(best, std::hypot(dx, dy));
    }
    return best;
}

} // namespace

class LinkedPointTest : public QObject {
    Q_OBJECT

private slots:
    void nearestOnEqualScale_data();
    void nearestOnEqualScale();
    void nearestOnStretchedEllipse_data();
    void nearestOnStretchedEllipse();
    void nearestBeyondNumberRange();
    void valuesAtPoints();
    void valueOverflowStopsCount();
};

void LinkedPointTest::nearestOnEqualScale_data() {
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("im");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("distance");
    // The unit circle about 1 + i, 100 pixels to a unit on both axes: the
    // nearest point lies on the ray from the centre.
    QTest::newRow("just outside, at 0") << 2.02 << 1.0 << 0.0 << 2.0;
    QTest::newRow("just inside, at 90 degrees") << 1.0 << 1.97 << std::numbers::pi / 2 << 3.0;
    QTest::newRow("on the circle, at 225 degrees")
        << 1 - std::sqrt(0.5) << 1 - std::sqrt(0.5) << 5 * std::numbers::pi / 4 << 0.0;
    QTest::newRow("far outside, at 300 degrees")
        << 1 + 3 * std::cos(5 * std::numbers::pi / 3) << 1 + 3 * std::sin(5 * std::numbers::pi / 3)
        << 5 * std::numbers::pi / 3 << 200.0;
}

void LinkedPointTest::nearestOnEqualScale() {
    QFETCH(double, re);
    QFETCH(double, im);
    QFETCH(double, angle);
    QFETCH(double, distance);
    const modKomplex m = circle(1, 1, 1);
    const std::optional<NearestCirclePoint> nearest = nearestCirclePoint(m, re, im, 100, 100);
    QVERIFY(nearest);
    QVERIFY(nearest->t >= 0 && nearest->t < 2 * std::numbers::pi);
    QVERIFY2(std::abs(nearest->t - angle) < 1e-7, qPrintable(QString::number(nearest->t)));
    QVERIFY2(std::abs(nearest->distance - distance) < 1e-6,
             qPrintable(QString::number(nearest->distance, 'g', 17)));
}

void LinkedPointTest::nearestOnStretchedEllipse_data() {
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("im");
    // The unit circle about 0 drawn 284.5 pixels wide a unit and 172.5 high,
    // as the designed plot shows the fitted unit square: an ellipse, whose
    // nearest point is not the one on the ray from the centre.
    QTest::newRow("near the flat top") << 0.6 << 0.83;
    QTest::newRow("near the steep side") << 0.97 << 0.2;
    QTest::newRow("inside, off the axes") << 0.5 << -0.5;
    QTest::newRow("at the centre") << 0.0 << 0.0;
}

void LinkedPointTest::nearestOnStretchedEllipse() {
    QFETCH(double, re);
    QFETCH(double, im);
    const modKomplex m = circle(1, 0, 0);
    const double perRe = 284.5;
    const double perIm = 172.5;
    const std::optional<NearestCirclePoint> nearest = nearestCirclePoint(m, re, im, perRe, perIm);
    QVERIFY(nearest);
    const double dx = (std::cos(nearest->t) - re) * perRe;
    const double dy = (std::sin(nearest->t) - im) * perIm;
    QVERIFY(std::abs(std::hypot(dx, dy) - nearest->distance) < 1e-9);
    const double brute = bruteDistance(m, re, im, perRe, perIm);
    QVERIFY2(nearest->distance <= brute + 1e-6,
             qPrintable(QString("%1 against %2").arg(nearest->distance).arg(brute)));
}

void LinkedPointTest::nearestBeyondNumberRange() {
    const double largest = std::numeric_limits<double>::max();
    QVERIFY(!nearestCirclePoint(circle(largest, 0, 0), 0, 0, 10, 10));
    QVERIFY(!nearestCirclePoint(circle(1, 0, 0), largest, 0, 10, 10));
    QVERIFY(!nearestCirclePoint(circle(1, 0, 0), std::nan(""), 0, 10, 10));
}

void LinkedPointTest::valuesAtPoints() {
    // f at points of the circle is what the circle's images are, bit for
    // bit, over more than one block of points.
    modKomplex m = circle(1.5, 0.25, -0.5);
    m.setDegree(7);
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> coefficient(-2, 2);
    for (int k = 0; k <= 7; ++k) {
        m.KoeffRe[k] = coefficient(random);
        m.KoeffIm[k] = coefficient(random);
    }
    const std::size_t count = 600;
    std::vector<double> c(count), s(count), x(count), y(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = 2 * std::numbers::pi * double(i) / count;
        c[i] = std::cos(t);
        s[i] = std::sin(t);
        x[i] = m.Radius * c[i] + m.ZentrumRe;
        y[i] = m.Radius * s[i] + m.ZentrumIm;
    }
    std::vector<double> re(count), im(count), u(count), v(count);
    QCOMPARE(m.Bilder(c.data(), s.data(), count, re.data(), im.data()), count);
    QCOMPARE(m.Werte(x.data(), y.data(), count, u.data(), v.data()), count);
    for (std::size_t i = 0; i < count; ++i) {
        COMPARE_BITS(u[i], re[i]);
        COMPARE_BITS(v[i], im[i]);
    }

    // And at a point off the circle: f(z) = 2 - i + z^2 at z = 1.5 - 0.25i.
    modKomplex square = circle(1, 0, 0);
    square.setDegree(2);
    square.KoeffRe = {2, 0, 1};
    square.KoeffIm = {-1, 0, 0};
    const double zRe = 1.5;
    const double zIm = -0.25;
    double fRe, fIm;
    QCOMPARE(square.Werte(&zRe, &zIm, 1, &fRe, &fIm), std::size_t(1));
    COMPARE_BITS(fRe, 2 + 2.1875);
    COMPARE_BITS(fIm, -1 - 0.75);
}

void LinkedPointTest::valueOverflowStopsCount() {
    modKomplex m = circle(1, 0, 0);
    m.setDegree(3);
    m.KoeffRe[3] = 1;
    const double x[] = {1, 1e103, 2};
    const double y[] = {0, 0, 0};
    double re[3], im[3];
    // The first point that leaves the number range ends the count.
    QCOMPARE(m.Werte(x, y, 3, re, im), std::size_t(1));
    const double inf = std::numeric_limits<double>::infinity();
    const double bad[] = {inf};
    QCOMPARE(m.Werte(bad, y, 1, re, im), std::size_t(0));
}

QTEST_APPLESS_MAIN(LinkedPointTest)
#include "tst_linked_point.moc"
