/*
 * Checks the radii at which a growing circle about a fixed centre takes in zeros of a polynomial,
 * and the place where a given circle first meets one. Each table row names the zeros; they are
 * multiplied out to coefficients, put in a model and found again by findZeros, so the tests cover
 * the whole path from model to marks. Marks are also checked against countZeros just inside and
 * just outside them. Hand-made zero sets cover failures and discs too wide to come from the
 * tables.
 */
#include "RadiusMarks.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <QTest>

#include <complex>
#include <cstdint>
#include <vector>

using Complex = std::complex<double>;
using Roots = std::vector<Complex>;
// The marks expected: distance and multiplicity, nearest first.
using Expected = std::vector<std::pair<double, int>>;
// Lets table columns and QFETCH carry these types. The macro needs the alias, since it would split
// std::pair<double, int> at the comma.
Q_DECLARE_METATYPE(Roots)
Q_DECLARE_METATYPE(Expected)

namespace {

// f(z) = (z - roots[0]) * (z - roots[1]) * ... as the model holds it.
modKomplex withRoots(const Roots& roots) {
    // Coefficients in ascending order, starting from the constant 1. Each pass multiplies by (z -
    // root): the roots 1 and -1 give {-1, 1}, then {-1, 0, 1}, which is z^2 - 1.
    std::vector<Complex> c{1};
    for (const Complex& root : roots) {
        std::vector<Complex> next(c.size() + 1);
        for (std::size_t k = 0; k < c.size(); ++k) {
            next[k + 1] += c[k];
            next[k] -= root * c[k];
        }
        c = next;
    }
    modKomplex model;
    model.setStartValues();
    model.setDegree(static_cast<std::int16_t>(roots.size()));
    for (std::size_t k = 0; k < c.size(); ++k) {
        model.KoeffRe[k] = c[k].real();
        model.KoeffIm[k] = c[k].imag();
    }
    return model;
}

// Gives the number of zeros inside the circle, or -1 when countZeros can't decide it, so that an
// open count is never mistaken for 0.
int inside(const ZeroSet& zeros, Complex centre, double radius) {
    const ZeroCount count = countZeros(zeros, centre.real(), centre.imag(), radius);
    return count.state == ZeroCount::Counted ? count.inside : -1;
}

} // namespace

class RadiusMarksTest : public QObject {
    Q_OBJECT

private slots:
    void marksWhereTheCountChanges_data();
    void marksWhereTheCountChanges();
    void noMarksWithoutCertainZeros();
    void firstZeroOnTheCircle_data();
    void firstZeroOnTheCircle();
};

void RadiusMarksTest::marksWhereTheCountChanges_data() {
    QTest::addColumn<Roots>("roots");
    QTest::addColumn<Complex>("centre");
    QTest::addColumn<Expected>("expected");
    QTest::newRow("one zero") << Roots{2} << Complex(0) << Expected{{2, 1}};
    QTest::newRow("z^2 - 1: equal distance, one mark")
        << Roots{1, -1} << Complex(0) << Expected{{1, 2}};
    QTest::newRow("z^2 - 1 about 1: at the centre and beyond")
        << Roots{1, -1} << Complex(1) << Expected{{0, 1}, {2, 1}};
    QTest::newRow("fourth roots of unity")
        << Roots{1, {0, 1}, -1, {0, -1}} << Complex(0) << Expected{{1, 4}};
    QTest::newRow("double zero") << Roots{0.5, 0.5} << Complex(0) << Expected{{0.5, 2}};
    QTest::newRow("double zero and a simple one")
        << Roots{0.5, 0.5, {0, 2}} << Complex(0) << Expected{{0.5, 2}, {2, 1}};
    // Seen from 0.5i, the zero 3 + 4.5i lies at sqrt(9 + 16) = 5. The zeros are listed farthest
    // first, so the marks have to be sorted.
    QTest::newRow("off-centre, three distances")
        << Roots{{3, 4.5}, {-1, 0.5}, {0, 0.5}} << Complex(0, 0.5)
        << Expected{{0, 1}, {1, 1}, {5, 1}};
    QTest::newRow("zeros at 1 and 1.001 stay apart")
        << Roots{1, 1.001} << Complex(0) << Expected{{1, 1}, {1.001, 1}};
}

void RadiusMarksTest::marksWhereTheCountChanges() {
    QFETCH(Roots, roots);
    QFETCH(Complex, centre);
    QFETCH(Expected, expected);
    const ZeroSet zeros = findZeros(withRoots(roots));
    QCOMPARE(zeros.state, ZeroSet::Found);
    const std::vector<RadiusMark> marks = radiusMarks(zeros, centre.real(), centre.imag());
    // A failed QCOMPARE leaves the function, so expected[i] stays in range below.
    QCOMPARE(marks.size(), expected.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const RadiusMark& mark = marks[i];
        const QByteArray which = "mark " + QByteArray::number(int(i));
        QCOMPARE(mark.multiplicity, expected[i].second);
        // The inclusion discs are tiny here: each mark is a thin bar.
        QVERIFY2(std::abs(mark.distance - expected[i].first) < 1e-6, which);
        QVERIFY2(mark.low <= mark.distance && mark.distance <= mark.high, which);
        QVERIFY2(mark.high - mark.low < 1e-6, which);
        // Crossing it, the count of zeros inside grows by its multiplicity.
        if (mark.low > 0) {
            const int below = inside(zeros, centre, mark.low * (1 - 1e-9));
            const int above = inside(zeros, centre, mark.high * (1 + 1e-9));
            QVERIFY2(below >= 0 && above >= 0, which);
            QCOMPARE(above - below, mark.multiplicity);
            // On the mark itself the zero's disc meets the circle, so no count is certain.
            QCOMPARE(inside(zeros, centre, mark.distance), -1);
        }
    }
}

void RadiusMarksTest::noMarksWithoutCertainZeros() {
    QVERIFY(radiusMarks({ZeroSet::Failed, {}}, 0, 0).empty());
    QVERIFY(radiusMarks({ZeroSet::ZeroPolynomial, {}}, 0, 0).empty());
    // A disc beyond the number range leaves every count open.
    QVERIFY(radiusMarks({ZeroSet::Found, {{1, 0, 1e-9}, {2, 0, INFINITY}}}, 0, 0).empty());
    // The zero and the centre are finite, but their difference of 2e308 in each part overflows a
    // double.
    QVERIFY(radiusMarks({ZeroSet::Found, {{1e308, 1e308, 0}}}, -1e308, -1e308).empty());
    // An uncertain disc is a wide mark, not a thin one.
    const std::vector<RadiusMark> wide = radiusMarks({ZeroSet::Found, {{2, 0, 0.25}}}, 0, 0);
    QCOMPARE(wide.size(), std::size_t(1));
    QCOMPARE(wide[0].low, 1.75);
    QCOMPARE(wide[0].high, 2.25);
}

void RadiusMarksTest::firstZeroOnTheCircle_data() {
    QTest::addColumn<Roots>("roots");
    QTest::addColumn<Complex>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("expected");
    QTest::newRow("none on the circle") << Roots{1, -1} << Complex(0) << 0.5 << -1.0;
    // The later check accepts nothing above 1e-12 here, so a result wrapped round to just under 1
    // would fail.
    QTest::newRow("at the start of the walk") << Roots{1, -1} << Complex(0) << 1.0 << 0.0;
    QTest::newRow("a quarter round") << Roots{{0, 1}} << Complex(0) << 1.0 << 0.25;
    // The zero at half a turn is listed first, so the answer must go by angle, not by order in the
    // set.
    QTest::newRow("the first of two") << Roots{-1, {0, 1}} << Complex(0) << 1.0 << 0.25;
    QTest::newRow("three quarters round, off 0") << Roots{{1, -1}} << Complex(1, 1) << 2.0 << 0.75;
    QTest::newRow("the other zero inside") << Roots{-2, 0.25} << Complex(0) << 2.0 << 0.5;
}

void RadiusMarksTest::firstZeroOnTheCircle() {
    QFETCH(Roots, roots);
    QFETCH(Complex, centre);
    QFETCH(double, radius);
    QFETCH(double, expected);
    const std::optional<double> t =
        firstZeroOnCircle(findZeros(withRoots(roots)), centre.real(), centre.imag(), radius);
    if (expected < 0) {
        QCOMPARE(t, std::nullopt);
        return;
    }
    // Stops the test before an empty optional is dereferenced.
    QVERIFY(t);
    // Just before the zero, by as much as its tiny disc reaches.
    QVERIFY2(*t <= expected + 1e-12 && expected - *t < 1e-6, QByteArray::number(*t, 'g', 17));
}

QTEST_APPLESS_MAIN(RadiusMarksTest)
#include "tst_radius_marks.moc"
