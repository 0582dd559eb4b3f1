#include "Winding.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

using Complex = std::complex<double>;
using Coefficients = std::vector<Complex>;
Q_DECLARE_METATYPE(Coefficients)

namespace {

constexpr int segments = 1000;

modKomplex mapping(const Coefficients& coefficients, double centreRe, double centreIm,
                   double radius) {
    modKomplex model;
    model.setStartValues();
    model.setDegree(static_cast<std::int16_t>(coefficients.size() - 1));
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        model.KoeffRe[k] = coefficients[k].real();
        model.KoeffIm[k] = coefficients[k].imag();
    }
    model.ZentrumRe = centreRe;
    model.ZentrumIm = centreIm;
    model.Radius = radius;
    return model;
}

// The samples as the redraw takes them: f at the angles (2*pi*k)/1000 with
// 2*pi formed as Pi() + Pi().
struct Curve {
    std::vector<double> cosT, sinT, re, im;
    std::size_t finite;
};

Curve sampled(const modKomplex& model) {
    Curve curve{std::vector<double>(segments + 1), std::vector<double>(segments + 1),
                std::vector<double>(segments + 1), std::vector<double>(segments + 1), 0};
    const double twoPi = modKomplex::Pi() + modKomplex::Pi();
    for (int k = 0; k <= segments; ++k) {
        const double t = twoPi * k / 1000.0;
        curve.cosT[k] = std::cos(t);
        curve.sinT[k] = std::sin(t);
    }
    curve.finite = model.Bilder(curve.cosT.data(), curve.sinT.data(), segments + 1, curve.re.data(),
                                curve.im.data());
    return curve;
}

std::optional<int> winding(const modKomplex& model) {
    const Curve curve = sampled(model);
    return windingNumber(model, curve.cosT, curve.sinT, curve.re, curve.im);
}

ZeroCount zerosInside(const modKomplex& model) {
    return countZeros(findZeros(model), model.ZentrumRe, model.ZentrumIm, model.Radius);
}

Coefficients power(int n, Complex factor = 1) {
    Coefficients c(n + 1);
    c[n] = factor;
    return c;
}

// factor * (z - roots[0]) * (z - roots[1]) * ...
Coefficients fromRoots(const std::vector<Complex>& roots, Complex factor = 1) {
    Coefficients c{factor};
    for (const Complex& root : roots) {
        Coefficients next(c.size() + 1);
        for (std::size_t k = 0; k < c.size(); ++k) {
            next[k + 1] += c[k];
            next[k] -= root * c[k];
        }
        c = next;
    }
    return c;
}

Coefficients scaled(Coefficients c, double factor) {
    for (Complex& a : c) {
        a *= factor;
    }
    return c;
}

const char* stateName(ZeroCount::State state) {
    switch (state) {
    case ZeroCount::Counted:
        return "Counted";
    case ZeroCount::OnCircle:
        return "OnCircle";
    case ZeroCount::Uncertain:
        return "Uncertain";
    case ZeroCount::ZeroPolynomial:
        return "ZeroPolynomial";
    }
    return "?";
}

QByteArray describe(std::optional<int> n) {
    return n ? QByteArray::number(*n) : QByteArray("undefined");
}

// -1 in a table: a zero lies on the circle, so neither count may be a number.
constexpr int onCircle = -1;

} // namespace

class ArgumentTest : public QObject {
    Q_OBJECT

private slots:
    // Coefficients near the top of the double range beside small ones made
    // the solver die of a floating-point trap; now the count stays open.
    void extremeRangeStaysUncertain() {
        modKomplex m;
        m.setStartValues();
        m.setDegree(17);
        m.KoeffRe[17] = 0.001;
        m.KoeffIm[16] = -1e308;
        m.KoeffIm[0] = 1;
        const ZeroSet zeros = findZeros(m);
        QCOMPARE(zeros.state, ZeroSet::Failed);
        QCOMPARE(countZeros(zeros, 0, 0, 1).state, ZeroCount::Uncertain);
    }

    void knownCounts_data() {
        QTest::addColumn<Coefficients>("coefficients");
        QTest::addColumn<double>("centreRe");
        QTest::addColumn<double>("centreIm");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("expected");

        for (const int n : {1, 2, 5, 66}) {
            for (const double r : {0.5, 1.0, 2.0}) {
                QTest::addRow("z^%d, |z| = %g", n, r) << power(n) << 0.0 << 0.0 << r << n;
            }
            QTest::addRow("z^%d, around 3", n) << power(n) << 3.0 << 0.0 << 1.0 << 0;
            QTest::addRow("z^%d, around -2+1.5i", n) << power(n) << -2.0 << 1.5 << 1.0 << 0;
            QTest::addRow("z^%d, around 0.3+0.4i", n) << power(n) << 0.3 << 0.4 << 1.0 << n;
            QTest::addRow("z^%d, 0 on the circle", n) << power(n) << 0.0 << 0.5 << 0.5 << onCircle;
        }

        const Coefficients two = fromRoots({0.5, {-1.5, 0.5}});
        QTest::newRow("two zeros, none inside") << two << 3.0 << 0.0 << 1.0 << 0;
        QTest::newRow("two zeros, one inside") << two << 0.0 << 0.0 << 1.0 << 1;
        QTest::newRow("two zeros, both inside") << two << -0.5 << 0.0 << 2.0 << 2;
        QTest::newRow("two zeros, one on the circle") << two << 0.0 << 0.0 << 0.5 << onCircle;
        const Coefficients twice = fromRoots({{0.25, 0.5}, {0.25, 0.5}});
        QTest::newRow("double zero inside") << twice << 0.0 << 0.0 << 1.0 << 2;
        QTest::newRow("double zero outside") << twice << 2.0 << 0.0 << 1.0 << 0;
        QTest::newRow("double zero on the circle")
            << fromRoots({1.0, 1.0}) << 0.0 << 0.0 << 1.0 << onCircle;

        // Between two samples, 1e-4 from the circle: the exact curve makes a
        // loop round 0 (or back) far smaller than the chords of the drawn
        // polygon, which winds round 0 twice less (or twice more).
        const double gap = modKomplex::Pi() / 1000;
        const Complex in = std::polar(1 - 1e-4, gap);
        const Complex out = std::polar(1 + 1e-4, gap);
        QTest::newRow("double zero just inside, between samples")
            << fromRoots({in, in}) << 0.0 << 0.0 << 1.0 << 2;
        QTest::newRow("double zero just outside, between samples")
            << fromRoots({out, out}) << 0.0 << 0.0 << 1.0 << 0;

        QTest::newRow("zero on a sample") << fromRoots({1.0}) << 0.0 << 0.0 << 1.0 << onCircle;
        QTest::newRow("zero on the circle near a sample")
            << fromRoots({-1.0}) << 0.0 << 0.0 << 1.0 << onCircle;
        QTest::newRow("zero on the circle between samples")
            << fromRoots({std::polar(1.0, 0.1234)}) << 0.0 << 0.0 << 1.0 << onCircle;

        Coefficients unity = power(66);
        unity[0] = -1;
        QTest::newRow("z^66 - 1, r = 0.99") << unity << 0.0 << 0.0 << 0.99 << 0;
        QTest::newRow("z^66 - 1, r = 1") << unity << 0.0 << 0.0 << 1.0 << onCircle;
        QTest::newRow("z^66 - 1, r = 1.01") << unity << 0.0 << 0.0 << 1.01 << 66;
        Coefficients turned = unity;
        turned[0] = -std::polar(1.0, 0.001);
        QTest::newRow("z^66 - e^0.001i, r = 1") << turned << 0.0 << 0.0 << 1.0 << onCircle;

        const Coefficients pair = fromRoots({0.5, {0, -0.25}});
        for (const double size : {1e-150, 1e150}) {
            QTest::addRow("%g * two zeros, both inside", size)
                << scaled(pair, size) << 0.0 << 0.0 << 1.0 << 2;
            QTest::addRow("%g * two zeros, one inside", size)
                << scaled(pair, size) << 0.5 << 0.0 << 0.25 << 1;
            QTest::addRow("%g * z^66, r = 0.5", size) << power(66, size) << 0.0 << 0.0 << 0.5 << 66;
            QTest::addRow("%g * z^66, r = 2", size) << power(66, size) << 0.0 << 0.0 << 2.0 << 66;
        }
        QTest::newRow("1e150 z^2 + 1e-150")
            << Coefficients{1e-150, 0, 1e150} << 0.0 << 0.0 << 1.0 << 2;

        Coefficients lowered = fromRoots({0.5, -0.5});
        lowered.resize(5);
        QTest::newRow("leading zeros, both inside") << lowered << 0.0 << 0.0 << 1.0 << 2;
        QTest::newRow("leading zeros, on the circle") << lowered << 0.0 << 0.0 << 0.5 << onCircle;
        const Coefficients atZero = fromRoots({0, 0, 0, 2});
        QTest::newRow("triple zero at 0 inside") << atZero << 0.0 << 0.0 << 1.0 << 3;
        QTest::newRow("triple zero at 0 and 2 inside") << atZero << 0.0 << 0.0 << 3.0 << 4;
        QTest::newRow("constant") << Coefficients{{2, -1}, 0, 0, 0} << 0.5 << 0.0 << 1.0 << 0;
    }

    // The argument principle: the image curve winds round 0 as often as f
    // has zeros inside the circle, and where a zero lies on the circle
    // neither count is a number.
    void knownCounts() {
        QFETCH(Coefficients, coefficients);
        QFETCH(double, centreRe);
        QFETCH(double, centreIm);
        QFETCH(double, radius);
        QFETCH(int, expected);
        const modKomplex model = mapping(coefficients, centreRe, centreIm, radius);
        const std::optional<int> n = winding(model);
        const ZeroCount m = zerosInside(model);
        if (expected == onCircle) {
            QVERIFY2(!n, describe(n));
            QCOMPARE(stateName(m.state), "OnCircle");
        } else {
            QCOMPARE(describe(n), QByteArray::number(expected));
            QCOMPARE(stateName(m.state), "Counted");
            QCOMPARE(m.inside, expected);
        }
    }

    void zeroPolynomial_data() {
        QTest::addColumn<int>("degree");
        QTest::newRow("1") << 1;
        QTest::newRow("66") << 66;
    }

    void zeroPolynomial() {
        QFETCH(int, degree);
        const modKomplex model = mapping(Coefficients(degree + 1), 0, 0, 1);
        QVERIFY(!winding(model));
        const ZeroSet zeros = findZeros(model);
        QCOMPARE(zeros.state, ZeroSet::ZeroPolynomial);
        QVERIFY(zeros.zeros.empty());
        QCOMPARE(stateName(zerosInside(model).state), "ZeroPolynomial");
    }

    void noPolynomialYet() {
        modKomplex model;
        model.setStartValues();
        QCOMPARE(findZeros(model).state, ZeroSet::ZeroPolynomial);
        const std::vector<double> none;
        QVERIFY(!windingNumber(model, none, none, none, none));
    }

    // A leading 0 lowers the degree: no zero at infinity, none made up.
    void zerosWithMultiplicity() {
        Coefficients c = fromRoots({0, 0, {1, 2}, {1, 2}, -3});
        c.resize(9);
        const ZeroSet zeros = findZeros(mapping(c, 0, 0, 1));
        QCOMPARE(zeros.state, ZeroSet::Found);
        QCOMPARE(zeros.zeros.size(), std::size_t(5));
        const std::vector<Complex> exact{0, 0, {1, 2}, {1, 2}, -3};
        for (const Complex& z : exact) {
            int holding = 0;
            for (const Zero& zero : zeros.zeros) {
                holding += std::abs(Complex(zero.re, zero.im) - z) <= zero.radius;
            }
            QVERIFY2(holding >= 1, qPrintable(QString("%1 + %2i").arg(z.real()).arg(z.imag())));
        }
    }

    // MPSolve holds a double zero far more closely than a double can; its
    // discs must still hold the zero once the centres are doubles.
    void discsHoldExactZeros_data() {
        QTest::addColumn<Coefficients>("coefficients");
        QTest::addColumn<Coefficients>("exact");
        QTest::newRow("simple") << fromRoots({0.5, {-1.5, 0.5}}) << Coefficients{0.5, {-1.5, 0.5}};
        QTest::newRow("double") << fromRoots({0.5, 0.5}) << Coefficients{0.5};
        QTest::newRow("triple") << fromRoots({1, 1, 1}) << Coefficients{1};
        QTest::newRow("double, complex")
            << fromRoots({{0.25, 0.5}, {0.25, 0.5}}) << Coefficients{{0.25, 0.5}};
        QTest::newRow("tiny coefficients")
            << scaled(fromRoots({0.5, {0, -0.25}}), 1e-300) << Coefficients{0.5, {0, -0.25}};
        QTest::newRow("huge coefficients")
            << scaled(fromRoots({0.5, {0, -0.25}}), 1e300) << Coefficients{0.5, {0, -0.25}};
        QTest::newRow("zeros far apart")
            << Coefficients{1e140, 0, 1e-140} << Coefficients{{0, 1e140}, {0, -1e140}};
    }

    void discsHoldExactZeros() {
        QFETCH(Coefficients, coefficients);
        QFETCH(Coefficients, exact);
        const ZeroSet zeros = findZeros(mapping(coefficients, 0, 0, 1));
        QCOMPARE(zeros.state, ZeroSet::Found);
        QCOMPARE(zeros.zeros.size(), coefficients.size() - 1);
        for (const Zero& zero : zeros.zeros) {
            QVERIFY(std::isfinite(zero.radius));
            bool holds = false;
            for (const Complex& z : exact) {
                holds |= std::abs(Complex(zero.re, zero.im) - z) <= zero.radius;
            }
            QVERIFY2(holds, qPrintable(QString("%1 + %2i, radius %3")
                                           .arg(zero.re, 0, 'g', 17)
                                           .arg(zero.im, 0, 'g', 17)
                                           .arg(zero.radius)));
        }
    }

    void constantHasNoZeros() {
        const ZeroSet zeros = findZeros(mapping({{0, 3}, 0, 0}, 0, 0, 1));
        QCOMPARE(zeros.state, ZeroSet::Found);
        QVERIFY(zeros.zeros.empty());
    }

    // A disc counts on one side only when rounding cannot have moved it
    // there; one that touches the circle leaves the count open.
    void discAgainstCircle_data() {
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("inside");
        QTest::newRow("well inside") << 0.5 << 0.25 << "Counted" << 1;
        QTest::newRow("well outside") << 2.0 << 0.5 << "Counted" << 0;
        QTest::newRow("touching from inside") << 0.5 << 0.5 << "OnCircle" << 0;
        QTest::newRow("touching from outside") << 1.5 << 0.5 << "OnCircle" << 0;
        QTest::newRow("point on the circle") << 1.0 << 0.0 << "OnCircle" << 0;
        QTest::newRow("point an ulp inside") << std::nextafter(1.0, 0.0) << 0.0 << "OnCircle" << 0;
        QTest::newRow("point an ulp outside") << std::nextafter(1.0, 2.0) << 0.0 << "OnCircle" << 0;
        QTest::newRow("point 1e-12 inside") << 1 - 1e-12 << 0.0 << "Counted" << 1;
        QTest::newRow("infinite disc")
            << 0.0 << std::numeric_limits<double>::infinity() << "Uncertain" << 0;
        QTest::newRow("undefined disc")
            << 0.0 << std::numeric_limits<double>::quiet_NaN() << "Uncertain" << 0;
    }

    void discAgainstCircle() {
        QFETCH(double, re);
        QFETCH(double, radius);
        QFETCH(QString, state);
        QFETCH(int, inside);
        const ZeroSet zeros{ZeroSet::Found, {{re, 0, radius}, {0.25, 0, 0}}};
        const ZeroCount count = countZeros(zeros, 0, 0, 1);
        QCOMPARE(QString(stateName(count.state)), state);
        QCOMPARE(count.inside, state == "Counted" ? inside + 1 : 0);
    }

    void failedSolverCertifiesNothing() {
        const ZeroCount count = countZeros({ZeroSet::Failed, {}}, 0, 0, 1);
        QCOMPARE(stateName(count.state), "Uncertain");
    }

    // For random polynomials and circles that keep clear of their zeros,
    // both counts are numbers and agree: two independent ways to the same
    // integer.
    void randomPolynomialsAgree() {
        std::mt19937_64 random(20240611);
        std::uniform_int_distribution<int> degrees(1, 30);
        std::uniform_real_distribution<double> part(-1, 1);
        std::uniform_real_distribution<double> centre(-1.5, 1.5);
        std::uniform_real_distribution<double> radii(0.2, 2);
        std::uniform_int_distribution<int> magnitude(-40, 40);
        int counted = 0;
        for (int trial = 0; trial < 400; ++trial) {
            const int degree = degrees(random);
            const double size = std::pow(10.0, magnitude(random));
            Coefficients c(degree + 1);
            for (Complex& a : c) {
                a = {part(random) * size, part(random) * size};
            }
            modKomplex model = mapping(c, 0, 0, 1);
            const ZeroSet zeros = findZeros(model);
            QCOMPARE(zeros.state, ZeroSet::Found);
            QCOMPARE(zeros.zeros.size(), std::size_t(degree));
            // A circle that keeps at least 2 % of its radius from every zero.
            bool clear = false;
            for (int attempt = 0; attempt < 100 && !clear; ++attempt) {
                model.ZentrumRe = centre(random);
                model.ZentrumIm = centre(random);
                model.Radius = radii(random);
                clear = true;
                for (const Zero& zero : zeros.zeros) {
                    const double d =
                        std::abs(Complex(zero.re - model.ZentrumRe, zero.im - model.ZentrumIm));
                    clear &= std::abs(d - model.Radius) > 0.02 * model.Radius + zero.radius;
                }
            }
            QVERIFY(clear);
            const ZeroCount m = countZeros(zeros, model.ZentrumRe, model.ZentrumIm, model.Radius);
            const std::optional<int> n = winding(model);
            const QByteArray where = QByteArray("trial ") + QByteArray::number(trial);
            QVERIFY2(m.state == ZeroCount::Counted, where);
            QVERIFY2(n, where);
            QCOMPARE(*n, m.inside);
            counted += m.inside > 0 && m.inside < degree;
        }
        // The circles really cut the sets of zeros, not only all or none.
        QVERIFY(counted > 100);
    }

    // Zeros exactly on random circles (dyadic points of Pythagorean
    // triples, so that coefficients, centre and radius are exact): neither
    // count may be a number.
    void zerosOnTheCircle() {
        const int triples[][3] = {{3, 4, 5}, {5, 12, 13}, {8, 15, 17}, {7, 24, 25}, {20, 21, 29}};
        std::mt19937_64 random(77);
        std::uniform_int_distribution<int> eighths(-8, 8);
        std::uniform_int_distribution<int> pick(0, 4);
        std::uniform_int_distribution<int> signs(0, 7);
        for (int trial = 0; trial < 200; ++trial) {
            const int* triple = triples[pick(random)];
            const double unit = std::ldexp(1.0, -std::ilogb(double(triple[2])) - 1);
            const int sign = signs(random);
            double a = triple[0] * unit * (sign & 1 ? -1 : 1);
            double b = triple[1] * unit * (sign & 2 ? -1 : 1);
            if (sign & 4) {
                std::swap(a, b);
            }
            const Complex c(eighths(random) / 8.0, eighths(random) / 8.0);
            const double r = triple[2] * unit;
            const Complex on = c + Complex(a, b);
            const Complex outer = c + r * Complex(-2, 1);
            const Complex inner = c + r * Complex(0.25, -0.25);
            const modKomplex model =
                mapping(fromRoots({on, outer, inner}, {1, 0.5}), c.real(), c.imag(), r);
            const std::optional<int> n = winding(model);
            const ZeroCount m = zerosInside(model);
            const QByteArray where = QByteArray("trial ") + QByteArray::number(trial);
            QVERIFY2(!n, where + " gave " + describe(n));
            QVERIFY2(m.state == ZeroCount::OnCircle, where + " " + stateName(m.state));
        }
    }

    // Zeros 1e-9 of the radius off random circles may leave a count open,
    // but a number given must be the right one.
    void zerosJustOffTheCircle() {
        std::mt19937_64 random(78);
        std::uniform_real_distribution<double> part(-1, 1);
        std::uniform_real_distribution<double> angle(0, 2 * modKomplex::Pi());
        std::uniform_real_distribution<double> radii(0.2, 2);
        int numbers = 0;
        for (int trial = 0; trial < 200; ++trial) {
            const double r = radii(random);
            const Complex c(part(random), part(random));
            const double offset = trial % 2 ? 1e-9 : -1e-9;
            const Complex near = c + std::polar(r * (1 + offset), angle(random));
            const Complex outer = c + std::polar(3 * r, angle(random));
            const Complex inner = c + std::polar(0.5 * r, angle(random));
            const modKomplex model =
                mapping(fromRoots({near, outer, inner}, {part(random), 1}), c.real(), c.imag(), r);
            const int expected = offset < 0 ? 2 : 1;
            const std::optional<int> n = winding(model);
            const ZeroCount m = zerosInside(model);
            if (n) {
                QCOMPARE(*n, expected);
                ++numbers;
            }
            if (m.state == ZeroCount::Counted) {
                QCOMPARE(m.inside, expected);
            } else {
                QCOMPARE(stateName(m.state), "OnCircle");
            }
        }
        QVERIFY(numbers > 0);
    }

    void samplesThatCannotBeUsed() {
        modKomplex model = mapping({1, 0, 0.5, 0, 2}, 0, 0, 1e100);
        Curve curve = sampled(model);
        QVERIFY(curve.finite < curve.re.size());
        std::fill(curve.re.begin() + curve.finite, curve.re.end(),
                  std::numeric_limits<double>::infinity());
        QVERIFY(!windingNumber(model, curve.cosT, curve.sinT, curve.re, curve.im));

        model = mapping({0.25, 1}, 0, 0, 1);
        curve = sampled(model);
        QCOMPARE(windingNumber(model, curve.cosT, curve.sinT, curve.re, curve.im), 1);
        const std::span<const double> shorter(curve.im.data(), curve.im.size() - 1);
        QVERIFY(!windingNumber(model, curve.cosT, curve.sinT, curve.re, shorter));
        curve.re[500] = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(!windingNumber(model, curve.cosT, curve.sinT, curve.re, curve.im));
    }

    // The refinement is bounded: a curve through 0 at 66 places, none of
    // them a sample, ends quickly as undefined.
    void refinementEnds() {
        Coefficients c = power(66);
        c[0] = -std::polar(1.0, 0.5);
        const modKomplex model = mapping(c, 0, 0, 1);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!winding(model));
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }
};

QTEST_APPLESS_MAIN(ArgumentTest)
#include "tst_argument.moc"
