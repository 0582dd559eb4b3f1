#include "PolynomialOracle.h"
#include "Zeros.h"

#include <QTest>

#include <cmath>
#include <vector>

namespace {

// The parts of f's coefficients, lowest first.
struct Parts {
    std::vector<double> re;
    std::vector<double> im;
};

Parts partsOf(const Coefficients& c) {
    Parts parts;
    for (const Complex& a : c) {
        parts.re.push_back(a.real());
        parts.im.push_back(a.imag());
    }
    return parts;
}

Coefficients times(Coefficients c, double factor) {
    for (Complex& a : c) {
        a *= factor;
    }
    return c;
}

bool holds(const Zero& disc, Complex point) {
    return std::abs(Complex(disc.re, disc.im) - point) <= disc.radius;
}

// Each disc holds a critical point, and a critical point of multiplicity m
// lies in m discs at least.
void checkDiscs(const ZeroSet& found, const Coefficients& critical) {
    QCOMPARE(found.state, ZeroSet::Found);
    QCOMPARE(found.zeros.size(), critical.size());
    for (const Zero& disc : found.zeros) {
        QVERIFY(std::isfinite(disc.radius));
        bool held = false;
        for (const Complex& point : critical) {
            held |= holds(disc, point);
        }
        QVERIFY2(held, qPrintable(QString("%1 + %2i, radius %3")
                                      .arg(disc.re, 0, 'g', 17)
                                      .arg(disc.im, 0, 'g', 17)
                                      .arg(disc.radius)));
    }
    for (const Complex& point : critical) {
        const auto multiplicity = std::count(critical.begin(), critical.end(), point);
        const auto holding = std::count_if(found.zeros.begin(), found.zeros.end(),
                                           [&](const Zero& disc) { return holds(disc, point); });
        QVERIFY2(holding >= multiplicity,
                 qPrintable(QString("%1 + %2i").arg(point.real()).arg(point.imag())));
    }
}

} // namespace

class CriticalPointsTest : public QObject {
    Q_OBJECT

private slots:
    // As the program itself runs the solver: one worker a solve.
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("MPS_JOBS")) {
            qputenv("MPS_JOBS", "1");
        }
    }

    // Each disc holds a critical point, and a critical point of
    // multiplicity m lies in m discs at least: the discs account for every
    // zero of f' and for nothing else.
    void discsHoldExactCriticalPoints_data() {
        QTest::addColumn<Coefficients>("coefficients");
        // Each as often as its multiplicity.
        QTest::addColumn<Coefficients>("critical");
        const Coefficients cubic{0, -3, 0, 1};
        QTest::newRow("z^3 - 3z") << cubic << Coefficients{1, -1};
        QTest::newRow("z^2") << Coefficients{0, 0, 1} << Coefficients{0};
        QTest::newRow("z^3, a double one") << Coefficients{0, 0, 0, 1} << Coefficients{0, 0};
        Coefficients z66(67);
        z66[66] = 1;
        QTest::newRow("z^66, of multiplicity 65") << z66 << Coefficients(65, 0);
        QTest::newRow("(z - 1)^4, a triple one")
            << Coefficients{1, -4, 6, -4, 1} << Coefficients{1, 1, 1};
        QTest::newRow("(z - i)^3, a double one off the axes")
            << Coefficients{{0, 1}, -3, {0, -3}, 1} << Coefficients{{0, 1}, {0, 1}};
        QTest::newRow("z^2 + (2 - 4i) z") << Coefficients{0, {2, -4}, 1} << Coefficients{{-1, 2}};
        QTest::newRow("z^3 - 3z with a leading 0")
            << Coefficients{0, -3, 0, 1, 0} << Coefficients{1, -1};
        QTest::newRow("far: z^3 - 3e20 z")
            << Coefficients{0, -3e20, 0, 1} << Coefficients{1e10, -1e10};
        QTest::newRow("far: z^2 - 2e15 z") << Coefficients{0, -2e15, 1} << Coefficients{1e15};
        QTest::newRow("tiny coefficients") << times(cubic, 1e-300) << Coefficients{1, -1};
        QTest::newRow("huge coefficients") << times(cubic, 1e300) << Coefficients{1, -1};
        // 2 a_2 is beyond the doubles; as a rational it is not.
        QTest::newRow("2^1023 z^2 + 2^1022 z")
            << Coefficients{0, std::ldexp(1.0, 1022), std::ldexp(1.0, 1023)} << Coefficients{-0.25};
        QTest::newRow("2^1023 z^3 - 3 2^1021 z")
            << Coefficients{0, -3 * std::ldexp(1.0, 1021), 0, std::ldexp(1.0, 1023)}
            << Coefficients{0.5, -0.5};
    }

    void discsHoldExactCriticalPoints() {
        QFETCH(Coefficients, coefficients);
        QFETCH(Coefficients, critical);
        const Parts parts = partsOf(coefficients);
        checkDiscs(findCriticalPoints(parts.re, parts.im), critical);
    }

    // For f = p/q the zeros of p'q - pq' that are not poles: a pole of
    // order m is a zero of p'q - pq' of order m - 1 and no critical point.
    void quotientDiscsHoldExactCriticalPoints_data() {
        QTest::addColumn<Coefficients>("p");
        QTest::addColumn<Coefficients>("q");
        QTest::addColumn<Coefficients>("critical");
        QTest::newRow("1/(z^2 - 1)")
            << Coefficients{1} << Coefficients{-1, 0, 1} << Coefficients{0};
        QTest::newRow("z/(z - 1)^2, a double pole")
            << Coefficients{0, 1} << Coefficients{1, -2, 1} << Coefficients{-1};
        QTest::newRow("1/(z - 1)^3, a triple pole and none")
            << Coefficients{1} << Coefficients{-1, 3, -3, 1} << Coefficients{};
        QTest::newRow("z^3/(z - 2)^2")
            << Coefficients{0, 0, 0, 1} << Coefficients{4, -4, 1} << Coefficients{0, 0, 6};
        // f = z + 1: the shared factor z - 1 is no pole, and its square
        // in p'q - pq' no critical point.
        QTest::newRow("(z^2 - 1)/(z - 1), not cancelled")
            << Coefficients{-1, 0, 1} << Coefficients{-1, 1} << Coefficients{};
        QTest::newRow("Moebius (z - i)/(z + i), none")
            << Coefficients{{0, -1}, 1} << Coefficients{{0, 1}, 1} << Coefficients{};
        // p'q - pq' = z((2i - 1)z - 4i).
        QTest::newRow("z^2/((z - 1)(z + 2i))")
            << Coefficients{0, 0, 1} << Coefficients{{0, -2}, {-1, 2}, 1}
            << Coefficients{0, {1.6, -0.8}};
    }

    void quotientDiscsHoldExactCriticalPoints() {
        QFETCH(Coefficients, p);
        QFETCH(Coefficients, q);
        QFETCH(Coefficients, critical);
        const Parts num = partsOf(p);
        const Parts den = partsOf(q);
        checkDiscs(findCriticalPoints(num.re, num.im, den.re, den.im), critical);
    }

    // Where f' has no zeros, or is no polynomial to solve.
    void withoutCriticalPoints_data() {
        QTest::addColumn<Coefficients>("coefficients");
        QTest::addColumn<int>("state");
        QTest::newRow("degree 1") << Coefficients{1, 1} << int(ZeroSet::Found);
        QTest::newRow("degree 1, complex") << Coefficients{{0, 3}, {2, -5}} << int(ZeroSet::Found);
        QTest::newRow("degree 1 with leading 0s")
            << Coefficients{1, 2, 0, 0} << int(ZeroSet::Found);
        QTest::newRow("constant") << Coefficients{5, 0, 0} << int(ZeroSet::ZeroPolynomial);
        QTest::newRow("no coefficients") << Coefficients{} << int(ZeroSet::ZeroPolynomial);
        QTest::newRow("a coefficient not finite")
            << Coefficients{0, 1, INFINITY} << int(ZeroSet::Failed);
    }

    void withoutCriticalPoints() {
        QFETCH(Coefficients, coefficients);
        QFETCH(int, state);
        const Parts parts = partsOf(coefficients);
        const ZeroSet found = findCriticalPoints(parts.re, parts.im);
        QCOMPARE(int(found.state), state);
        QVERIFY(found.zeros.empty());
    }
};

QTEST_APPLESS_MAIN(CriticalPointsTest)
#include "tst_critical_points.moc"
