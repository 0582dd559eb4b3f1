/*
 * Checks the polynomial model modKomplex: complex products and powers, images of circle points
 * singly and in batches, the grid step, and the state left by construction, setStartValues and
 * setDegree. Expected images come from a slow reference, where referenceImage calls referencePower
 * afresh for each term, and are compared to the last bit, so model and reference must agree in
 * their order of operations. Failing calls go through arithmeticErrorOf, which turns the exception
 * into a number, whereas Bilder reports by a shortened count. Wherever coefficients are filled in,
 * setStartValues and then setDegree come first. No state is shared: each test works on its own
 * model.
 */
#include "ArithmeticError.h"
#include "CompareBits.h"
#include "modKomplex.h"

#include <QString>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

// The code of the ArithmeticError the call raises, 0 when it returns.
template <typename Call> int arithmeticErrorOf(Call call) {
    // Only ArithmeticError is turned into a number; an exception of another type passes through
    // and fails the test run instead of looking like a code.
    try {
        call();
    } catch (const ArithmeticError& error) {
        return error.code();
    }
    return 0;
}

// A bare pair without operators, so that each reference formula spells out its products and sums;
// their order decides the last bit of the result.
struct Complex {
    double re;
    double im;
};

// z^n built up from z^0 = 1 as z * z^(n-1), z the first factor.
Complex referencePower(double x, double y, int n) {
    Complex power{1.0, 0.0};
    for (int k = 1; k <= n; ++k) {
        // Both parts are computed from the old power before the assignment replaces it; assigning
        // re first would feed the new value into im. For z = i the loop gives (0, 1), (-1, 0),
        // (-0, -1).
        power = {x * power.re - y * power.im, power.re * y + x * power.im};
    }
    return power;
}

// f at the circle point of angle t, term by term from the constant upward,
// every power computed afresh.
Complex referenceImage(const modKomplex& model, double t) {
    const double x = model.Radius * std::cos(t) + model.ZentrumRe;
    const double y = model.Radius * std::sin(t) + model.ZentrumIm;
    // Starting from +0.0 matters for the sign: a term that comes out as -0.0 added to +0.0 gives
    // +0.0.
    Complex sum{0.0, 0.0};
    for (int k = 0; k <= model.Grad; ++k) {
        const Complex p = referencePower(x, y, k);
        const double a = model.KoeffRe[k];
        const double b = model.KoeffIm[k];
        sum.re = (a * p.re - b * p.im) + sum.re;
        sum.im = (p.re * b + a * p.im) + sum.im;
    }
    return sum;
}

// Adding a double to itself is exact short of overflow, so the full turn brings in no rounding
// beyond that of Pi().
double twoPi() {
    return modKomplex::Pi() + modKomplex::Pi();
}

std::vector<double> circleAngles() {
    std::vector<double> angles;
    // The upper bound is included, which gives 1001 angles from 0 to the full turn, both ends of
    // the closed curve.
    for (int i = 0; i <= 1000; ++i) {
        angles.push_back(twoPi() * i / 1000.0);
    }
    return angles;
}

// Angles off the sample grid too: negative, beyond one turn, exactly 0.
std::vector<double> someAngles() {
    std::vector<double> angles = circleAngles();
    for (const double t : {-1.0, -7.25, 3.0, 12.5, 100.0, 1e6}) {
        angles.push_back(t);
    }
    return angles;
}

// A degree-20 polynomial on a circle off the origin, fixed by its seed.
modKomplex randomPolynomial() {
    modKomplex model;
    model.setStartValues();
    model.Radius = 1.3;
    model.ZentrumRe = 0.4;
    model.ZentrumIm = -0.75;
    // setDegree has to precede the loop below: it sizes both coefficient vectors to 21 entries and
    // sets them to zero, so values written earlier would be lost.
    model.setDegree(20);
    std::mt19937_64 random(20240517);
    std::uniform_real_distribution<double> coefficient(-2.0, 2.0);
    // Real and imaginary parts are drawn in turn from one generator, so changing the order or the
    // degree changes the polynomial. The numbers may differ between standard libraries, which does
    // no harm, as expected values are computed from this same model.
    for (int k = 0; k <= model.Grad; ++k) {
        model.KoeffRe[k] = coefficient(random);
        model.KoeffIm[k] = coefficient(random);
    }
    return model;
}

modKomplex identityOnStartCircle() {
    modKomplex model;
    model.setStartValues();
    model.setDegree(1);
    // The assigned vectors must keep Grad + 1 entries, here two, since assigning them does not
    // touch Grad, which bounds the loop over the terms. The result is f(z) = z.
    model.KoeffRe = {0, 1};
    model.KoeffIm = {0, 0};
    return model;
}

} // namespace

class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void piIsTheNearestDouble() {
        // Sixteen significant digits are enough here for the literal to be read as the same double
        // that std::numbers::pi holds.
        COMPARE_BITS(modKomplex::Pi(), 3.141592653589793);
        COMPARE_BITS(modKomplex::Pi(), std::numbers::pi);
    }

    void product() {
        // The arguments are both real parts, then both imaginary parts: (1 + 3i)(2 + 4i) has the
        // real part 1*2 - 3*4 = -10. Read as (1 + 2i)(3 + 4i) it would be -5, while the imaginary
        // part is 10 either way, so only this line pins the order.
        COMPARE_BITS(modKomplex::ProduktRe(1, 2, 3, 4), -10.0);
        COMPARE_BITS(modKomplex::ProduktIm(1, 2, 3, 4), 10.0);
    }

    void powerExamples_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::newRow("0^0") << 0.0 << 0.0 << 0.0 << 1.0 << 0.0;
        QTest::newRow("z^0") << -3.5 << 2.25 << 0.0 << 1.0 << 0.0;
        QTest::newRow("i^2") << 0.0 << 1.0 << 2.0 << -1.0 << 0.0;
        // The real part is a negative zero: the last step computes 0 * -1 - 1 * 0, which is -0.0 -
        // 0.0. The sign belongs to the expected bits.
        QTest::newRow("i^3") << 0.0 << 1.0 << 3.0 << -0.0 << -1.0;
        QTest::newRow("(1+i)^4") << 1.0 << 1.0 << 4.0 << -4.0 << 0.0;
    }

    void powerExamples() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, n);
        QFETCH(double, re);
        QFETCH(double, im);
        COMPARE_BITS(modKomplex::PotenzRe(x, y, n), re);
        COMPARE_BITS(modKomplex::PotenzIm(x, y, n), im);
    }

    void powerFollowsRecurrence_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("inside unit circle") << 0.5 << 0.75;
        QTest::newRow("outside unit circle") << -1.1 << 0.3;
        QTest::newRow("near 1") << 0.9999 << -0.0123;
        QTest::newRow("near imaginary axis") << 1e-3 << -1.7;
    }

    void powerFollowsRecurrence() {
        QFETCH(double, x);
        QFETCH(double, y);
        // Equality up to the last bit holds only if the model multiplies by z once per step, as
        // the reference does. Repeated squaring would need fewer products but round differently.
        for (int n = 0; n <= 40; ++n) {
            const Complex expected = referencePower(x, y, n);
            COMPARE_BITS(modKomplex::PotenzRe(x, y, n), expected.re);
            COMPARE_BITS(modKomplex::PotenzIm(x, y, n), expected.im);
        }
    }

    void powerRejectsExponentsItCannotCountDown_data() {
        QTest::addColumn<double>("n");
        QTest::newRow("fractional") << 2.5;
        QTest::newRow("below 1") << 0.25;
        QTest::newRow("negative") << -1.0;
        QTest::newRow("negative fractional") << -0.5;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        // A whole number, so a check for fractions alone would let it pass. 1e300 - 1 rounds back
        // to 1e300, and a countdown by ones would never end.
        QTest::newRow("beyond any degree") << 1e300;
    }

    // With z = 1 nothing overflows, so only the check of the exponent can
    // stop the count.
    void powerRejectsExponentsItCannotCountDown() {
        QFETCH(double, n);
        QCOMPARE(arithmeticErrorOf([&] { modKomplex::PotenzRe(1, 0, n); }),
                 int(ArithmeticError::InvalidOperation));
        QCOMPARE(arithmeticErrorOf([&] { modKomplex::PotenzIm(1, 0, n); }),
                 int(ArithmeticError::InvalidOperation));
    }

    void powerOverflowRaises() {
        QCOMPARE(arithmeticErrorOf([] { modKomplex::PotenzRe(1e200, 0, 2); }),
                 int(ArithmeticError::Overflow));
        // Mathematically (1 + i)^4 is -4, so this imaginary part is 0. The last step, however,
        // adds -2e400 and 2e400, both out of range, and the infinities would combine to NaN; the
        // code expected is still Overflow, not InvalidOperation.
        QCOMPARE(arithmeticErrorOf([] { modKomplex::PotenzIm(1e100, 1e100, 4); }),
                 int(ArithmeticError::Overflow));
    }

    void identityMapsCircleOntoItself() {
        const modKomplex model = identityOnStartCircle();
        for (const double t : someAngles()) {
            // With radius 1 and centre 0 the circle point is (cos t, sin t) itself, and
            // multiplying by 1 or adding zeros must not change a bit.
            COMPARE_BITS(model.BildRe(t), std::cos(t));
            COMPARE_BITS(model.BildIm(t), std::sin(t));
        }
    }

    void zeroPolynomialIsZeroEverywhere_data() {
        QTest::addColumn<int>("degree");
        QTest::newRow("1") << 1;
        QTest::newRow("7") << 7;
        QTest::newRow("66") << 66;
    }

    void zeroPolynomialIsZeroEverywhere() {
        QFETCH(int, degree);
        modKomplex model;
        model.setStartValues();
        // The shifted centre gives points with parts of either sign, so products with the zero
        // coefficients include negative zeros. The result still has to be +0.0.
        model.ZentrumRe = -0.5;
        model.ZentrumIm = 0.25;
        model.setDegree(std::int16_t(degree));
        for (const double t : someAngles()) {
            COMPARE_BITS(model.BildRe(t), 0.0);
            COMPARE_BITS(model.BildIm(t), 0.0);
        }
    }

    void imageFollowsTermByTermSum() {
        const modKomplex model = randomPolynomial();
        for (const double t : someAngles()) {
            // The terms must be added upward from the constant. A Horner scheme is equal on paper
            // but rounds differently and would fail here.
            const Complex expected = referenceImage(model, t);
            COMPARE_BITS(model.BildRe(t), expected.re);
            COMPARE_BITS(model.BildIm(t), expected.im);
        }
    }

    void batchAgreesWithSinglePoints_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("1") << 1;
        // 256 and 257 lie on either side of a power of two: a batch worked through in chunks whose
        // size divides 256 comes out even in one case and leaves one point over in the other.
        QTest::newRow("256") << 256;
        QTest::newRow("257") << 257;
        QTest::newRow("1001") << 1001;
    }

    void batchAgreesWithSinglePoints() {
        QFETCH(int, count);
        const modKomplex model = randomPolynomial();
        std::vector<double> cosT, sinT;
        for (int i = 0; i < count; ++i) {
            const double t = twoPi() * i / count;
            cosT.push_back(std::cos(t));
            sinT.push_back(std::sin(t));
        }
        std::vector<double> re(count), im(count);
        QCOMPARE(model.Bilder(cosT.data(), sinT.data(), count, re.data(), im.data()),
                 std::size_t(count));
        for (int i = 0; i < count; ++i) {
            // This must stay the same expression as in the loop that fills cosT and sinT. A
            // rearranged one could round t differently, and the bits would no longer match.
            const double t = twoPi() * i / count;
            COMPARE_BITS(re[i], model.BildRe(t));
            COMPARE_BITS(im[i], model.BildIm(t));
        }
    }

    // The step is 10^p * factor in double arithmetic; ranges of 1000 and 10^6
    // get p one below the exact logarithm.
    void raster_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("step");
        QTest::newRow("-1..1") << -1.0 << 1.0 << 1.0 * 0.2;
        QTest::newRow("-2..2") << -2.0 << 2.0 << 1.0 * 0.2;
        QTest::newRow("0..7") << 0.0 << 7.0 << 1.0 * 0.5;
        // The range 15.5 is 1.55 * 10^1 and gets the factor 0.1, so the step is 1. Among these
        // rows leading values from 2 to 4 get 0.2, while 7 and 10 get 0.5. Steps are written as
        // products to carry the same rounding as the model.
        QTest::newRow("-3.5..12") << -3.5 << 12.0 << 10.0 * 0.1;
        QTest::newRow("0..0.03") << 0.0 << 0.03 << 0.01 * 0.2;
        // Taken as 10 * 10^2, the range gets the step 50, which makes 20 intervals.
        QTest::newRow("0..1000") << 0.0 << 1000.0 << 100.0 * 0.5;
        QTest::newRow("0..1e6") << 0.0 << 1e6 << 1e5 * 0.5;
    }

    void raster() {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, step);
        COMPARE_BITS(modKomplex::Raster(from, to), step);
    }

    void rasterRejectsEmptyAndReversedRanges_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("code");
        QTest::newRow("0..0") << 0.0 << 0.0 << int(ArithmeticError::InvalidOperation);
        QTest::newRow("2.5..2.5") << 2.5 << 2.5 << int(ArithmeticError::InvalidOperation);
        QTest::newRow("1..0") << 1.0 << 0.0 << int(ArithmeticError::InvalidOperation);
        QTest::newRow("3..-4") << 3.0 << -4.0 << int(ArithmeticError::InvalidOperation);
        QTest::newRow("NaN") << 0.0 << std::numeric_limits<double>::quiet_NaN()
                             << int(ArithmeticError::InvalidOperation);
        // Both ends are valid doubles in the right order, but their difference 2e308 exceeds the
        // largest double, about 1.8e308. Hence the different code.
        QTest::newRow("range beyond double") << -1e308 << 1e308 << int(ArithmeticError::Overflow);
    }

    void rasterRejectsEmptyAndReversedRanges() {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, code);
        QCOMPARE(arithmeticErrorOf([&] { modKomplex::Raster(from, to); }), code);
    }

    void hugeCircleOverflows() {
        modKomplex model;
        model.setStartValues();
        model.Radius = 1e100;
        model.setDegree(4);
        model.KoeffRe = {1, 0, 0.5, 0, 2};
        model.KoeffIm = {0, -1, 0, 0, 0};
        for (const double t : {0.0, 1.0, 2.5}) {
            QCOMPARE(arithmeticErrorOf([&] { model.BildRe(t); }), int(ArithmeticError::Overflow));
            // At t = 0 the imaginary part of z^4 is itself 0, yet the call has to fail: the
            // imaginary part of the image also uses the real part of z^4, which is 1e400.
            QCOMPARE(arithmeticErrorOf([&] { model.BildIm(t); }), int(ArithmeticError::Overflow));
        }
        const std::vector<double> angles = circleAngles();
        std::vector<double> cosT, sinT;
        for (const double t : angles) {
            cosT.push_back(std::cos(t));
            sinT.push_back(std::sin(t));
        }
        std::vector<double> re(angles.size()), im(angles.size());
        // The very first angle already overflows, so no point counts.
        QCOMPARE(model.Bilder(cosT.data(), sinT.data(), angles.size(), re.data(), im.data()),
                 std::size_t(0));
    }

    void overflowIsNotHiddenByZeroCoefficients() {
        modKomplex model;
        model.setStartValues();
        model.Radius = 1e100;
        // The degree decides the outcome: z^3 is about 1e300 and still fits, z^4 does not.
        // Skipping terms with zero coefficients would return 1 here instead of raising the error.
        model.setDegree(4);
        model.KoeffRe[0] = 1;
        QCOMPARE(arithmeticErrorOf([&] { model.BildRe(0.5); }), int(ArithmeticError::Overflow));
        QCOMPARE(arithmeticErrorOf([&] { model.BildIm(0.5); }), int(ArithmeticError::Overflow));
    }

    void sumOverflows() {
        modKomplex model;
        model.setStartValues();
        model.setDegree(1);
        // At t = 0 the point is z = 1 and each term is finite; only adding the two gives 2e308,
        // and -2e308 in the imaginary part.
        model.KoeffRe = {1e308, 1e308};
        model.KoeffIm = {-1e308, -1e308};
        QCOMPARE(arithmeticErrorOf([&] { model.BildRe(0); }), int(ArithmeticError::Overflow));
        QCOMPARE(arithmeticErrorOf([&] { model.BildIm(0); }), int(ArithmeticError::Overflow));
    }

    // Points up to the first one that overflows come out; the count says
    // where the evaluation stopped.
    void batchStopsAtFirstOverflow() {
        modKomplex model;
        model.setStartValues();
        model.Radius = 1e77;
        model.ZentrumRe = 1.1e77;
        model.setDegree(4);
        model.KoeffRe[4] = 1;
        // With these factors x becomes 1e76, 6e76, 2.1e77 and 1e76 again. The fourth powers are
        // 1e304, about 1.3e307 and about 1.9e309, so the third point overflows. The last would fit
        // but is not counted. Bilder takes the pairs as plain factors; (-0.5, 0) is not on the
        // unit circle.
        const std::vector<double> cosT{-1, -0.5, 1, -1};
        const std::vector<double> sinT{0, 0, 0, 0};
        std::vector<double> re(4), im(4);
        QCOMPARE(model.Bilder(cosT.data(), sinT.data(), 4, re.data(), im.data()), std::size_t(2));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(std::isfinite(re[i]) && std::isfinite(im[i]));
        }
    }

    void freshModelIsAllZero() {
        const modKomplex model;
        QCOMPARE(model.Grad, 0);
        // Grad 0 comes with empty vectors here, so not even a constant term exists. A loop up to
        // Grad, as in referenceImage, would read past the end before setDegree has been called.
        QVERIFY(model.KoeffRe.empty());
        QVERIFY(model.KoeffIm.empty());
        for (const double value :
             {model.Radius, model.ZentrumRe, model.ZentrumIm, model.RandLinks, model.RandRechts,
              model.RandUnten, model.RandOben, model.RasterRe, model.RasterIm}) {
            COMPARE_BITS(value, 0.0);
        }
        QCOMPARE(model.FarbeHintergrund, Farbe(0));
        QCOMPARE(model.FarbeKoordinaten, Farbe(0));
        QCOMPARE(model.FarbeUrbild, Farbe(0));
        QCOMPARE(model.FarbeBild, Farbe(0));
    }

    void startValuesLeaveViewWindowAlone() {
        modKomplex model;
        // Six different values, none of them 0 or 1, so that a field reset or mixed up with
        // another shows in the checks below.
        model.RandLinks = -3;
        model.RandRechts = 4;
        model.RandUnten = -5;
        model.RandOben = 6;
        model.RasterRe = 0.5;
        model.RasterIm = 2;
        // Circle and degree are moved off their start values, otherwise the checks after
        // setStartValues could not tell a reset from an untouched field.
        model.Radius = 9;
        model.ZentrumRe = 7;
        model.ZentrumIm = -8;
        model.setDegree(3);
        model.setStartValues();
        QCOMPARE(model.Grad, 0);
        COMPARE_BITS(model.Radius, 1.0);
        COMPARE_BITS(model.ZentrumRe, 0.0);
        COMPARE_BITS(model.ZentrumIm, 0.0);
        QCOMPARE(model.FarbeHintergrund, Farbe(0xFFFFFF));
        QCOMPARE(model.FarbeKoordinaten, Farbe(0));
        QCOMPARE(model.FarbeUrbild, Farbe(0xFF0000));
        QCOMPARE(model.FarbeBild, Farbe(0x0000FF));
        COMPARE_BITS(model.RandLinks, -3.0);
        COMPARE_BITS(model.RandRechts, 4.0);
        COMPARE_BITS(model.RandUnten, -5.0);
        COMPARE_BITS(model.RandOben, 6.0);
        COMPARE_BITS(model.RasterRe, 0.5);
        COMPARE_BITS(model.RasterIm, 2.0);
    }

    void degreeRecreatesZeroCoefficients_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("degree");
        QTest::newRow("first") << 0 << 3;
        QTest::newRow("larger") << 2 << 5;
        QTest::newRow("smaller") << 6 << 1;
        // Setting the degree the model already has must clear the coefficients too; a shortcut for
        // an unchanged degree would fail this row.
        QTest::newRow("same") << 4 << 4;
    }

    void degreeRecreatesZeroCoefficients() {
        QFETCH(int, before);
        QFETCH(int, degree);
        modKomplex model;
        model.setStartValues();
        model.setDegree(std::int16_t(before));
        // Nonzero values in each entry reveal old coefficients that survive, whether the vectors
        // grow, shrink or keep their size.
        for (double& a : model.KoeffRe) {
            a = 1.5;
        }
        for (double& b : model.KoeffIm) {
            b = -2.5;
        }
        model.setDegree(std::int16_t(degree));
        QCOMPARE(model.Grad, degree);
        QCOMPARE(model.KoeffRe.size(), std::size_t(degree + 1));
        QCOMPARE(model.KoeffIm.size(), std::size_t(degree + 1));
        for (int k = 0; k <= degree; ++k) {
            COMPARE_BITS(model.KoeffRe[k], 0.0);
            COMPARE_BITS(model.KoeffIm[k], 0.0);
        }
    }
};

// Runs the slots without creating an application object, which is enough since no test here needs
// an event loop or a window. The moc file is included below because the class with Q_OBJECT is
// defined in this source file.
QTEST_APPLESS_MAIN(ModelTest)
#include "tst_model.moc"
