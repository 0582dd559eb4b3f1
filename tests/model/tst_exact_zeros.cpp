/*
 * Checks exactZeros, which counts a polynomial's zeros inside and on a circle, against answers
 * found in other ways. Rounded or random coefficients are counted a second time by
 * exact::zerosInside, zeros chosen by hand are multiplied out exactly so that their places are
 * known, and z^n - a has zeros whose modulus follows from a. A last test looks at the states that
 * come back when no count is made. The tests reach the counter through one helper, count, and Qt
 * Test runs a test slot once for every row of its _data slot.
 */
#include "ExactCount.h"
#include "ExactZeros.h"
#include "PolynomialOracle.h"

#include <QTest>

#include <atomic>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

using polynomialOracle::fromRoots;

// Splits the coefficients, lowest first, into the two arrays exactZeros takes. The defaults give
// the full work limit and no cancel flag; nothingDecided alone passes its own.
ExactZeros count(const Coefficients& c, Complex centre, double radius,
                 std::uint64_t work = exactZerosWork,
                 const std::atomic<bool>* cancelled = nullptr) {
    std::vector<double> re, im;
    for (const Complex& a : c) {
        re.push_back(a.real());
        im.push_back(a.imag());
    }
    return exactZeros(re, im, centre.real(), centre.imag(), radius, work, cancelled);
}

// The exact product of the (z - root), when every coefficient is a double.
std::optional<Coefficients> exactlyFromRoots(const std::vector<Complex>& roots) {
    std::vector<exact::Complex> c{{1, 0}};
    for (const Complex& root : roots) {
        // One place longer than c, since a factor raises the degree by one. The places start at 0
        // because the loop adds into them.
        std::vector<exact::Complex> next(c.size() + 1, exact::Complex{0, 0});
        for (std::size_t k = 0; k < c.size(); ++k) {
            // c times z moves up one place, c times -root stays. For the roots 1 and -1 the list
            // goes from {1} to {-1, 1} to {-1, 0, 1}, which is z^2 - 1.
            next[k + 1] = next[k + 1] + c[k];
            next[k] = next[k] - exact::of(root) * c[k];
        }
        c = next;
    }
    Coefficients result;
    for (const exact::Complex& a : c) {
        const Complex rounded(a.re.get_d(), a.im.get_d());
        // A double turns into a rational without loss, so a difference here means that the
        // coefficient itself is no double. Rounding it would move the zeros, and one meant to lie
        // on the circle might leave it, so the caller gets nothing instead.
        if (mpq_class(rounded.real()) != a.re || mpq_class(rounded.imag()) != a.im) {
            return std::nullopt;
        }
        result.push_back(rounded);
    }
    return result;
}

} // namespace

class ExactZerosTest : public QObject {
    Q_OBJECT

private slots:
    // Where no zero lies on the circle, the count agrees with Schur and
    // Cohn's, done separately on the same doubles: zeros a part in 1e13 to
    // 1e10 of the radius off the circle, where floating point cannot tell,
    // far centres, tiny and huge radii, and seeded random polynomials.
    void againstSchurCohn_data() {
        QTest::addColumn<Coefficients>("coefficients");
        QTest::addColumn<Complex>("centre");
        QTest::addColumn<double>("radius");
        for (const int degree : {18, 30, 66}) {
            // Seeded with the degree and made outside the loop over the offsets: the engine
            // repeats its sequence from run to run, but the eight offsets of a degree get
            // different other zeros.
            std::mt19937_64 random(degree);
            std::uniform_real_distribution<double> angle(0, 6.283);
            std::uniform_real_distribution<double> radii(0.3, 1.8);
            for (const double offset :
                 {-1e-13, 1e-13, -1e-12, 1e-12, -1e-11, 1e-11, -1e-10, 1e-10}) {
                // The first zero is the critical one, a hair inside or outside; the others fall
                // anywhere from 0.3 to 1.8 of the radius, so on both sides.
                std::vector<Complex> roots{std::polar(1 + offset, angle(random))};
                for (int k = 1; k < degree; ++k) {
                    roots.push_back(std::polar(radii(random), angle(random)));
                }
                QTest::addRow("degree %d, %g off the unit circle", degree, offset)
                    << fromRoots(roots) << Complex(0) << 1.0;
                // Carries the unit circle to the one of radius 0.5 around 2 - i. Distances shrink
                // with the radius, so the offset stays the same part of it.
                for (Complex& root : roots) {
                    root = Complex(2, -1) + 0.5 * root;
                }
                QTest::addRow("degree %d, %g off a circle around 2 - i", degree, offset)
                    << fromRoots(roots) << Complex(2, -1) << 0.5;
            }
        }
        const Coefficients fifth = fromRoots(std::vector<Complex>(5, 1));
        QTest::newRow("(z - 1)^5, |z| = 0.999") << fifth << Complex(0) << 0.999;
        QTest::newRow("(z - 1)^5, |z| = 1.001") << fifth << Complex(0) << 1.001;
        // The product of three zeros near 1e6 is about 1e18, where neighbouring doubles lie 128
        // apart, so the rounded coefficients have zeros of their own. That is why a row names no
        // expected count: the truth is taken from the same doubles.
        for (const double offset : {-1e-12, 1e-12}) {
            std::vector<Complex> roots{Complex(1e6, 0) + std::polar(1 + offset, 1.0)};
            for (const Complex root : {Complex(1e6 + 0.5, 0.25), Complex(1e6 - 3, 2)}) {
                roots.push_back(root);
            }
            QTest::addRow("far centre 1e6, %g off", offset)
                << fromRoots(roots) << Complex(1e6, 0) << 1.0;
            for (const double radius : {1e-6, 1e6}) {
                std::vector<Complex> scaled;
                for (int k = 0; k < 12; ++k) {
                    // Zero 0 is the critical one. The others stand at 0.43 to 0.95 of the radius
                    // for k = 1 to 5 and at 1.08 to 1.73 for k = 6 to 11. With twelve of them the
                    // constant term is near radius^12, 1e-72 or 1e72.
                    scaled.push_back(
                        std::polar(radius * (k == 0 ? 1 + offset : 0.3 + 0.13 * k), 0.7 * k + 0.1));
                }
                QTest::addRow("radius %g, %g off", radius, offset)
                    << fromRoots(scaled) << Complex(0) << radius;
            }
        }
        QTest::newRow("far centre 1e6, radius 1e-6")
            << fromRoots({{1e6, 1e-6}, {1e6 + 1e-6, 3e-7}, {1e6, -2e-6}}) << Complex(1e6, 0)
            << 1e-6;

        // The 300 rows draw from one generator in turn, so a draw added or dropped in one row
        // changes all rows after it.
        std::mt19937_64 random(2027);
        std::uniform_int_distribution<int> degrees(1, 20);
        std::uniform_real_distribution<double> part(-1, 1);
        std::uniform_real_distribution<double> radii(0.05, 2);
        for (int row = 0; row < 300; ++row) {
            Coefficients c(degrees(random) + 1);
            for (Complex& a : c) {
                a = {part(random), part(random)};
            }
            const Complex centre(part(random), part(random));
            QTest::addRow("random %d, degree %d", row, int(c.size()) - 1)
                << c << centre << radii(random);
        }
    }

    void againstSchurCohn() {
        QFETCH(Coefficients, coefficients);
        QFETCH(Complex, centre);
        QFETCH(double, radius);
        // Empty where Schur and Cohn's test stops; such a row fails at the next line, as there is
        // nothing to compare with. Having a truth also means that no zero is on the circle, hence
        // the 0 expected for onCircle.
        const std::optional<int> truth = exact::zerosInside(coefficients, centre, radius);
        QVERIFY2(truth, "no zero on the circle and no pair mirrored in it");
        const ExactZeros e = count(coefficients, centre, radius);
        QCOMPARE(e.state, ExactZeros::Counted);
        QCOMPARE(e.onCircle, 0);
        QCOMPARE(e.inside, *truth);
    }

    // Zeros exactly on the circle, also multiple ones and the one point the
    // map to the real line leaves out, and pairs mirrored in the circle,
    // where Schur and Cohn's test stops: the polynomials are made from
    // their zeros exactly, so the counts are known.
    void knownZeros_data() {
        QTest::addColumn<std::vector<Complex>>("roots");
        QTest::addColumn<Complex>("centre");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("inside");
        QTest::addColumn<int>("onCircle");
        const std::vector<Complex> unit{1, 1, 1, 1, 1};
        QTest::newRow("z^2 - 1, |z| = 1")
            << std::vector<Complex>{1, -1} << Complex(0) << 1.0 << 0 << 2;
        QTest::newRow("(z - 1)^5, |z| = 1") << unit << Complex(0) << 1.0 << 0 << 5;
        QTest::newRow("(z + 1)^3 (z - 0.5), |z| = 1: at the left end")
            << std::vector<Complex>{-1, -1, -1, 0.5} << Complex(0) << 1.0 << 1 << 3;
        // On the circle lie 1 three times, -1 twice and i twice, together 7; inside are 0.5 and
        // -0.25i, and 3 is outside. Multiple zeros count as often as they occur.
        QTest::newRow("multiple zeros on |z| = 1")
            << std::vector<Complex>{1, 1, 1, -1, -1, {0, 1}, {0, 1}, 0.5, {0, -0.25}, 3}
            << Complex(0) << 1.0 << 2 << 7;
        // 3 + 4i and -4 + 3i have modulus exactly 5, so points off the axes can be on the circle
        // without rounding.
        QTest::newRow("3 + 4i twice, 5, -4 + 3i on |z| = 5")
            << std::vector<Complex>{{3, 4}, {3, 4}, 5, {-4, 3}, 1, {0, 7}} << Complex(0) << 5.0 << 1
            << 4;
        // The double zero is 0.75 straight above the centre, the single one is the centre itself.
        // Powers of two keep the products short enough for doubles even this far out.
        QTest::newRow("double zero on a far circle")
            << std::vector<Complex>{{0x1p20, 0.75}, {0x1p20, 0.75}, 0x1p20} << Complex(0x1p20, 0)
            << 0.75 << 1 << 2;
        QTest::newRow("radius 2^-20") << std::vector<Complex>{{0, 0x1p-20}, 0x1p-21, 0x1p-19}
                                      << Complex(0) << 0x1p-20 << 1 << 1;
        QTest::newRow("radius 2^20") << std::vector<Complex>{{0x1p20, 0}, 0x1p19, {0, 0x1p21}}
                                     << Complex(0) << 0x1p20 << 1 << 1;
        QTest::newRow("mirrored pair 0.5, 2 on |z| = 1")
            << std::vector<Complex>{0.5, 2} << Complex(0) << 1.0 << 1 << 0;
        QTest::newRow("mirrored pairs +-i/2, +-2i on |z| = 1")
            << std::vector<Complex>{{0, 0.5}, {0, -0.5}, {0, 2}, {0, -2}, 1} << Complex(0) << 1.0
            << 2 << 1;
        // Seen from 1 + i, the first two zeros lie in the same direction at distances 0.5 and 2.
        // Their product is the radius squared, which makes them mirror images; 1 + 2i is at
        // distance 1.
        QTest::newRow("mirrored in a circle around 1 + i, with one on it")
            << std::vector<Complex>{{1.5, 1}, {3, 1}, {1, 2}} << Complex(1, 1) << 1.0 << 1 << 1;
    }

    void knownZeros() {
        QFETCH(std::vector<Complex>, roots);
        QFETCH(Complex, centre);
        QFETCH(double, radius);
        QFETCH(int, inside);
        QFETCH(int, onCircle);
        const std::optional<Coefficients> c = exactlyFromRoots(roots);
        // Guards the row, not the counter: the expected numbers hold only if the coefficients are
        // exact.
        QVERIFY2(c, "the coefficients are doubles");
        const ExactZeros e = count(*c, centre, radius);
        QCOMPARE(e.state, ExactZeros::Counted);
        QCOMPARE(e.inside, inside);
        QCOMPARE(e.onCircle, onCircle);
    }

    // z^n - a for a a rounding away from 1: every zero lies 1e-17 of the
    // radius from the circle, on the side of a.
    void roundingFromTheCircle_data() {
        QTest::addColumn<int>("degree");
        QTest::addColumn<double>("a");
        QTest::addColumn<int>("inside");
        for (const int degree : {1, 18, 66}) {
            // 1 + 2^-52 and 1 - 2^-53 are the doubles next to 1. The zeros have modulus a^(1/n),
            // for n = 18 about 1.2e-17 above 1 in the first case, so either none or all n are
            // inside.
            QTest::addRow("z^%d - (1 + 2^-52)", degree) << degree << 1 + 0x1p-52 << 0;
            QTest::addRow("z^%d - (1 - 2^-53)", degree) << degree << 1 - 0x1p-53 << degree;
        }
    }

    void roundingFromTheCircle() {
        QFETCH(int, degree);
        QFETCH(double, a);
        QFETCH(int, inside);
        Coefficients c(degree + 1);
        c[0] = -a;
        c[degree] = 1;
        const ExactZeros e = count(c, 0, 1);
        QCOMPARE(e.state, ExactZeros::Counted);
        QCOMPARE(e.inside, inside);
        QCOMPARE(e.onCircle, 0);
    }

    // Past the limit of work, cancelled, or for input no count can take,
    // nothing is claimed, and nothing crashes.
    void nothingDecided_data() {
        QTest::addColumn<Coefficients>("coefficients");
        QTest::addColumn<double>("radius");
        QTest::addColumn<std::uint64_t>("work");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<int>("state");
        Coefficients sixtySix(67);
        for (int k = 0; k <= 66; ++k) {
            // Coefficient 66 keeps the imaginary part 0.01, as 66 % 5 is 1, so the degree stays 66
            // although its real part all but cancels.
            sixtySix[k] = {0.1 * (k % 7) - 0.3, 0.01 * (k % 5)};
        }
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("past the limit")
            << sixtySix << 1.0 << std::uint64_t{100000} << false << int(ExactZeros::TooMuchWork);
        // The same polynomial with the usual limit, so that the flag and not a small limit has to
        // end the count.
        QTest::newRow("cancelled")
            << sixtySix << 1.0 << exactZerosWork << true << int(ExactZeros::Cancelled);
        QTest::newRow("zero polynomial")
            << Coefficients(4) << 1.0 << exactZerosWork << false << int(ExactZeros::ZeroPolynomial);
        // Input that cannot be counted has no state of its own: a coefficient that is not a number
        // and a radius of 0 both report TooMuchWork.
        QTest::newRow("not a number") << Coefficients{1, nan} << 1.0 << exactZerosWork << false
                                      << int(ExactZeros::TooMuchWork);
        QTest::newRow("radius 0") << Coefficients{1, 1} << 0.0 << exactZerosWork << false
                                  << int(ExactZeros::TooMuchWork);
    }

    void nothingDecided() {
        QFETCH(Coefficients, coefficients);
        QFETCH(double, radius);
        QFETCH(std::uint64_t, work);
        QFETCH(bool, cancelled);
        QFETCH(int, state);
        // Set before the count begins and never changed, so the rows cover a count cancelled from
        // the start, not one stopped midway.
        const std::atomic<bool> flag(cancelled);
        QCOMPARE(int(count(coefficients, 0, radius, work, &flag).state), state);
    }
};

QTEST_MAIN(ExactZerosTest)
#include "tst_exact_zeros.moc"
