/*
 * Checks the colours of phase portraits against arguments and moduli worked out separately. A
 * value goes through phase::shade, which turns its argument into a hue and its modulus into a
 * brightness; a point first goes through phase::evaluate, with a phase::Polynomial made from a
 * modKomplex. Small helpers wrap both steps, so a test gets from a point to a Shade in one call.
 * The data slots supply values, coefficient lists and point sets. The last test follows the hue
 * round a circle and compares its turns with windingNumber. No state passes from one test to the
 * next.
 */
#include "PhasePortrait.h"
#include "PolynomialOracle.h"
#include "Winding.h"
#include "modKomplex.h"

#include <QTest>

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

using Points = Coefficients;

namespace {

using namespace polynomialOracle;

// One value's shade; neutral ones have no brightness.
struct Shade {
    // The argument as a fraction of a full turn, in [0, 1) for a coloured value: 2i has 0.25, -i
    // has 0.75.
    double hue;
    // 1 where the modulus is a power of two, falling towards 0.75 just below the next one, and 0
    // for neutral.
    double value;
    bool neutral;
};
// Both results start at -1, which is neither a hue nor a brightness. If shade left them unwritten,
// neutral would be false and the range check on the hue would fail, so the omission could not pass
// as a colour.
Shade shadeOf(double re, double im) {
    double hue = -1;
    double value = -1;
    phase::shade(&re, &im, 1, &hue, &value);
    return {hue, value, value == 0};
}

// evaluate works on a row: many real parts sharing one imaginary part. Here the row has length 1,
// hence the pointer to x beside the plain z.imag().
Shade shadeAt(const phase::Polynomial& f, Complex z) {
    const double x = z.real();
    double re = 0;
    double im = 0;
    phase::evaluate(f, &x, z.imag(), 1, &re, &im);
    return shadeOf(re, im);
}

// The angles start at 0.1 radians, so the first point is not on the positive real axis.
Points ring(double radius, int count) {
    Points points;
    for (int k = 0; k < count; ++k) {
        points.push_back(std::polar(radius, 0.1 + 2 * std::numbers::pi * k / count));
    }
    return points;
}

// Gives steps * steps points, each at the same uneven place in its cell, so the borders are never
// reached. For grid(-2, 2, -1, 1, 15) the first point is about -1.901 - 0.919i.
Points grid(double left, double right, double bottom, double top, int steps) {
    Points points;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            points.emplace_back(left + (right - left) * (i + 0.37) / steps,
                                bottom + (top - bottom) * (j + 0.61) / steps);
        }
    }
    return points;
}

} // namespace

class PhasePortraitTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once for each row and reads the columns with QFETCH.
    void hueOfValue_data();
    void hueOfValue();
    void brightnessBands_data();
    void brightnessBands();
    void neutral_data();
    void neutral();
    void hueIsThatOfF_data();
    void hueIsThatOfF();
    void rowsOfAnyLength();
    void quotientIsColouredByPOverQ();
    void hueWrapsAsOftenAsTheCurveWinds_data();
    void hueWrapsAsOftenAsTheCurveWinds();
};

void PhasePortraitTest::hueOfValue_data() {
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("im");
    QTest::addColumn<double>("hue");
    QTest::newRow("1: red") << 1.0 << 0.0 << 0.0;
    QTest::newRow("-0 below 1: red") << 1.0 << -0.0 << 0.0;
    // The argument is about -1e-300, and adding a whole turn to that rounds to exactly 1. The hue
    // has to come out as 0 instead, since 1 is outside the range hueOfValue accepts.
    QTest::newRow("just below the positive axis") << 1.0 << -1e-300 << 0.0;
    QTest::newRow("1+i") << 1.0 << 1.0 << 0.125;
    QTest::newRow("e^(i pi/3): yellow") << 0.5 << std::sqrt(3.0) / 2 << 1.0 / 6;
    QTest::newRow("i") << 0.0 << 2.0 << 0.25;
    QTest::newRow("e^(2i pi/3): green") << -0.5 << std::sqrt(3.0) / 2 << 1.0 / 3;
    QTest::newRow("-1: cyan") << -3.0 << 0.0 << 0.5;
    // With a negative zero atan2 gives -pi rather than pi. Both ends of the cut must have the same
    // hue: -0.5 + 1 is 0.5 again.
    QTest::newRow("-1 with -0") << -3.0 << -0.0 << 0.5;
    QTest::newRow("e^(4i pi/3): blue") << -0.5 << -std::sqrt(3.0) / 2 << 2.0 / 3;
    QTest::newRow("-i") << 0.0 << -1e-200 << 0.75;
    QTest::newRow("e^(5i pi/3): magenta") << 0.5 << -std::sqrt(3.0) / 2 << 5.0 / 6;
    // The expected hue is about 0.75 + 1.6e-9. The tolerance of 1e-12 tells this from 0.75, so the
    // small real part may not be dropped.
    QTest::newRow("huge, steep") << 1e300 << -1e308
                                 << std::atan2(-1e308, 1e300) / (2 * std::numbers::pi) + 1;
    QTest::newRow("both at the largest number")
        << std::numeric_limits<double>::max() << std::numeric_limits<double>::max() << 0.125;
    // Squaring these parts would underflow to 0, yet the direction is still 135 degrees, three
    // eighths of a turn.
    QTest::newRow("subnormal") << -5e-324 << 5e-324 << 0.375;
}

void PhasePortraitTest::hueOfValue() {
    QFETCH(double, re);
    QFETCH(double, im);
    QFETCH(double, hue);
    const Shade shade = shadeOf(re, im);
    QVERIFY(!shade.neutral);
    QVERIFY(shade.hue >= 0 && shade.hue < 1);
    QVERIFY2(hueDistance(shade.hue, hue) < 1e-12, qPrintable(QString::number(shade.hue, 'g', 17)));
}

void PhasePortraitTest::brightnessBands_data() {
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("im");
    QTest::addColumn<double>("value");
    QTest::newRow("|w| = 1") << 1.0 << 0.0 << 1.0;
    QTest::newRow("|w| = 2") << 0.0 << -2.0 << 1.0;
    QTest::newRow("|w| = 1/4") << -0.25 << 0.0 << 1.0;
    // The brightness depends on the fraction of log2 |w|. Here log2 is 0.5, half way from 1 down
    // to 0.75, hence 0.875.
    QTest::newRow("|w| = sqrt 2: half the band") << 1.0 << 1.0 << 0.875;
    QTest::newRow("|w| = 5") << 3.0 << 4.0 << brightness(std::log2(5.0L));
    QTest::newRow("|w| = 0.75") << 0.0 << 0.75 << brightness(std::log2(0.75L));
    QTest::newRow("|w| just below 2") << 2 - 1e-9 << 0.0 << 0.75;
    QTest::newRow("|w| = 3e300") << 3e300 << 0.0 << brightness(std::log2(3e300L));
    // Both parts are finite, but the modulus is sqrt 2 times 1.5e308, about 2.1e308, which no
    // double holds. Its logarithm is therefore written as log2(1.5e308) + 0.5, and the value must
    // still be coloured.
    QTest::newRow("|w| beyond the largest number")
        << 1.5e308 << 1.5e308 << brightness(std::log2(1.5e308L) + 0.5L);
    QTest::newRow("|w| subnormal") << 0.0 << 3 * 0x1p-1074 << brightness(std::log2(3.0L) - 1074);
}

void PhasePortraitTest::brightnessBands() {
    QFETCH(double, re);
    QFETCH(double, im);
    QFETCH(double, value);
    const Shade shade = shadeOf(re, im);
    QVERIFY(!shade.neutral);
    QVERIFY2(std::fabs(shade.value - value) < 1e-6, qPrintable(QString::number(shade.value)));
}

void PhasePortraitTest::neutral_data() {
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("im");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("-0") << -0.0 << -0.0;
    QTest::newRow("infinite real part") << inf << 1.0;
    QTest::newRow("infinite imaginary part") << 0.0 << -inf;
    QTest::newRow("NaN") << nan << 1.0;
    QTest::newRow("NaN and infinity") << -inf << nan;
}

// Only the brightness is checked. The hue of a neutral value has no meaning, and nothing is asked
// of it.
void PhasePortraitTest::neutral() {
    QFETCH(double, re);
    QFETCH(double, im);
    const Shade shade = shadeOf(re, im);
    QVERIFY(shade.neutral);
    QCOMPARE(shade.value, 0.0);
}

void PhasePortraitTest::hueIsThatOfF_data() {
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<Points>("points");
    QTest::newRow("z") << Coefficients{0, 1} << grid(-2, 2, -1, 1, 15);
    QTest::newRow("z^3 - 1") << Coefficients{-1, 0, 0, 1} << grid(-1.7, 1.3, -1.2, 1.4, 20);
    QTest::newRow("complex degree 10")
        << randomCoefficients(10, 5) << grid(-1.5, 1.5, -1.5, 1.5, 20);
    QTest::newRow("degree 66 inside")
        << randomCoefficients(66, 7) << grid(-0.9, 0.9, -0.7, 0.8, 20);
    QTest::newRow("degree 66 outside") << randomCoefficients(66, 8) << ring(1.7, 50);
    Coefficients big;
    // Each coefficient has the size 1e5 * sqrt 2. At radius 37450 the leading term alone is about
    // 1.4e5 * 37450^66, near 1e307.
    for (int k = 0; k <= 66; ++k) {
        big.emplace_back(1e5, k % 2 ? -1e5 : 1e5);
    }
    // |f| near 1e307, a twentieth of the largest number, and near 1e309,
    // five times beyond it.
    QTest::newRow("degree 66, 1e5, just below overflow") << big << ring(37450, 60);
    QTest::newRow("degree 66, 1e5, beyond overflow") << big << ring(40160, 60);
    QTest::newRow("degree 66, 1e5, near 0") << big << grid(-0.8, 0.8, -0.8, 0.8, 10);
}

void PhasePortraitTest::hueIsThatOfF() {
    QFETCH(Coefficients, coefficients);
    QFETCH(Points, points);
    const phase::Polynomial f = phase::polynomialOf(mapping(coefficients));
    // Held as long double so that, where that type has the wider range, twice this number and
    // sizes near 1e309 stay finite and can be compared.
    const long double largest = std::numeric_limits<double>::max();
    int coloured = 0;
    for (const Complex& z : points) {
        const Direct d = direct(coefficients, z);
        const long double size = std::abs(d.value);
        const Shade shade = shadeAt(f, z);
        const QString where =
            QString("z = %1 %2i").arg(z.real(), 0, 'g', 17).arg(z.imag(), 0, 'g', 17);
        // Two parts within the range give a modulus of at most sqrt 2 times the largest number.
        // Beyond twice that number at least one part has overflowed, so neutral is the only right
        // answer.
        if (size > 2 * largest) {
            QVERIFY2(shade.neutral, qPrintable(where));
            continue;
        }
        // From half to twice the largest number either outcome might be right. A point there fails
        // the test, as a sign that the radius in the table was badly chosen.
        QVERIFY2(size < largest / 2, qPrintable(where + ": no clear case"));
        QVERIFY2(!shade.neutral, qPrintable(where));
        // Rounding in the sum can turn the argument by about the sum of the
        // terms' sizes over |f| times the precision.
        const double condition = static_cast<double>(d.terms / size);
        QVERIFY2(condition < 1e6, qPrintable(where + ": too near a zero to compare"));
        // std::arg runs from -pi to pi. Adding 1 and taking the remainder brings it into [0, 1):
        // -0.25 becomes 0.75, and 0.25 goes through 1.25 back to 0.25.
        const double expected =
            std::fmod(static_cast<double>(std::arg(d.value)) / (2 * std::numbers::pi) + 1, 1.0);
        // The allowance grows with the cancellation: 2e-10 at a condition of 1000, about 1e-7 at
        // the limit of 1e6.
        QVERIFY2(hueDistance(shade.hue, expected) < 1e-10 + 1e-13 * condition,
                 qPrintable(where + QString(": hue %1, expected %2").arg(shade.hue).arg(expected)));
        ++coloured;
    }
    // Keeps a row from passing without a single hue compared. Only the row beyond overflow may
    // consist of neutral points alone.
    QVERIFY(coloured > 0 || QTest::currentDataTag() == QString("degree 66, 1e5, beyond overflow"));
}

void PhasePortraitTest::quotientIsColouredByPOverQ() {
    // (z - i)/(z + i): a zero at i, a pole at -i.
    modKomplex m;
    m.setDegree(1);
    // Coefficients stand in rising order of power, so index 0 holds -i and index 1 holds 1; the
    // denominator below holds i and 1.
    m.KoeffRe = {0, 1};
    m.KoeffIm = {-1, 0};
    m.NennerRe = {0, 1};
    m.NennerIm = {1, 0};
    const phase::Polynomial f = phase::polynomialOf(m);
    // The uneven offsets keep these points off both i and -i, so w is finite and not 0, and each
    // point must have a colour.
    for (const Complex& z : grid(-2, 2, -2, 2, 9)) {
        const Complex w = (z - Complex(0, 1)) / (z + Complex(0, 1));
        const Shade shade = shadeAt(f, z);
        QVERIFY(!shade.neutral);
        const double expected = std::fmod(std::arg(w) / (2 * std::numbers::pi) + 1, 1.0);
        // The hue's own arithmetic is good to about 1e-10, as for a polynomial.
        QVERIFY2(hueDistance(shade.hue, expected) < 1e-10,
                 qPrintable(QString("z = %1 %2i").arg(z.real()).arg(z.imag())));
    }
    // Round the pole the colours run the other way: the hue falls as the
    // angle about -i grows.
    const auto hueAbout = [&](Complex centre, double angle) {
        return shadeAt(f, centre + 0.01 * std::polar(1.0, angle)).hue;
    };
    // A sixteenth of a turn about the centre changes the hue by roughly 1/16, upwards at the zero
    // and downwards at the pole. That is far below half a turn, so the sign of the step is
    // certain.
    const double turn = std::numbers::pi / 8;
    // The remainder gives the shorter way round the colour circle: from 0.9 to 0.1 it is 0.2, not
    // -0.8.
    const auto step = [](double from, double to) { return std::remainder(to - from, 1.0); };
    QVERIFY(step(hueAbout({0, 1}, 0), hueAbout({0, 1}, turn)) > 0);
    QVERIFY(step(hueAbout({0, -1}, 0), hueAbout({0, -1}, turn)) < 0);
    // At the pole itself the portrait has no colour.
    QVERIFY(shadeAt(f, {0, -1}).neutral);
}

void PhasePortraitTest::rowsOfAnyLength() {
    // However long a row, each point gets what it gets alone.
    const phase::Polynomial f = phase::polynomialOf(mapping(randomCoefficients(12, 3)));
    // The lengths fall on both sides of 32 and just above 256, where work done in blocks would
    // leave no remainder, a single point or nearly a whole block.
    for (std::size_t n : {std::size_t(1), std::size_t(31), std::size_t(32), std::size_t(33),
                          std::size_t(257), std::size_t(1900)}) {
        std::vector<double> x(n), re(n), im(n);
        for (std::size_t i = 0; i < n; ++i) {
            x[i] = -1.2 + 2.4 * (i + 0.5) / n;
        }
        phase::evaluate(f, x.data(), 0.3, n, re.data(), im.data());
        for (std::size_t i = 0; i < n; ++i) {
            double r = 0;
            double s = 0;
            phase::evaluate(f, &x[i], 0.3, 1, &r, &s);
            // For doubles QCOMPARE is a fuzzy comparison, with a relative tolerance of about
            // 1e-12, not equality of bits.
            QCOMPARE(re[i], r);
            QCOMPARE(im[i], s);
        }
    }
    // No coefficient at all is the zero polynomial: neutral everywhere.
    const double x = 0.5;
    // Starting from 1 + i, which has a colour, shows that evaluate really writes zeros for an
    // empty polynomial.
    double re = 1;
    double im = 1;
    phase::evaluate(phase::Polynomial{}, &x, 0, 1, &re, &im);
    QVERIFY(shadeOf(re, im).neutral);
}

// The expected winding is the number of zeros inside the circle, counted with multiplicity, so (z
// - i)^2 gives 2.
void PhasePortraitTest::hueWrapsAsOftenAsTheCurveWinds_data() {
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<Complex>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("winding");
    QTest::newRow("z, unit circle") << Coefficients{0, 1} << Complex(0) << 1.0 << 1;
    QTest::newRow("z, beside 0") << Coefficients{0, 1} << Complex(2, 1) << 1.0 << 0;
    QTest::newRow("z^3 - 1, radius 2") << Coefficients{-1, 0, 0, 1} << Complex(0) << 2.0 << 3;
    QTest::newRow("z^3 - 1, radius 0.5") << Coefficients{-1, 0, 0, 1} << Complex(0) << 0.5 << 0;
    QTest::newRow("z^3 - 1, around 1") << Coefficients{-1, 0, 0, 1} << Complex(1, 0) << 0.5 << 1;
    // The zeros at -0.5 ± 0.866i lie 0.866 from the centre, inside; the one at 1 lies 1.5 away,
    // outside.
    QTest::newRow("z^3 - 1, two zeros")
        << Coefficients{-1, 0, 0, 1} << Complex(-0.5, 0) << 1.0 << 2;
    QTest::newRow("z^2 - 1 around 1") << Coefficients{-1, 0, 1} << Complex(1, 0) << 0.5 << 1;
    QTest::newRow("(z - i)^2") << Coefficients{-1, Complex(0, -2), 1} << Complex(0, 1) << 0.3 << 2;
    QTest::newRow("degree 10, small")
        << randomCoefficients(10, 11) << Complex(0.1, -0.2) << 0.3 << -1;
    QTest::newRow("degree 10, large") << randomCoefficients(10, 11) << Complex(0) << 3.0 << 10;
    // All 66 zeros have the modulus 0.5^(1/66), about 0.99, and so lie just inside the unit
    // circle.
    QTest::newRow("z^66 - 1/2") << [] {
        Coefficients c(67, 0);
        c[0] = -0.5;
        c[66] = 1;
        return c;
    }() << Complex(0) << 1.0 << 66;
    QTest::newRow("degree 66, inside") << randomCoefficients(66, 13) << Complex(0) << 0.5 << -1;
    QTest::newRow("degree 66, outside") << randomCoefficients(66, 13) << Complex(0) << 2.0 << 66;
}

void PhasePortraitTest::hueWrapsAsOftenAsTheCurveWinds() {
    QFETCH(Coefficients, coefficients);
    QFETCH(Complex, centre);
    QFETCH(double, radius);
    QFETCH(int, winding);
    const modKomplex model = mapping(coefficients, centre, radius);

    // The certified count, from the samples the redraw takes.
    constexpr int segments = 1000;
    std::vector<double> cosT(segments + 1), sinT(segments + 1), re(segments + 1), im(segments + 1);
    const double twoPi = modKomplex::Pi() + modKomplex::Pi();
    // Runs to segments inclusive, so the last sample closes the curve. The divisor 1000.0 repeats
    // the value of segments; changing one without the other would no longer give one full turn.
    for (int k = 0; k <= segments; ++k) {
        cosT[k] = std::cos(twoPi * k / 1000.0);
        sinT[k] = std::sin(twoPi * k / 1000.0);
    }
    QCOMPARE(model.Bilder(cosT.data(), sinT.data(), cosT.size(), re.data(), im.data()),
             cosT.size());
    const std::optional<int> certified = windingNumber(model, cosT, sinT, re, im);
    QVERIFY(certified);
    // -1 in the table: whatever the certified count says.
    if (winding >= 0) {
        QCOMPARE(*certified, winding);
    }

    // The hue once round the circle, in steps far smaller than a turn.
    const phase::Polynomial f = phase::polynomialOf(model);
    // Even 66 turns leave only about 0.0003 of a turn for a step on average.
    constexpr int steps = 200000;
    double turns = 0;
    double previous = shadeAt(f, centre + radius).hue;
    for (int k = 1; k <= steps; ++k) {
        const Complex z = centre + std::polar(radius, 2 * std::numbers::pi * k / steps);
        // The last step goes back to the very point the walk began with. Rounding in std::polar
        // would otherwise leave a gap, and the sum would not be a whole number of turns.
        const Shade shade = shadeAt(f, k == steps ? centre + radius : z);
        QVERIFY(!shade.neutral);
        double step = shade.hue - previous;
        // Takes out the jump at red: from 0.99 to 0.01 the difference is -0.98, and removing the
        // rounded -1 leaves 0.02.
        step -= std::round(step);
        // Near half a turn the direction of a step is ambiguous; a quarter keeps well away from
        // that.
        QVERIFY2(std::fabs(step) < 0.25, "a step too long to follow the hue");
        turns += step;
        previous = shade.hue;
    }
    QVERIFY(std::fabs(turns - std::round(turns)) < 1e-9);
    QCOMPARE(static_cast<int>(std::round(turns)), *certified);
}

QTEST_APPLESS_MAIN(PhasePortraitTest)
#include "tst_phase_portrait.moc"
